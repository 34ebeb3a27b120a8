// SPDX-License-Identifier: GPL-3.0-or-later
// TORVAK missions won by doing something on the board: TORVAK 1's console, TORVAK 4's archive and
// TORVAK 5's damping controls and bulkheads, on the real maps, through the real object, fire and
// door buttons.
#include <gtest/gtest.h>

#include "mission_stage.h"

namespace vaskorr {
namespace {

using namespace test;

// TORVAK 1: the console at (36, 13), with a wall to its east.
constexpr Spot kConsole = {36, 13};

TEST(Torvak1, OpeningTheCargoBayDoorsWinsTheMission) {
    enum class Then { EndTurn, AllKilled };
    struct Case {
        const char* what;
        int facing;  // of the marine on the console
        Then then;
        bool open;
        int result;
    };
    const Case cases[] = {
        {"doors opened, turn ends", kEast, Then::EndTurn, true, kResultCompleted},
        {"doors opened, then the squad dies", kEast, Then::AllKilled, true, kResultCompleted},
        {"facing the floor: nothing to open", kWest, Then::EndTurn, false, kStillPlaying},
        {"never opened, the squad dies", kWest, Then::AllKilled, false, kResultFailed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MissionStage stage(2, 1);
        stage.moveMarine(2, kConsole, c.facing).then("click cmdMOK\n");
        if (c.then == Then::EndTurn)
            stage.endTurn();
        else
            stage.killAll();
        const Json end = stage.after();
        expectOutcome(end, c.result, c.what);
        EXPECT_EQ(end["vars"]["CargoDoorsOpen"], c.open);
    }
}

// TORVAK 4: the archive at (22, 33); the exit at (22, 2), stepped on from (22, 3) facing north.
constexpr Spot kArchive = {22, 33};
constexpr Spot kTorvak4ExitFront = {22, 3};

TEST(Torvak4, TheArchiveMustBeCarriedOut) {
    enum class Then {
        EndTurn,           // the carrier still on the board
        CarrierOut,        // the carrier leaves, the turn ends
        OtherOut,          // somebody else leaves, the turn ends
        CarrierLastOut,    // everybody else dead, the carrier leaves
        CarrierDiesAlone,  // everybody dies, the carrier too
    };
    struct Case {
        const char* what;
        Then then;
        int result;
    };
    const Case cases[] = {
        {"carried on the board", Then::EndTurn, kStillPlaying},
        {"the carrier out", Then::CarrierOut, kResultCompleted},
        {"another marine out", Then::OtherOut, kStillPlaying},
        {"the carrier out last", Then::CarrierLastOut, kResultCompleted},
        {"everybody dead", Then::CarrierDiesAlone, kResultFailed},
    };
    constexpr int kCarrier = 6;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MissionStage stage(2, 4);
        stage.moveMarine(kCarrier, kArchive, kNorth).then("click cmdMOK\n");
        switch (c.then) {
            case Then::EndTurn:
                stage.endTurn();
                break;
            case Then::CarrierOut:
                stage.stepOut(kCarrier, kTorvak4ExitFront, kNorth).endTurn();
                break;
            case Then::OtherOut:
                stage.stepOut(1, kTorvak4ExitFront, kNorth).endTurn();
                break;
            case Then::CarrierLastOut:
                stage.killAll(kCarrier).stepOut(kCarrier, kTorvak4ExitFront, kNorth);
                break;
            case Then::CarrierDiesAlone:
                stage.killAll();
                break;
        }
        const Json end = stage.after();
        expectOutcome(end, c.result, c.what);
        const Json& carrier = end["marines"][kCarrier];
        // Whoever stepped out is off the board, the archive with him when he carried it.
        const int leaver = c.then == Then::OtherOut ? 1 : kCarrier;
        const bool stepped = c.then != Then::EndTurn && c.then != Then::CarrierDiesAlone;
        if (stepped) {
            EXPECT_EQ(end["marines"][leaver]["onBoard"], 0);
            EXPECT_EQ(end["marines"][leaver]["y"], 2);
        }
        if (c.then != Then::CarrierDiesAlone) {
            EXPECT_EQ(carrier["cargo"], kObjectArchive);
        }
        // Whoever holds it on the board is the Skarrid's quarry from the end of the phase on.
        if (c.result == kStillPlaying) {
            EXPECT_EQ(carrier["target"], 1);
        }
    }
}

// The quarry mark is renewed at the end of every marine phase while the archive is carried.
TEST(Torvak4, TheCarrierIsMarkedAgainEveryMarinePhase) {
    MissionStage stage(2, 4);
    stage.moveMarine(6, kArchive, kNorth).then("click cmdMOK\ndump\n");
    stage.endTurn().then(field("marine", 6, "target", 0)).endTurn();
    const ScriptRun run = stage.play();
    EXPECT_EQ(dumpsOf(run).front()["marines"][6]["target"], 0);  // just picked up
    EXPECT_EQ(run.lastDump()["marines"][6]["target"], 1);
    expectOutcome(run.lastDump(), kStillPlaying, "two turns carried");
}

// TORVAK 5: the controls at (34, 5); a storm kinter three cells south, facing them, has them in
// his line of fire.
constexpr Spot kFacingTheControls = {34, 8};

// One storm-kinter shot: the first gun die hits, the second does not (so no second pick).
std::string oneHit() {
    return dice({6, 1, 1}) + "click kinter\n";
}

TEST(Torvak5, TwoHitsOnTheDampingControlsWinTheMission) {
    enum class Then { EndTurn, AllKilled };
    struct Case {
        const char* what;
        int hits;
        Then then;
        int result;
    };
    const Case cases[] = {
        {"one hit, turn ends", 1, Then::EndTurn, kStillPlaying},
        {"two hits, turn ends", 2, Then::EndTurn, kResultCompleted},
        {"two hits, then the squad dies", 2, Then::AllKilled, kResultCompleted},
        {"one hit, then the squad dies", 1, Then::AllKilled, kResultFailed},
        {"no hit, the squad dies", 0, Then::AllKilled, kResultFailed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MissionStage stage(2, 5);
        stage.moveMarine(1, kFacingTheControls, kNorth);
        for (int k = 0; k < c.hits; ++k) stage.then(oneHit());
        if (c.then == Then::EndTurn)
            stage.endTurn();
        else
            stage.killAll();
        const Json end = stage.after();
        expectOutcome(end, c.result, c.what);
        EXPECT_EQ(end["vars"]["WinCount"], c.hits);
        EXPECT_EQ(end["vars"]["stats_Shots"], c.hits);
    }
}

// The three bulkheads, each closed from the floor cell in front of it.
struct Bulkhead {
    Spot front;
    int facing;
};
const Bulkhead kBulkheads[] = {{{14, 2}, kNorth}, {{2, 20}, kWest}, {{43, 20}, kEast}};

// Closing bulkheads through the door button; the next end of the marine phase chokes the
// reinforcements of that very turn: two a turn while two or three remain open, then one, then none.
TEST(Torvak5, EachClosedBulkheadPastTheFirstCutsTheReinforcements) {
    struct Case {
        int closed;
        int blipsPerTurn;
    };
    for (const Case c : {Case{1, 2}, Case{2, 1}, Case{3, 0}}) {
        SCOPED_TRACE(c.closed);
        MissionStage stage(2, 5, {.holdReinforcements = false});
        for (int k = 0; k < c.closed; ++k) {
            const Bulkhead& b = kBulkheads[k];
            stage.moveMarine(k, b.front, b.facing).then("click Doorbutton\n");
        }
        stage.then("dump\n").endTurn();
        const ScriptRun run = stage.play();
        const Json before = dumpsOf(run).front();
        const Json& after = run.lastDump();
        EXPECT_EQ(before["vars"]["RemainingBulkheads"], 3 - c.closed);
        EXPECT_EQ(after["vars"]["BlipsPerTurn"], c.blipsPerTurn);
        EXPECT_EQ(blipRecordsInUse(after) - blipRecordsInUse(before), c.blipsPerTurn);
        expectOutcome(after, kStillPlaying, "bulkheads");
    }
}

// At the end of the marine phase, a marine with a plain storm kinter in the north-east corner
// (x above 10, y below 12) is made the Skarrid's quarry; nobody else is.
TEST(Torvak5, StormKintersNearTheControlsBecomeTargets) {
    struct Case {
        int slot;  // 0 the sergeant, 3 a flamer, else a trooper
        Spot at;
        int target;
    };
    const Case cases[] = {
        {1, {11, 11}, 1},  // just inside
        {0, {34, 8}, 1},   // the sergeant carries a storm kinter too
        {2, {10, 11}, 0},  // one column too far west
        {4, {18, 13}, 0},  // south of the corner
        {3, {13, 11}, 0},  // a heavy flamer
    };
    MissionStage stage(2, 5);
    for (const Case& c : cases) stage.moveMarine(c.slot, c.at, kNorth);
    const Json end = stage.endTurn().after();
    for (const Case& c : cases)
        EXPECT_EQ(end["marines"][c.slot]["target"], c.target) << "slot " << c.slot;
    expectOutcome(end, kStillPlaying, "target flags");
}

}  // namespace
}  // namespace vaskorr

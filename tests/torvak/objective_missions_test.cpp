// TORVAK missions won by doing something on the board rather than by getting out: TORVAK 5's
// damping controls and bulkheads, on the real map, through the real fire and door buttons.
#include <gtest/gtest.h>

#include "torvak_play.h"

namespace vaskorr {
namespace {

using namespace test;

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
        {"two hits, turn ends", 2, Then::EndTurn, kCompleted},
        {"two hits, then the squad dies", 2, Then::AllKilled, kCompleted},
        {"one hit, then the squad dies", 1, Then::AllKilled, kFailed},
        {"no hit, the squad dies", 0, Then::AllKilled, kFailed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MissionPlay play("25");
        play.begin().standAt(1, kFacingTheControls, kNorth);
        for (int k = 0; k < c.hits; ++k) play.then(oneHit());
        if (c.then == Then::EndTurn)
            play.endTurn();
        else
            play.killAll();
        const Json end = play.play();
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
        MissionPlay play("25");
        play.begin(true);
        for (int k = 0; k < c.closed; ++k) {
            const Bulkhead& b = kBulkheads[k];
            play.standAt(k, b.front, b.facing).then("click Doorbutton\n");
        }
        play.then("dump\n").endTurn();
        const ScriptRun run = play.run();
        const Json before = printed(run, "vars").front();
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
    MissionPlay play("25");
    play.begin();
    for (const Case& c : cases) play.standAt(c.slot, c.at, kNorth);
    const Json end = play.endTurn().play();
    for (const Case& c : cases)
        EXPECT_EQ(end["marines"][c.slot]["target"], c.target) << "slot " << c.slot;
    expectOutcome(end, kStillPlaying, "target flags");
}

}  // namespace
}  // namespace vaskorr

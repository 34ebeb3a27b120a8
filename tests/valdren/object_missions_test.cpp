// SPDX-License-Identifier: GPL-3.0-or-later
// The VALDREN missions won with the object button: the download at the data vault's console
// (VALDREN 3), the control computer isolated (VALDREN 4), toxins attached to an air pump
// (VALDREN 6); VALDREN 3's bulkheads; and the fall of the last marine in every mission whose
// objective is not a count of hatches.
#include <gtest/gtest.h>

#include "board/doors.h"
#include "mission_stage.h"

namespace vaskorr {
namespace {

using namespace test;

TEST(ValdrenObjects, TheConsoleActionsEndThePhaseAndWinAtOnce) {
    struct Case {
        const char* what;
        int mission;
        int x, y;  // where the sergeant stands, facing north
        const char* caption;
        const char* message;
    };
    const Case cases[] = {
        {"VALDREN 3: the download", 3, 22, 2, "Download", "Downloading..."},
        {"VALDREN 4: the control computer", 4, 34, 9, "Use Console", "Isolated!"},
    };
    for (const Case& c : cases) {
        MissionStage stage(3, c.mission);
        stage.moveMarine(0, {c.x, c.y}, kNorth);
        EXPECT_EQ(stage.state()["panel"]["cmdMOK"]["caption"], c.caption) << c.what;
        EXPECT_TRUE(stage.state()["panel"]["cmdMOK"]["visible"]) << c.what;
        const Json end = stage.after("click cmdMOK\n");
        expectReport(end, kResultCompleted, c.what);
        EXPECT_TRUE(contains(end["messages"], c.message)) << c.what;
        EXPECT_EQ(end["vars"]["WinCount"], 1) << c.what;
        // Won at the end of the marine phase: no Skarrid phase was played.
        EXPECT_EQ(end["vars"]["TurnCount"], 0) << c.what;
    }
}

TEST(ValdrenObjects, TheControlComputerMustBeFaced) {
    MissionStage stage(3, 4);
    stage.moveMarine(0, {34, 9}, kEast);
    EXPECT_FALSE(stage.state()["panel"]["cmdMOK"]["visible"]);
    const Json d = stage.after("click cmdMOK\n" + kEndTurn);
    expectPlaying(d, "facing along the bay");
    EXPECT_EQ(d["vars"]["WinCount"], 0);
}

// VALDREN 3's west hatch and the floor cell inside it.
constexpr int kV3WestHatchX = 1, kV3WestHatchY = 13;

TEST(ValdrenObjects, Valdren3BulkheadsChokeTheArrivalsButWinNothing) {
    struct Case {
        int remainingBefore;
        int blipsPerTurnAfter;
    };
    const Case cases[] = {{4, 2}, {2, 1}, {1, 0}};
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.remainingBefore) + " open before";
        MissionStage stage(3, 3, {.holdReinforcements = false});
        stage.then("set RemainingBulkheads " + std::to_string(c.remainingBefore) + "\n");
        stage.moveMarine(0, {kV3WestHatchX + 1, kV3WestHatchY}, kWest);
        const ScriptRun run = stage.play("click Doorbutton\ndump\n" + kEndTurn);
        const auto dumps = dumpsOf(run);
        ASSERT_EQ(dumps.size(), 2u) << what;
        EXPECT_EQ(dumps[0]["vars"]["RemainingBulkheads"], c.remainingBefore - 1) << what;
        EXPECT_TRUE(contains(dumps[0]["sounds"], kBulkheadCue)) << what;
        const Json& next = dumps[1];
        expectPlaying(next, what);
        EXPECT_EQ(next["vars"]["WinCount"], 0) << what;
        EXPECT_EQ(next["vars"]["BlipsPerTurn"], c.blipsPerTurnAfter) << what;
    }
}

// VALDREN 6's pumps, each faced from the cell beside its bay by a carrier.
struct Pump {
    const char* what;
    int carrier;
    int x, y, facing;
};
const Pump kPumps[] = {{"north pump", 4, 28, 8, kNorth}, {"south pump", 9, 29, 19, kSouth}};

TEST(ValdrenObjects, ToxinsAttachedToEitherPumpWinAtThePhasesEnd) {
    for (const Pump& p : kPumps) {
        MissionStage stage(3, 6);
        // Each squad's last marine lands with a canister, and the Skarrid go for him.
        EXPECT_EQ(stage.marine(p.carrier)["cargo"], kObjectToxins) << p.what;
        EXPECT_EQ(stage.marine(p.carrier)["target"], 1) << p.what;
        stage.moveMarine(p.carrier, {p.x, p.y}, p.facing);
        EXPECT_EQ(stage.state()["panel"]["cmdMOK"]["caption"], "Attach") << p.what;
        const ScriptRun run = stage.play("click cmdMOK\ndump\n" + kEndTurn);
        const auto dumps = dumpsOf(run);
        ASSERT_EQ(dumps.size(), 2u) << p.what;
        const Json& attached = dumps[0];
        EXPECT_EQ(attached["vars"]["WinCount"], 1) << p.what;
        EXPECT_EQ(attached["marines"][p.carrier]["cargo"], 0) << p.what;
        EXPECT_EQ(attached["marines"][p.carrier]["target"], 0) << p.what;
        expectPlaying(attached, p.what);
        expectReport(dumps[1], kResultCompleted, p.what);
    }
}

TEST(ValdrenObjects, DroppedToxinsCanBePickedUpAndAttachedByAnother) {
    MissionStage stage(3, 6);
    const int x = stage.marine(4)["x"], y = stage.marine(4)["y"];
    stage.select(4);
    EXPECT_EQ(stage.state()["panel"]["cmdMOK"]["caption"], "Drop Toxins");
    stage.then("click cmdMOK\n");
    EXPECT_EQ(stage.marine(4)["cargo"], 0);
    // The carrier steps aside and a comrade takes his place and the canister.
    stage.moveMarine(4, {2, 8}, kEast);
    stage.moveMarine(1, {x, y}, kEast);
    EXPECT_EQ(stage.state()["panel"]["cmdMOK"]["caption"], "Get Toxins");
    stage.then("click cmdMOK\n");
    EXPECT_EQ(stage.marine(1)["cargo"], kObjectToxins);
    EXPECT_EQ(stage.marine(1)["target"], 1);
    stage.moveMarine(1, {kPumps[0].x, kPumps[0].y}, kPumps[0].facing);
    expectReport(stage.after("click cmdMOK\n" + kEndTurn), kResultCompleted,
                 "attached by a comrade");
}

// The last marine strikes the Skarrid before him and loses: a 1 against three 6s.
const std::string kLostStrike = dice({1, 6, 6, 6}) + "click Assault\n";

TEST(ValdrenObjects, TheLastMarineLostFailsUnlessTheObjectiveIsAlreadyMet) {
    struct Case {
        const char* what;
        int mission;
        int winCount;
        int result;
    };
    const Case cases[] = {
        {"VALDREN 3, no download", 3, 0, kResultFailed},
        {"VALDREN 4, the computer running", 4, 0, kResultFailed},
        {"VALDREN 5, six hits", 5, 6, kResultFailed},
        {"VALDREN 5, seven hits: the check runs first", 5, 7, kResultCompleted},
        {"VALDREN 6, nothing attached", 6, 0, kResultFailed},
    };
    for (const Case& c : cases) {
        MissionStage stage(3, c.mission);
        stage.leaveOnly(1);
        stage.foeInFrontOf(1);
        const Json end =
            stage.after("set WinCount " + std::to_string(c.winCount) + "\n" + kLostStrike);
        expectReport(end, c.result, c.what);
        EXPECT_TRUE(end["vars"]["AllDead"]) << c.what;
    }
}

TEST(ValdrenObjects, Valdren6ToxinsAttachedDoNotSaveASquadLostInTheSamePhase) {
    const Pump& p = kPumps[0];
    MissionStage stage(3, 6);
    stage.leaveOnly(p.carrier);
    stage.moveMarine(p.carrier, {p.x, p.y}, p.facing);
    stage.then("set marCP 6\nclick cmdMOK\n");
    ASSERT_EQ(stage.state()["vars"]["WinCount"], 1);
    // He turns from the pump to the Skarrid behind him, and falls.
    stage.then("set marine 4 facing " + std::to_string((p.facing + 2) % 4) + "\n");
    stage.foeInFrontOf(p.carrier);
    const Json end = stage.after(kLostStrike);
    expectReport(end, kResultFailed, "attached, then lost");
}

}  // namespace
}  // namespace vaskorr

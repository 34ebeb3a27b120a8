// SPDX-License-Identifier: GPL-3.0-or-later
// The VALDREN missions won with the squad's own means: bulkheads sealed with the door button
// (VALDREN 1), a section cleared of every Skarrid and blip (VALDREN 2), cryogenic pods shot to
// pieces (VALDREN 5); and the ways each of them is drawn or lost.
#include <gtest/gtest.h>

#include <array>

#include "board/doors.h"
#include "mission_stage.h"

namespace vaskorr {
namespace {

using namespace test;

// VALDREN 1's west hatch and the floor cell inside it, from which a marine facing west closes it.
constexpr int kWestHatchX = 1, kWestHatchY = 16;

TEST(Valdren1, EachBulkheadClosedCountsTwoSlowTheArrivalsAndTheFourthWins) {
    struct Case {
        int sealedBefore;
        int blipsPerTurnAfter;  // when the mission goes on
        bool completed;
    };
    const Case cases[] = {{0, 2, false}, {1, 1, false}, {3, 2, true}};
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.sealedBefore) + " sealed before";
        MissionStage stage(3, 1, {.holdReinforcements = false});
        stage.then("set WinCount " + std::to_string(c.sealedBefore) + "\n");
        stage.moveMarine(0, {kWestHatchX + 1, kWestHatchY}, kWest);
        const ScriptRun run = stage.play("click Doorbutton\ndump\ncell 1 16\n" + kEndTurn);
        const auto dumps = dumpsOf(run);
        ASSERT_EQ(dumps.size(), 2u) << what;

        // The door button sealed the hatch and counted it; the check waits for the phase's end.
        const Json& closed = dumps[0];
        EXPECT_EQ(closed["vars"]["WinCount"], c.sealedBefore + 1) << what;
        EXPECT_EQ(closed["marines"][0]["AP"], kMarineAP - 1) << what;
        EXPECT_TRUE(contains(closed["sounds"], kBulkheadCue)) << what;
        expectPlaying(closed, what);
        const Json hatch = printed(run, "layers").back()["layers"];
        EXPECT_EQ(hatch[kLayerMarker], kMarkerNone) << what;
        EXPECT_EQ(hatch[kLayerDoor], kDoorClosed) << what;

        const Json& ended = dumps[1];
        if (c.completed) {
            expectReport(ended, kResultCompleted, what);
        } else {
            expectPlaying(ended, what);
            EXPECT_EQ(ended["vars"]["TurnCount"], 1) << what;
            EXPECT_EQ(ended["vars"]["BlipsPerTurn"], c.blipsPerTurnAfter) << what;
            // The new rate already governs the Skarrid phase that follows the check.
            EXPECT_EQ(blipsOnBoard(ended), c.blipsPerTurnAfter) << what;
        }
    }
}

TEST(Valdren1, WhenTheLastMarineFallsTheHatchesSealedDecide) {
    struct Case {
        int sealed;
        int result;
    };
    const Case cases[] = {{2, kResultFailed}, {3, kResultDraw}, {4, kResultCompleted}};
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.sealed) + " sealed";
        MissionStage stage(3, 1);
        stage.leaveOnly(1);
        stage.foeInFrontOf(1);
        // The last marine strikes first and loses: a 1 against three 6s.
        const Json end = stage.after("set WinCount " + std::to_string(c.sealed) + "\n" +
                                     dice({1, 6, 6, 6}) + "click Assault\n");
        expectReport(end, c.result, what);
        EXPECT_TRUE(end["vars"]["AllDead"]) << what;
        EXPECT_EQ(end["report"]["losses"], "10.00%") << what;
    }
}

// VALDREN 2: the section's own blips gone and one Skarrid left, face to face with the sergeant
// at the lobby's door; `turnsPlayed` turns already behind the squad.
MissionStage lastSkarridOfTheSection(int turnsPlayed, bool quiet) {
    MissionStage stage(3, 2, {.holdReinforcements = quiet});
    stage.clearBlips();
    stage.foeInFrontOf(0);
    stage.then("set TurnCount " + std::to_string(turnsPlayed) + "\n");
    return stage;
}

// The sergeant kills it with his sword: a 6 against three 1s.
const std::string kSwordKill = dice({6, 1, 1, 1}) + "click Assault\n";

TEST(Valdren2, TheSectionClearedCountsOnlyFromTheEleventhSkarridPhase) {
    struct Case {
        const char* what;
        int turnsPlayed;
        bool quiet;  // false: the reinforcements of the eleventh phase still arrive
        bool completed;
    };
    const Case cases[] = {
        {"cleared in turn 10", 9, true, false},
        {"cleared in turn 11", 10, true, true},
        {"cleared in turn 11, one blip still to come", 10, false, false},
        {"cleared in turn 12, nothing more to come", 11, false, true},
    };
    for (const Case& c : cases) {
        const ScriptRun run =
            lastSkarridOfTheSection(c.turnsPlayed, c.quiet).play(kSwordKill + "dump\n" + kEndTurn);
        const auto dumps = dumpsOf(run);
        ASSERT_EQ(dumps.size(), 2u) << c.what;
        EXPECT_EQ(dumps[0]["skarrids"][0]["state"], kSkarridFree) << c.what;
        EXPECT_EQ(dumps[0]["vars"]["KillCount"], 1) << c.what;
        expectPlaying(dumps[0], c.what);  // the check belongs to the Skarrid phase
        const Json& end = dumps[1];
        EXPECT_EQ(end["vars"]["TurnCount"], c.turnsPlayed + 1) << c.what;
        if (c.completed)
            expectReport(end, kResultCompleted, c.what);
        else
            expectPlaying(end, c.what);
    }
    // The blip that arrived in the eleventh phase must be hunted down first.
    const Json late = lastSkarridOfTheSection(10, false).after(kSwordKill + kEndTurn);
    EXPECT_EQ(blipsOnBoard(late), 1);
}

TEST(Valdren2, ASquadLostFailsTheMission) {
    // The sergeant, the last of them, strikes and loses: a 1 against three 6s.
    MissionStage lastStand = lastSkarridOfTheSection(11, true);
    lastStand.leaveOnly(0);
    expectReport(lastStand.after(dice({1, 6, 6, 6}) + "click Assault\n"), kResultFailed,
                 "the last marine killed");
    // The Skarrid phase's own check: nobody on the board when it ends, the section not clear.
    MissionStage empty(3, 2);
    empty.leaveOnly(-1);
    expectReport(empty.after(kEndTurn), kResultFailed, "no marine left at the phase's end");
}

// VALDREN 5: the sergeant in the cryo chamber, facing the pod from the north.
constexpr int kPodNW = 21, kPodRow = 19;

MissionStage facingThePod() {
    MissionStage stage(3, 5);
    stage.moveMarine(0, {21, 16}, kSouth);
    return stage;
}

// A storm kinter shot at pod cell (x, y), picked among the targets in view, that hits.
std::string shotAtPod(int x, int y) {
    return "click kinter\n" + dice({6, 1, 1}) + "mapclick " + std::to_string(x) + " " +
           std::to_string(y) + "\n";
}

TEST(Valdren5, SevenHitsOnPodsWithHitsLeftDestroyThemAll) {
    struct Case {
        const char* what;
        int hitsBefore;
        std::array<int, 4> podHits;  // entries 0..3 before the shot
        bool othersWrecked;          // the three other pods already gone
        int x, y;                    // the pod quarter shot at
        int counter;
        int counterAfter;
        bool wrecked;
        bool completed;
    };
    const Case cases[] = {
        {"the one-hit pod, first shot", 0, {1, 2, 2, 2}, false, kPodNW, kPodRow, 0, 0, true, false},
        {"a two-hit pod, first shot",
         0,
         {1, 2, 2, 2},
         false,
         kPodNW + 1,
         kPodRow + 1,
         3,
         1,
         false,
         false},
        {"the sixth hit", 5, {0, 0, 0, 2}, true, kPodNW + 1, kPodRow + 1, 3, 1, false, false},
        {"the seventh hit", 6, {0, 0, 0, 1}, true, kPodNW + 1, kPodRow + 1, 3, 0, true, true},
    };
    for (const Case& c : cases) {
        MissionStage stage = facingThePod();
        std::string lines = "set WinCount " + std::to_string(c.hitsBefore) + "\n";
        for (int k = 0; k < 4; ++k)
            lines += "set podHits " + std::to_string(k) + " " +
                     std::to_string(c.podHits[static_cast<std::size_t>(k)]) + "\n";
        if (c.othersWrecked)
            lines += setCell(kPodNW, kPodRow, kLayerObject, 0) +
                     setCell(kPodNW + 1, kPodRow, kLayerObject, 0) +
                     setCell(kPodNW, kPodRow + 1, kLayerObject, 0);
        stage.then(lines);
        const ScriptRun run = stage.play(shotAtPod(c.x, c.y) + "dump\ncell " + std::to_string(c.x) +
                                         " " + std::to_string(c.y) + "\n" + kEndTurn);
        const auto dumps = dumpsOf(run);
        ASSERT_EQ(dumps.size(), 2u) << c.what;

        // The hit counts, and marks the shooter; the check waits for the phase's end.
        const Json& shot = dumps[0];
        EXPECT_EQ(shot["vars"]["stats_Hits"], 1) << c.what;
        EXPECT_EQ(shot["vars"]["WinCount"], c.hitsBefore + 1) << c.what;
        EXPECT_EQ(shot["vars"]["podHits"][c.counter], c.counterAfter) << c.what;
        EXPECT_EQ(shot["marines"][0]["target"], 1) << c.what;
        EXPECT_EQ(shot["vars"]["OverFear"], 0) << c.what;
        expectPlaying(shot, c.what);
        const Json pod = printed(run, "layers").back()["layers"];
        EXPECT_EQ(pod[kLayerObject] == 0, c.wrecked) << c.what;

        if (c.completed)
            expectReport(dumps[1], kResultCompleted, c.what);
        else
            expectPlaying(dumps[1], c.what);
    }
}

TEST(Valdren5, AWreckedPodIsNoLongerATarget) {
    // The north-west pod gone: the sergeant's scan rings the three others, not the wreck, and a
    // click on the wreck fires no shot and counts nothing.
    MissionStage stage = facingThePod();
    stage.then("set podHits 0 0\n" + setCell(kPodNW, kPodRow, kLayerObject, 0));
    const ScriptRun scan =
        stage.play("click kinter\ncell 21 19\ncell 22 19\ncell 21 20\ncell 22 20\n");
    const auto cells = printed(scan, "layers");
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(scan.lastDump()["vars"]["Targeting"], 1);
    EXPECT_NE(cells[0]["layers"][kLayerFire], kFireRing);
    for (std::size_t k = 1; k < cells.size(); ++k)
        EXPECT_EQ(cells[k]["layers"][kLayerFire], kFireRing) << k;
    const Json d = stage.after(shotAtPod(kPodNW, kPodRow));
    EXPECT_EQ(d["vars"]["stats_Shots"], 0);
    EXPECT_EQ(d["vars"]["WinCount"], 0);
    EXPECT_EQ(d["vars"]["podHits"], Json::parse("[0, 2, 2, 2, 0]"));
}

}  // namespace
}  // namespace vaskorr

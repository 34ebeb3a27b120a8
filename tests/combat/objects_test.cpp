// SPDX-License-Identifier: GPL-3.0-or-later
// What a hit does beyond a Skarrid: doors blown open, the damping controls, the cryogenic pods,
// wrecked mission objects; and a marine's death with the cargo it carried. The statistics of a
// scripted fight reach the report.
#include <gtest/gtest.h>

#include "scenario.h"

namespace vaskorr {
namespace {

using namespace test;

// Calls TileHitByKinter directly on the given cell, with no shot, dice or AP spent. Only the hit's
// own effects are tested this way.
std::string hitAt(int x, int y) {
    return "set tx " + std::to_string(x) + "\nset ty " + std::to_string(y) +
           "\ncall TileHitByKinter\n";
}

// Faces 6, 1, 1 give a hit. The door counts as a hit and a shot, and the shot takes 1 AP of 4.
TEST(Hits, AClosedDoorIsBlownOpenAndEveryHitIsCounted) {
    TempDir dir;
    runAndExpect(shooterRoom(dir) + doorAt(10, 10, kDoorClosed) + marinePhase(0) + dice({6, 1, 1}) +
                     "click kinter\n",
                 {{"/vars/stats_Hits", 1}, {"/vars/stats_Shots", 1}, {"/marines/0/AP", 3}},
                 "a shot at a door");
    // The same shot run again, with the door's cell printed to show it is now destroyed.
    const ScriptRun run =
        runScript(shooterRoom(dir) + doorAt(10, 10, kDoorClosed) + marinePhase(0) +
                  dice({6, 1, 1}) + "click kinter\ncell 10 10\n");
    EXPECT_EQ(run.output.back()["layers"][kLayerDoor], kDoorDestroyed);
    // A hit on an empty cell still adds to stats_Hits.
    runAndExpect(shooterRoom(dir) + hitAt(3, 3), {{"/vars/stats_Hits", 1}}, "a hit on nothing");
}

// Only with campaign 2, mission 5 and TargetObject set does a hit count toward WinCount. The first
// hit keeps the target. The second clears TargetObject, empties the cell's object and occupant
// layers and leaves targetX at the object's column.
TEST(Hits, TheDampingControlsGiveWayAtTheSecondHit) {
    TempDir dir;
    const std::string room = shooterRoom(dir) + "set Campaign 2\nset Mission 5\n" +
                             setCell(10, 10, kLayerObject, kObjectDamping) +
                             "set TargetObject 28\n" + marinePhase(0);
    const Json once = runAndExpect(room + hitAt(10, 10),
                                   {{"/vars/WinCount", 1}, {"/vars/TargetObject", 28}}, "one hit");
    EXPECT_TRUE(contains(once["messages"], "Damping controls hit!"));
    const ScriptRun twice = runScript(room + hitAt(10, 10) + hitAt(10, 10) + "dump\ncell 10 10\n");
    expectDump(twice.lastDump(),
               {{"/vars/WinCount", 2}, {"/vars/TargetObject", 0}, {"/vars/targetX", 10}},
               "two hits");
    EXPECT_EQ(twice.output.back()["layers"][kLayerObject], 0);
    EXPECT_EQ(twice.output.back()["layers"][kLayerOccupant], 0);
    // Only TORVAK 5 counts it a target for the scan.
    runAndExpect(shooterRoom(dir) + setCell(10, 10, kLayerObject, kObjectDamping) + marinePhase(0) +
                     "click kinter\n",
                 {{"/vars/stats_Shots", 0}}, "damping controls elsewhere");
}

// Each quarter of the pod uses its own slot in podHits: NW 0, NE 1, SW 2 and SE 3. Each slot
// starts at 2. The first hit takes the slot to 1, adds to WinCount, zeroes OverFear from 3 and
// keeps the target flag.
TEST(Hits, EachPodQuarterCountsDownItsOwnCounterAndIsWreckedWhereItStands) {
    struct Case {
        int object;
        int counter;
    };
    const Case cases[] = {
        {kObjectPodNW, 0}, {kObjectPodNE, 1}, {kObjectPodSE, 3}, {kObjectPodSW, 2}};
    TempDir dir;
    for (const Case& c : cases) {
        const std::string room =
            shooterRoom(dir) + "set Campaign 3\nset Mission 5\nset OverFear 3\n" +
            setCell(10, 10, kLayerObject, c.object) + "set targetX 4\n" +
            "set targetY 4\nset podHits " + std::to_string(c.counter) + " 2\n" + marinePhase(0);
        const std::string what = "pod " + std::to_string(c.object);
        runAndExpect(room + hitAt(10, 10),
                     {{"/vars/podHits/" + std::to_string(c.counter), 1},
                      {"/vars/WinCount", 1},
                      {"/vars/OverFear", 0},
                      {"/marines/0/target", 1}},
                     what + ", first hit");
        // The second hit takes the slot to 0 and clears the object at 10 10. targetX and targetY
        // stay at 4 4, away from the pod's own cell.
        const ScriptRun run =
            runScript(room + hitAt(10, 10) + hitAt(10, 10) + "dump\ncell 10 10\n");
        expectDump(run.lastDump(),
                   {{"/vars/podHits/" + std::to_string(c.counter), 0},
                    {"/vars/WinCount", 2},
                    {"/vars/targetX", 4},
                    {"/vars/targetY", 4}},
                   what + ", wrecked");
        EXPECT_EQ(run.output.back()["layers"][kLayerObject], 0) << what;
    }
}

// Wrecking the object leaves a Skarrid on that cell in place: it stays standing and keeps the
// occupant layer. Only the object layer and TargetObject are cleared.
TEST(Deaths, AWreckedObjectLeavesAUnitOnItsCellAndFailsKesh6) {
    TempDir dir;
    // A Skarrid standing on the object's cell stays there, named by it.
    const ScriptRun run = runScript(shooterRoom(dir) + skarridAt(0, 5, 5) +
                                    setCell(5, 5, kLayerObject, kObjectToxins) +
                                    "set targetX 5\nset targetY 5\nset TargetObject 35\n" +
                                    "call DestroyTargetObject\ndump\ncell 5 5\n");
    expectDump(run.lastDump(), {{"/skarrids/0/state", 1}, {"/vars/TargetObject", 0}},
               "a Skarrid on the object");
    EXPECT_EQ(run.output.back()["layers"][kLayerOccupant], kOccupantSkarrid);
    EXPECT_EQ(run.output.back()["layers"][kLayerObject], 0);
    // In KESH 6 the toxins wrecked end the mission.
    runAndExpect(shooterRoom(dir) + "set Campaign 1\nset Mission 6\n" +
                     setCell(5, 5, kLayerObject, kObjectToxins) +
                     "set targetX 5\nset targetY 5\ncall DestroyTargetObject\n",
                 {{"/report/result", 0}, {"/ended", true}}, "KESH 6");
}

// Every death takes the marine off the board: facing dead, x -1, cargo and target cleared, one
// loss counted, and the game goes on. What the marine leaves on its cell depends on the cargo.
// With none it is a body, and an archive is dropped as it is. A carried data unit survives on a 2
// but breaks on a 1, leaving a body, setting mokState to 2 and opening the "MOK is destroyed!"
// box.
TEST(Deaths, ADeadCarrierDropsItsCargoAndTheDataUnitBreaksOnAOne) {
    struct Case {
        const char* what;
        int cargo;
        int die;  // the data unit's die, when it is carried
        int object;
        int mokState;
    };
    const Case cases[] = {
        {"no cargo: a body", 0, 0, kObjectBlood, 0},
        {"the archive drops", kObjectArchive, 0, kObjectArchive, 0},
        {"the data unit survives", kObjectDataUnit, 2, kObjectDataUnit, 0},
        {"the data unit breaks", kObjectDataUnit, 1, kObjectBlood, 2},
    };
    TempDir dir;
    for (const Case& c : cases) {
        const ScriptRun run =
            runScript(shooterRoom(dir) + marineAt(1, 5, 5) + field("marine", 1, "cargo", c.cargo) +
                      field("marine", 1, "target", 1) + (c.die ? dice({c.die}) : "") +
                      "call KillMarine 1\ndump\ncell 5 5\n");
        ASSERT_EQ(run.status, 0) << c.what << run.errors;
        expectDump(run.lastDump(),
                   {{"/marines/1/onBoard", 0},
                    {"/marines/1/facing", kFacingDead},
                    {"/marines/1/x", -1},
                    {"/marines/1/cargo", 0},
                    {"/marines/1/target", 0},
                    {"/vars/stats_Losses", 1},
                    {"/vars/mokState", c.mokState},
                    {"/ended", false}},
                   c.what);
        EXPECT_EQ(run.output.back()["layers"][kLayerObject], c.object) << c.what;
        EXPECT_EQ(run.output.back()["layers"][kLayerOccupant], 0) << c.what;
        if (c.mokState == 2) {
            EXPECT_EQ(run.lastDump()["boxes"][0]["text"], "MOK is destroyed!") << c.what;
        }
    }
    // The last marine, or the last flamer where the flamers are the mission's targets.
    runAndExpect(shooterRoom(dir) + "call KillMarine 0\n", {{"/report/result", 0}}, "the last");
    // With TargetFlamer set, losing marine 1, the only flamer, also gives result 0, even though
    // marine 0 is still alive.
    runAndExpect(shooterRoom(dir) + marineAt(1, 5, 5) +
                     field("marine", 1, "weapons", kWeaponFlamer) +
                     "set TargetFlamer 1\ncall KillMarine 1\n",
                 {{"/report/result", 0}}, "the last flamer");
}

// There are three shots. Faces 1, 2, 1 miss the Skarrid, faces 6, 1, 1 kill it, and 6, 1, 1 again
// hit the door placed afterwards. That gives 2 hits of 3, or 66.67%. One loss out of
// stats_MarineCount 2 gives the 50.00% losses.
TEST(Statistics, AScriptedFightReachesTheReport) {
    TempDir dir;
    // Three shots, two hits (a kill and a door), one loss of two marines.
    runAndExpect(shooterRoom(dir) + skarridAt(0, 10, 10) + marineAt(1, 3, 3) + marinePhase(1) +
                     "set stats_MarineCount 2\n" + dice({1, 2, 1}) + "click kinter\n" +
                     dice({6, 1, 1}) + "click kinter\n" + doorAt(10, 8, kDoorClosed) +
                     dice({6, 1, 1}) + "click kinter\ncall KillMarine 1\ncall ShowReport 2\n",
                 {{"/report/shots", "3"},
                  {"/report/accuracy", "66.67%"},
                  {"/report/losses", "50.00%"},
                  {"/vars/KillCount", 1},
                  {"/marines/0/kills", 1}},
                 "the report");
}

}  // namespace
}  // namespace vaskorr

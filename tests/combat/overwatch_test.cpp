// SPDX-License-Identifier: GPL-3.0-or-later
// Overwatch fire as the Skarrid mover runs it, the auxiliary button's four actions, and the
// overwatch that the marine's own action breaks.
#include <gtest/gtest.h>

#include "scenario.h"

namespace vaskorr {
namespace {

using namespace test;

// Marine 0 watches north with a Skarrid five cells ahead on 10 10. MarinePhase 0 means the check
// runs outside the marine phase.
std::string watcherRoom(const TempDir& dir, int weapons = kWeaponKinter) {
    return shooterRoom(dir, weapons) + field("marine", 0, "weaponState", kWeaponOverwatch) +
           skarridAt(0, 10, 10) + "set MarinePhase 0\n";
}

// Faces 6, 1, 1 kill the Skarrid. The shot is counted but spends no AP, the marine stays on
// overwatch and mIdx names marine 0 as the shooter.
TEST(OverwatchFire, ASkarridInTheCloseFrontalZoneDrawsFireWithTheSameDice) {
    TempDir dir;
    const Json hit = runAndExpect(watcherRoom(dir) + dice({6, 1, 1}) + "call OverwatchCheck 0\n",
                                  {{"/skarrids/0/state", 0},
                                   {"/vars/stats_Shots", 1},
                                   {"/marines/0/AP", 4},
                                   {"/marines/0/kills", 1},
                                   {"/marines/0/weaponState", kWeaponOverwatch},
                                   {"/sounds/0", "\\sound\\overwatch.wav"}},
                                  "a hit");
    EXPECT_EQ(hit["vars"]["mIdx"], 0);
    // The third die of 6 jams it; afterwards the gun only clicks.
    const Json jammed = runAndExpect(
        watcherRoom(dir) + dice({1, 1, 6}) + "call OverwatchCheck 0\ncall OverwatchCheck 0\n",
        {{"/skarrids/0/state", 1},
         {"/marines/0/weaponState", kWeaponJammed},
         {"/panel/WpnStatus/caption", "KINTER JAMMED"},
         {"/vars/stats_Shots", 1}},
        "a jam");
    EXPECT_EQ(jammed["sounds"].back(), "\\sound\\click.wav");
    // No overkill in the Skarrid phase, and the cannon's extra hits are lost.
    runAndExpect(watcherRoom(dir, kWeaponCannon) + skarridAt(1, 11, 10) + dice({6, 6, 6, 1}) +
                     "call OverwatchCheck 0\n",
                 {{"/skarrids/0/state", 0},
                  {"/skarrids/1/state", 1},
                  {"/vars/stats_Hits", 1},
                  {"/vars/Targeting", 0}},
                 "the cannon");
    // Beyond 12 cells the Skarrid is out of the close zone.
    runAndExpect(shooterRoom(dir) + field("marine", 0, "weaponState", kWeaponOverwatch) +
                     skarridAt(0, 10, 2) + "set MarinePhase 0\ncall OverwatchCheck 0\n",
                 {{"/vars/stats_Shots", 0}}, "too far");
}

// Marine 0 misses with faces 1, 1, 1 and marine 1 kills with 6, 1, 1. Marine 2 never fires, so
// only two shots are counted and mIdx stays 1. The call itself prints a result of 1 first.
TEST(OverwatchFire, MarinesFireInIndexOrderUntilTheSkarridDies) {
    TempDir dir;
    const std::string two = watcherRoom(dir) + gunnerAt(1, 11, 15, kNorth, kWeaponKinter) +
                            field("marine", 1, "weaponState", kWeaponOverwatch) +
                            gunnerAt(2, 9, 15, kNorth, kWeaponKinter) +
                            field("marine", 2, "weaponState", kWeaponOverwatch);
    const ScriptRun run =
        runScript(two + dice({1, 1, 1, 6, 1, 1}) + "call OverwatchCheck 0\ndump\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.output.at(0)["result"], 1);
    expectDump(run.lastDump(),
               {{"/vars/mIdx", 1}, {"/marines/1/kills", 1}, {"/vars/stats_Shots", 2}},
               "the second marine kills it, the third holds fire");
}

// From 4 AP, going to overwatch costs 2 with either gun. Clearing a jam costs 1 on the kinter and
// 2 on the cannon. The flamer's reload takes all 4 AP and refills 12 shots from one reload. Every
// action raises undoFlag and plays its own cue first.
TEST(AuxWeapon, OverwatchClearJamAndReloadAtTheirCosts) {
    struct Case {
        const char* what;
        int weapons, state, ammo;
        int apAfter, stateAfter, ammoAfter;
        const char* cue;
    };
    const Case cases[] = {
        {"kinter to overwatch", kWeaponKinter, kWeaponReady, 0, 2, kWeaponOverwatch, 0,
         "\\sound\\setover.wav"},
        {"cannon to overwatch", kWeaponCannon, kWeaponReady, 0, 2, kWeaponOverwatch, 0,
         "\\sound\\setover.wav"},
        {"kinter jam cleared", kWeaponKinter, kWeaponJammed, 0, 3, kWeaponReady, 0,
         "\\sound\\clearjam.wav"},
        {"cannon jam cleared", kWeaponCannon, kWeaponJammed, 0, 2, kWeaponReady, 0,
         "\\sound\\clearjam.wav"},
        {"flamer reloaded", kWeaponFlamer, kWeaponJammed, 0, 0, kWeaponReady, 12,
         "\\sound\\reload.wav"},
    };
    TempDir dir;
    for (const Case& c : cases) {
        runAndExpect(shooterRoom(dir, c.weapons) + field("marine", 0, "weaponState", c.state) +
                         field("marine", 0, "ammo", c.ammo) + field("marine", 0, "reloads", 1) +
                         marinePhase(0) + "click btnAuxWeapon\n",
                     {{"/marines/0/AP", c.apAfter},
                      {"/marines/0/weaponState", c.stateAfter},
                      {"/marines/0/ammo", c.ammoAfter},
                      {"/vars/undoFlag", true},
                      {"/sounds/0", c.cue}},
                     c.what);
    }
}

// The marine starts in weapon state 1. A turn, a kinter shot and arming move-and-fire each put it
// back to 0. The turn also logs "Overwatch broken".
TEST(AuxWeapon, TheMarinesOwnActionBreaksOverwatch) {
    TempDir dir;
    const std::string watching =
        shooterRoom(dir) + field("marine", 0, "weaponState", 1) + marinePhase(0);
    const Json turned =
        runAndExpect(watching + "arrow 1\n", {{"/marines/0/weaponState", 0}}, "a turn");
    EXPECT_TRUE(contains(turned["messages"], "Overwatch broken"));
    runAndExpect(watching + skarridAt(0, 10, 10) + dice({1, 1, 1}) + "click kinter\n",
                 {{"/marines/0/weaponState", 0}, {"/vars/stats_Shots", 1}}, "a shot");
    runAndExpect(watching + "click MFire_Button\n",
                 {{"/marines/0/weaponState", 0}, {"/vars/moveNfire", 1}}, "move-and-fire armed");
}

}  // namespace
}  // namespace vaskorr

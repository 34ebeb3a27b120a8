// SPDX-License-Identifier: GPL-3.0-or-later
// Ranged fire: the storm kinter's and the cannon's dice, the fire button's scan and rings, the
// target pick, sustained fire, overkill and its pick (also a pick that never comes), jams and
// move-and-fire.
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

#include "cli/driver.h"

#include "scenario.h"

namespace vaskorr {
namespace {

using namespace test;

const std::string kTarget = skarridAt(0, 10, 10);

struct KinterCase {
    const char* what;
    int bonus;
    int d1, d2, d3;
    bool hit;
    const char* ricochet;  // the miss cue, or nullptr on a hit
};

TEST(StormKinter, EveryRowOfTheDiceTable) {
    const KinterCase cases[] = {
        {"first die 6", 0, 6, 1, 1, true, nullptr},
        {"second die 6", 0, 2, 6, 1, true, nullptr},
        {"5 and 3 without the bonus", 0, 5, 3, 1, false, "\\sound\\ric5.wav"},
        {"5 and 3 with the bonus", 1, 5, 3, 1, true, nullptr},
        {"3 and 5 with the bonus", 1, 3, 5, 1, true, nullptr},
        {"4 and 4 with the bonus", 1, 4, 4, 1, false, "\\sound\\ric4.wav"},
        {"a third die of 6 never hits", 0, 3, 2, 6, false, "\\sound\\ric3.wav"},
    };
    TempDir dir;
    for (const KinterCase& c : cases) {
        const Json dump = runAndExpect(
            shooterRoom(dir) + kTarget + marinePhase(0) + setVar("SusFireBonus", c.bonus) +
                "set tx 10\nset ty 10\n" + dice({c.d1, c.d2, c.d3}) + "call ShootAtSkarrid 0\n",
            {{"/skarrids/0/state", c.hit ? 0 : 1},
             {"/vars/stats_Hits", c.hit ? 1 : 0},
             {"/vars/KillCount", c.hit ? 1 : 0},
             {"/vars/SusFireBonus", c.hit ? 0 : c.bonus},
             {"/marines/0/kills", c.hit ? 1 : 0},
             {"/marines/0/weaponState", kWeaponReady}},  // never jams in the marine phase
            c.what);
        if (c.ricochet) {
            EXPECT_TRUE(contains(dump["sounds"], c.ricochet)) << c.what;
        }
        if (c.hit) {
            EXPECT_TRUE(contains(dump["sounds"], "\\sound\\deadskarrid.wav")) << c.what;
            EXPECT_EQ(dump["panel"]["KillLbl"], "TOTAL KILLS: 1") << c.what;
        }
    }
}

TEST(StormKinter, TheFireButtonShootsALoneTargetForOnePointAndStandingFireEarnsTheBonus) {
    TempDir dir;
    const std::string room = shooterRoom(dir) + kTarget + marinePhase(0);
    // A miss: one AP, one shot counted, the target remembered, the fire button's flash gone.
    runAndExpect(room + dice({5, 3, 1}) + "click kinter\n",
                 {{"/marines/0/AP", 3},
                  {"/vars/stats_Shots", 1},
                  {"/vars/stats_Hits", 0},
                  {"/vars/old_x", 10},
                  {"/vars/old_y", 10},
                  {"/vars/undoFlag", false},
                  {"/skarrids/0/state", 1},
                  {"/sounds/0", "\\sound\\kinter.wav"},
                  {"/sounds/1", "\\sound\\ric5.wav"}},
                 "a first shot");
    // The same dice again at the same target hit with the bonus.
    runAndExpect(room + dice({5, 3, 1, 5, 3, 1}) + "click kinter\nclick kinter\n",
                 {{"/marines/0/AP", 2}, {"/vars/stats_Shots", 2}, {"/skarrids/0/state", 0}},
                 "the second shot at the same target");
    // A different target loses it.
    runAndExpect(room + dice({5, 3, 1}) + "click kinter\n" + "set old_x 9\n" + dice({5, 3, 1}) +
                     "click kinter\n",
                 {{"/skarrids/0/state", 1}, {"/vars/SusFireBonus", 0}}, "after another target");
    // Move-and-fire never has it.
    runAndExpect(room + dice({5, 3, 1}) + "click kinter\nclick MFire_Button\n" + dice({5, 3, 1}) +
                     "arrow 0\n",
                 {{"/skarrids/0/state", 1}, {"/vars/moveNfire", 0}}, "move-and-fire");
}

TEST(StormKinter, MoveAndFireShootsAfterTheStepAtNoPointCost) {
    TempDir dir;
    runAndExpect(shooterRoom(dir) + kTarget + marinePhase(0) + "click MFire_Button\n" +
                     dice({6, 1, 1}) + "arrow 0\n",
                 {{"/marines/0/y", 14},
                  {"/marines/0/AP", 3},  // the step only
                  {"/vars/moveNfire", 0},
                  {"/vars/stats_Shots", 1},
                  {"/skarrids/0/state", 0}},
                 "a step then a free shot");
    runAndExpect(shooterRoom(dir) + marinePhase(0) + "click MFire_Button\narrow 0\n",
                 {{"/marines/0/AP", 3}, {"/vars/moveNfire", 0}, {"/vars/stats_Shots", 0}},
                 "no target: the shot is spent anyway");
    // Armed, then the player moves on: the shot was the first marine's, not the next one's (a
    // flamer's free chain could otherwise be paid with points nobody had).
    const std::string flamer = gunnerAt(1, 12, 15, kNorth, kWeaponFlamer) +
                               field("marine", 1, "ammo", 12) + skarridAt(0, 12, 11);
    for (const char* away : {"click Nextmarine\n", "mapclick 12 15\n"}) {
        runAndExpect(shooterRoom(dir) + flamer + marinePhase(0) + "click MFire_Button\n" + away +
                         "arrow 0\n",
                     {{"/vars/mIdx", 1},
                      {"/vars/moveNfire", 0},
                      {"/vars/Targeting", 0},
                      {"/marines/1/y", 14},
                      {"/marines/1/ammo", 12}},
                     away);
    }
    runAndExpect(shooterRoom(dir) + marinePhase(0) + "set BlipsPerTurn 0\nclick MFire_Button\n" +
                     "click TurnButton\n",
                 {{"/vars/moveNfire", 0}, {"/vars/TurnCount", 1}}, "nor does it last the turn");
}

TEST(StormKinter, SeveralTargetsAreRingedAndPickedOrCancelled) {
    TempDir dir;
    const std::string room =
        shooterRoom(dir) + kTarget + skarridAt(1, 9, 10) + marinePhase(0) + "click kinter\n";
    // Rings only: nothing spent, the board modal.
    runAndExpect(room,
                 {{"/vars/Targeting", 1},
                  {"/marines/0/AP", 4},
                  {"/vars/stats_Shots", 0},
                  {"/panel/Control/0/enabled", false},
                  {"/panel/btnAuxWeapon/enabled", false},
                  {"/sounds/0", "\\sound\\pip.wav"}},
                 "two targets in sight");
    const ScriptRun rings = runScript(room + "cell 10 10\ncell 9 10\n");
    const std::size_t n = rings.output.size();
    EXPECT_EQ(rings.output.at(n - 2)["layers"][kLayerFire], kFireRing);
    EXPECT_EQ(rings.output.at(n - 1)["layers"][kLayerFire], kFireRing);
    // A pick fires at it.
    runAndExpect(room + dice({6, 1, 1}) + "mapclick 9 10\n",
                 {{"/vars/Targeting", 0},
                  {"/marines/0/AP", 3},
                  {"/skarrids/1/state", 0},
                  {"/skarrids/0/state", 1},
                  {"/vars/old_x", 9}},
                 "the pick");
    // A click on an empty cell cancels without cost and takes the rings away.
    const ScriptRun cancelled = runScript(room + "mapclick 12 12\ndump\ncell 10 10\n");
    expectDump(cancelled.lastDump(),
               {{"/vars/Targeting", 0}, {"/marines/0/AP", 4}, {"/vars/stats_Shots", 0}},
               "cancelled");
    EXPECT_EQ(cancelled.output.back()["layers"][kLayerFire], 0);
    // Rings from a move-and-fire step taken with the last point: a Skarrid out of sight behind him
    // keeps the choice open, and the shot picked then is still the free one.
    runAndExpect(shooterRoom(dir) + kTarget + skarridAt(1, 9, 10) + skarridAt(2, 10, 17) +
                     field("marine", 0, "AP", 1) + marinePhase(0) +
                     "click MFire_Button\narrow 0\n" + "mapclick 10 17\n" + dice({6, 1, 1}) +
                     "mapclick 9 10\n",
                 {{"/vars/Targeting", 0},
                  {"/vars/moveNfire", 0},
                  {"/marines/0/AP", 0},
                  {"/vars/marCP", 0},
                  {"/vars/stats_Shots", 1},
                  {"/skarrids/1/state", 0}},
                 "a free pick after a look behind");
}

TEST(StormKinter, DoubleSixOverkillHitsALoneNeighbourAtOnceOrWaitsForAPick) {
    TempDir dir;
    const std::string room = shooterRoom(dir) + kTarget + marinePhase(0);
    runAndExpect(room + skarridAt(1, 11, 10) +
                     "set tx 10\nset ty 10\nset old_x 10\nset old_y 10\n" + dice({6, 6, 1}) +
                     "call ShootAtSkarrid 0\n",
                 {{"/skarrids/0/state", 0},
                  {"/skarrids/1/state", 0},
                  {"/vars/Targeting", 0},
                  {"/vars/stats_Hits", 2},
                  {"/vars/KillCount", 2}},
                 "one neighbour");
    const std::string two = room + skarridAt(1, 11, 10) + skarridAt(2, 9, 10) +
                            "set tx 10\nset ty 10\nset old_x 10\nset old_y 10\n" + dice({6, 6, 1}) +
                            "call ShootAtSkarrid 0\n";
    const Json waiting =
        runAndExpect(two, {{"/vars/Targeting", 2}, {"/skarrids/0/state", 0}}, "two neighbours");
    EXPECT_TRUE(contains(waiting["messages"], "---- O V E R K I L L ! ----"));
    runAndExpect(two + "mapclick 9 10\n",
                 {{"/vars/Targeting", 0},
                  {"/skarrids/2/state", 0},
                  {"/skarrids/1/state", 1},
                  {"/vars/old_x", -1},
                  {"/vars/TargetPicked", true}},
                 "the overkill pick");
    runAndExpect(two + "mapclick 14 14\n",
                 {{"/vars/Targeting", 0},
                  {"/skarrids/2/state", 1},
                  {"/skarrids/1/state", 1},
                  {"/boxes/0/text", "Not a valid Overkill location"}},
                 "a pick out of reach");
}

TEST(AssaultCannon, CountsHitsOnItsFirstThreeDiceAndJamsOnTheFourth) {
    struct Case {
        const char* what;
        int d1, d2, d3, d4;
        int hits;
        bool jammed;
    };
    const Case cases[] = {
        {"no hit", 4, 1, 2, 1, 0, false},
        {"one hit", 5, 1, 2, 1, 1, false},
        {"three hits, two lost for want of targets", 6, 5, 5, 1, 1, false},
        {"a jam after all three hits", 6, 6, 6, 6, 1, true},
        {"a jam on a miss", 1, 1, 1, 6, 0, true},
    };
    TempDir dir;
    for (const Case& c : cases) {
        const Json dump =
            runAndExpect(shooterRoom(dir, kWeaponCannon) + kTarget + marinePhase(0) +
                             dice({c.d1, c.d2, c.d3, c.d4}) + "click kinter\n",
                         {{"/vars/stats_Hits", c.hits},
                          {"/skarrids/0/state", c.hits > 0 ? 0 : 1},
                          {"/marines/0/weaponState", c.jammed ? kWeaponJammed : kWeaponReady},
                          {"/panel/kinter/enabled", !c.jammed},
                          {"/panel/btnAuxWeapon/caption", c.jammed ? "Clear Jam" : "Overwatch"},
                          {"/panel/WpnStatus/caption", c.jammed ? "CANNON JAMMED" : " "}},
                         c.what);
        EXPECT_EQ(dump["sounds"][0], "\\sound\\cannon.wav") << c.what;
    }
}

TEST(AssaultCannon, ExtraHitsGoToPickedTargetsWhileNothingElseRuns) {
    TempDir dir;
    // Three targets ringed; the pick at (10, 10) lands two hits: the first on it, the second
    // waits for a pick among the other two. Buttons and arrows meanwhile are ignored.
    const std::string shot = shooterRoom(dir, kWeaponCannon) + kTarget + skarridAt(1, 11, 11) +
                             skarridAt(2, 9, 10) + marinePhase(0) + "click kinter\n" +
                             dice({6, 5, 1, 1}) + "mapclick 10 10\n";
    const ScriptRun picked = runScript(shot + "click TurnButton\narrow 0\nmapclick 11 11\ndump\n");
    ASSERT_EQ(picked.status, 0) << picked.errors;
    expectDump(picked.lastDump(),
               {{"/skarrids/0/state", 0},
                {"/skarrids/1/state", 0},
                {"/skarrids/2/state", 1},
                {"/vars/Targeting", 0},
                {"/vars/TargetPicked", true},
                {"/vars/MarinePhase", 1},
                {"/marines/0/y", 15},
                {"/marines/0/AP", 3},
                {"/vars/stats_Shots", 1},
                {"/vars/stats_Hits", 2}},
               "the overkill pick");
    EXPECT_NE(picked.errors.find("ignored while an overkill target is picked"), std::string::npos);

    // The script ends while the pick is awaited: the wait ends, the extra hit is lost and the
    // board is free again, with the shot paid once.
    cli::Driver driver(std::cout, std::cerr, 1, ".");
    std::istringstream script(shot);
    ASSERT_EQ(driver.run(script), 0);
    const GameState& s = driver.game().s;
    EXPECT_TRUE(s.turn.targetPicked);
    EXPECT_EQ(s.turn.targeting, kNotTargeting);
    EXPECT_EQ(s.board.marines[0].actionPoints, 3);
    EXPECT_EQ(s.board.skarrids[0].state, 0);
    EXPECT_EQ(s.board.skarrids[1].state, 1);
    EXPECT_EQ(s.board.skarrids[2].state, 1);
    for (int x = 0; x <= s.board.maxX; ++x)
        for (int y = 0; y <= s.board.maxY; ++y)
            EXPECT_NE(s.board.map.at(x, y, kLayerFire), kFireRing);
}

}  // namespace
}  // namespace vaskorr

// SPDX-License-Identifier: GPL-3.0-or-later
// Close assault: the marine's blow with fist and sword, ties, the parry and its question, the
// facings that decide who dies, doors struck down, and the Skarrid's side of rollCloseCombat.
#include <gtest/gtest.h>

#include "scenario.h"

namespace vaskorr {
namespace {

using namespace test;

struct BlowCase {
    const char* what;
    int weapon;         // close-combat weapon of marine 0
    int skarridFacing;  // Skarrid 0 on (10, 14), in front of the marine facing north
    std::string rolls;  // dice and answers
    int result;         // the blow's outcome, as rollCloseCombat gives it
    bool marineAlive, skarridAlive;
    int skarridFacingAfter;  // a Skarrid winning from the side turns to face; a tie leaves it
};

TEST(CloseAssault, EveryWeaponPairingTieParryAndFacing) {
    const BlowCase cases[] = {
        {"fist 4 against 4 2 1: the Skarrid wins the tie, face to face", kPowerFist, kSouth,
         dice({4, 4, 2, 1}), 1, false, true, kSouth},
        {"the same from the Skarrid's side: it turns to face", kPowerFist, kEast,
         dice({4, 4, 2, 1}), 1, true, true, kSouth},
        {"fist 6 against 5 5 5", kPowerFist, kSouth, dice({6, 5, 5, 5}), 2, true, false, kSouth},
        {"fist 3 against 6 6 1", kPowerFist, kWest, dice({3, 6, 6, 1}), 1, true, true, kSouth},
        {"sword 5 against 6 3 2: the parry, then a tie that stands", kPowerSword, kSouth,
         dice({4, 6, 3, 2, 5}), 0, true, true, kSouth},
        {"sword 5 against 6 3 2: the parry wins", kPowerSword, kSouth, dice({4, 6, 3, 2, 1}), 2,
         true, false, kSouth},
        {"sword 4 tied, parry asked and taken", kPowerSword, kSouth,
         dice({3, 4, 2, 1, 1}) + "answer yes\n", 2, true, false, kSouth},
        {"sword 4 tied, parry declined", kPowerSword, kSouth, dice({3, 4, 2, 1}) + "answer no\n", 0,
         true, true, kSouth},
        {"sword 7 beats three sixes", kPowerSword, kSouth, dice({6, 6, 6, 6}), 2, true, false,
         kSouth},
        {"sword 2 against two dice above", kPowerSword, kSouth, dice({1, 5, 5, 1}), 1, false, true,
         kSouth},
    };
    TempDir dir;
    for (const BlowCase& c : cases) {
        const Json dump =
            runAndExpect(shooterRoom(dir) + field("marine", 0, "closeCombat", c.weapon) +
                             skarridAt(0, 10, 14, c.skarridFacing) + marinePhase(0) + c.rolls +
                             "click Assault\n",
                         {{"/marines/0/onBoard", c.marineAlive ? 1 : 0},
                          {"/skarrids/0/state", c.skarridAlive ? 1 : 0},
                          {"/vars/undoFlag", false}},
                         c.what);
        if (c.marineAlive) {
            EXPECT_EQ(dump["marines"][0]["AP"], 3) << c.what;  // 1 AP whatever the outcome
        }
        // Both standing: the Skarrid's facing tells a won blow (turned) from a tie (as it was).
        if (c.marineAlive && c.skarridAlive) {
            EXPECT_EQ(dump["skarrids"][0]["facing"], c.skarridFacingAfter)
                << c.what << ", outcome " << c.result;
        }
    }
    const Json asked = runAndExpect(
        shooterRoom(dir) + field("marine", 0, "closeCombat", 1) + skarridAt(0, 10, 14) +
            marinePhase(0) + dice({3, 4, 2, 1}) + "answer no\nclick Assault\n",
        {{"/boxes/0/title", "Combat tied at 4"}, {"/boxes/0/text", "Do you wish to parry?"}},
        "the question");
    EXPECT_TRUE(contains(asked["sounds"], "\\sound\\parry.wav"));
}

TEST(CloseAssault, DoorsBreakOnSixOrMore) {
    struct Case {
        int weapon, die;
        int door;
    };
    const Case cases[] = {{kPowerFist, 6, kDoorDestroyed},
                          {kPowerFist, 5, kDoorClosed},
                          {kPowerSword, 5, kDoorDestroyed},
                          {kPowerSword, 4, kDoorClosed}};
    TempDir dir;
    for (const Case& c : cases) {
        const ScriptRun run =
            runScript(shooterRoom(dir) + field("marine", 0, "closeCombat", c.weapon) +
                      doorAt(10, 14, kDoorClosed) + marinePhase(0) + dice({c.die, 1, 1, 1}) +
                      "click Assault\ndump\ncell 10 14\n");
        ASSERT_EQ(run.status, 0) << run.errors;
        EXPECT_EQ(run.output.back()["layers"][kLayerDoor], c.door) << c.weapon << " " << c.die;
        EXPECT_EQ(run.lastDump()["marines"][0]["AP"], 3);
        EXPECT_TRUE(contains(run.lastDump()["sounds"], "\\sound\\doorhit.wav"));
    }
}

std::string skarridStrikes(int fromX, int fromY) {
    return "set AssX " + std::to_string(fromX) + "\nset AssY " + std::to_string(fromY) +
           "\nset AssTX 10\nset AssTY 15\ncall ThrowPunch\n";
}

TEST(CloseAssault, TheSkarridSideReadsAssResult) {
    TempDir dir;
    const std::string swordsman = shooterRoom(dir) + field("marine", 0, "closeCombat", 1) +
                                  field("marine", 0, "weaponState", kWeaponOverwatch) +
                                  marinePhase(0);
    // From behind: a plain die and no parry; the overwatch ends.
    runAndExpect(
        swordsman + skarridAt(0, 10, 16, kNorth) + dice({4, 4, 1, 1}) + skarridStrikes(10, 16),
        {{"/vars/AssResult", 1}, {"/marines/0/weaponState", kWeaponReady}}, "from behind");
    // From the front the sword counts: score 5 against 4 1 1 wins.
    runAndExpect(
        swordsman + skarridAt(0, 10, 14, kSouth) + dice({4, 4, 1, 1}) + skarridStrikes(10, 14),
        {{"/vars/AssResult", 2}, {"/marines/0/onBoard", 1}, {"/skarrids/0/state", 1}},
        "from the front");
    // A toxin carrier in VALDREN 6 scores 2 and never wins.
    runAndExpect(shooterRoom(dir) + "set Campaign 3\nset Mission 6\n" +
                     field("marine", 0, "cargo", kObjectToxins) + skarridAt(0, 10, 14) +
                     dice({1, 1, 1}) + skarridStrikes(10, 14),
                 {{"/vars/AssResult", 0}}, "the toxin carrier");
    // A door: the Skarrid always fails; the mission object: wrecked on any 6.
    const std::string objectCell = "set AssX 10\nset AssY 14\nset AssTX 10\nset AssTY 13\n";
    runAndExpect(shooterRoom(dir) + skarridAt(0, 10, 14) + doorAt(10, 13, kDoorClosed) +
                     dice({6, 6, 6}) + objectCell + "call ThrowPunch\n",
                 {{"/vars/AssResult", 1}}, "a door");
    const std::string toxins =
        setCell(10, 13, kLayerObject, kObjectToxins) + "set TargetObject 35\n";
    runAndExpect(shooterRoom(dir) + skarridAt(0, 10, 14) + toxins + dice({1, 6, 1}) + objectCell +
                     "call ThrowPunch\n",
                 {{"/vars/AssResult", 3}}, "the object, a six");
    runAndExpect(shooterRoom(dir) + skarridAt(0, 10, 14) + toxins + dice({5, 5, 5}) + objectCell +
                     "call ThrowPunch\n",
                 {{"/vars/AssResult", 0}}, "the object, no six");
}

}  // namespace
}  // namespace vaskorr

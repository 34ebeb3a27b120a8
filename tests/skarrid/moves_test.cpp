// SPDX-License-Identifier: GPL-3.0-or-later
// One Skarrid's action: its points spent on turns, steps, doors and attacks, and the overwatch
// fire it draws.
#include <gtest/gtest.h>

#include <vector>

#include "board/kills.h"
#include "scenario.h"
#include "skarrid/skarrid_moves.h"

namespace vaskorr {
namespace {

using test::BoardGame;
using test::Spot;

// What the combat hooks were asked, for the scenarios that replace them.
struct CombatLog {
    std::vector<Spot> shotsAt;  // the Skarrid's cell at each overwatch shot
    int punches = 0;
    Spot lastAttacker, lastDefender;  // the cells of the last punch
    i16 outcome = 0;                  // what every punch decides
    int killAfterShots = 0;           // the shot that kills (0: none)
};
CombatLog combat;

void recordShot(Game& g, int, int skarrid) {
    const SkarridRecord& r = g.s.board.skarrids[static_cast<std::size_t>(skarrid)];
    combat.shotsAt.push_back({r.x, r.y});
    if (static_cast<int>(combat.shotsAt.size()) == combat.killAfterShots) killSkarrid(g, skarrid);
}
i16 fixedPunch(Game&, Cell attacker, Cell defender) {
    ++combat.punches;
    combat.lastAttacker = {attacker.x, attacker.y};
    combat.lastDefender = {defender.x, defender.y};
    return combat.outcome;
}

class SkarridMove : public ::testing::Test {
  protected:
    void SetUp() override { combat = {}; }
    static void useRecordingCombat(Game& g) {
        g.skarridHooks.overwatchShot = recordShot;
        g.skarridHooks.throwPunch = fixedPunch;
    }
};

// Dead end first, then round to the marine at the east end of the lower corridor.
constexpr const char* kDeadEnd =
    "#######\n"
    "#....##\n"
    "#.#####\n"
    "#......\n"
    "#######";

TEST_F(SkarridMove, FollowsItsWalkTurningForFreeAndAttacksWithItsLastPoint) {
    BoardGame b(kDeadEnd);
    useRecordingCombat(b.g);
    b.marine(0, {6, 3}, kWest);
    b.skarrid(0, {1, 1}, kSouth);
    moveSkarrid(b.g, 0);
    const SkarridRecord& r = b.skarridRecord(0);
    // Steps (1, 2), (2, 3), a free turn east, (3, 3), (4, 3), (5, 3): five points; one attack.
    EXPECT_EQ((Spot{r.x, r.y}), (Spot{5, 3}));
    EXPECT_EQ(r.facing, kEast);
    EXPECT_EQ(r.moved, 1);
    EXPECT_EQ(combat.punches, 1);
    EXPECT_EQ(b.at({5, 3}, kLayerOccupant), kOccupantSkarrid);
    EXPECT_EQ(b.at({1, 1}, kLayerOccupant), kOccupantNone);
    EXPECT_EQ(b.soundCount("skarridattack"), 1);
    EXPECT_EQ(combat.lastAttacker, (Spot{5, 3}));
    EXPECT_EQ(combat.lastDefender, (Spot{6, 3}));
}

constexpr const char* kCorridor = "##########\n#........#\n##########";

TEST_F(SkarridMove, AboutFaceCostsAPointAQuarterTurnIsFree) {
    for (auto [facing, cells] : {std::pair{kWest, 5}, std::pair{kNorth, 6}}) {
        BoardGame b(kCorridor);
        useRecordingCombat(b.g);
        b.marine(0, {8, 1}, kWest);
        b.set({8, 1}, kLayerOccupant, 0);  // the goal far off: the marine stands beyond the wall
        b.set({8, 1}, kLayerIndex, 0);
        b.g.s.board.marines[0].x = 20;
        b.skarrid(0, {1, 1}, facing);
        moveSkarrid(b.g, 0);
        EXPECT_EQ(b.skarridRecord(0).x, 1 + cells) << "facing " << facing;
        b.g.s.board.marines[0].onBoard = 0;
    }
}

TEST_F(SkarridMove, OpensADoorWhileThreePointsAtMostAreUsed) {
    struct Case {
        int start, doorAt;
        i16 door;  // the door afterwards
        int endX;
    };
    // The door 2 cells ahead: a step, the door opened with the second point, four more steps.
    // The door 5 cells ahead: four steps used, the Skarrid stops in front of it.
    for (Case c : {Case{1, 3, kDoorOpen, 6}, Case{1, 6, kDoorClosed, 5}}) {
        BoardGame b("############\n#..........#\n############");
        useRecordingCombat(b.g);
        b.marine(0, {10, 1}, kWest);
        b.skarrid(0, {c.start, 1}, kEast);
        b.set({c.doorAt, 1}, kLayerDoor, kDoorClosed);
        moveSkarrid(b.g, 0);
        EXPECT_EQ(b.at({c.doorAt, 1}, kLayerDoor), c.door) << "door at " << c.doorAt;
        EXPECT_EQ(b.skarridRecord(0).x, c.endX) << "door at " << c.doorAt;
        EXPECT_EQ(combat.punches, 0);
    }
}

TEST_F(SkarridMove, ShutsAnEmptyOpenDoorWithItsLastPoint) {
    BoardGame b("############\n#..........#\n############");
    useRecordingCombat(b.g);
    b.marine(0, {10, 1}, kWest);
    b.skarrid(0, {1, 1}, kEast);
    b.set({7, 1}, kLayerDoor, kDoorOpen);
    moveSkarrid(b.g, 0);
    // Five steps to (6, 1), then the open door ahead is shut instead of entered.
    EXPECT_EQ(b.skarridRecord(0).x, 6);
    EXPECT_EQ(b.at({7, 1}, kLayerDoor), kDoorClosed);
    // The mission objects that must stay reachable keep their door open.
    BoardGame kept("############\n#..........#\n############");
    kept.marine(0, {10, 1}, kWest);
    kept.skarrid(0, {1, 1}, kEast);
    kept.set({7, 1}, kLayerDoor, kDoorOpen);
    kept.set({7, 1}, kLayerObject, kObjectArchive);
    moveSkarrid(kept.g, 0);
    EXPECT_EQ(kept.at({7, 1}, kLayerDoor), kDoorOpen);
    EXPECT_EQ(kept.skarridRecord(0).x, 7);
}

struct AttackCase {
    const char* what;
    i16 outcome;
    int marineFacing;
    bool marineDies, skarridDies;
    int punches;
    int marineFacingAfter;
};

class SkarridAttack : public SkarridMove, public ::testing::WithParamInterface<AttackCase> {};

TEST_P(SkarridAttack, EachOutcome) {
    const AttackCase& c = GetParam();
    BoardGame b(kCorridor);
    useRecordingCombat(b.g);
    combat.outcome = c.outcome;
    b.marine(0, {5, 1}, c.marineFacing);
    b.skarrid(0, {4, 1}, kEast);
    runHandler(b.g, [&] { moveSkarrid(b.g, 0); });
    EXPECT_EQ(b.g.s.board.marines[0].onBoard == 0, c.marineDies) << c.what;
    EXPECT_EQ(b.g.ended, c.marineDies) << "the last marine's death ends the mission";
    EXPECT_EQ(b.skarridRecord(0).state == kSkarridFree, c.skarridDies) << c.what;
    EXPECT_EQ(combat.punches, c.punches) << c.what;
    if (!c.marineDies) {
        EXPECT_EQ(b.g.s.board.marines[0].facing, c.marineFacingAfter) << c.what;
    }
    EXPECT_EQ(b.g.s.turn.selectedMarine, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, SkarridAttack,
    ::testing::Values(
        // The Skarrid wins: the last marine dies, which ends the mission there and then.
        AttackCase{"skarrid wins", 1, kWest, true, false, 1, 0},
        // The marine wins face to face: the Skarrid dies at once.
        AttackCase{"marine wins facing it", 2, kWest, false, true, 1, kWest},
        // Struck from behind, the winner only turns round; the next blow meets it face to face.
        AttackCase{"marine wins from behind", 2, kEast, false, true, 2, kWest},
        // No decision: the Skarrid attacks again while its points last.
        AttackCase{"no decision", 0, kWest, false, false, 6, kWest}));

TEST_F(SkarridMove, AttacksTheMissionObjectInsteadOfMarines) {
    BoardGame b(kCorridor);
    b.marine(0, {2, 1}, kEast);
    b.skarrid(0, {5, 1}, kWest);
    b.set({7, 1}, kLayerObject, kObjectToxins);
    b.g.s.mission.targetObject = kObjectToxins;
    b.g.s.board.targetX = 7;
    b.g.s.board.targetY = 1;
    b.force({test::dieFace(6), test::dieFace(1), test::dieFace(1)});  // the default punch: a 6
    moveSkarrid(b.g, 0);
    // About face, a step, the blow that destroys it; then on to the target cell.
    EXPECT_EQ(b.skarridRecord(0).x, 7);
    EXPECT_EQ(b.skarridRecord(0).facing, kEast);
    EXPECT_EQ(b.at({7, 1}, kLayerObject), 0);
    EXPECT_EQ(b.g.s.mission.targetObject, 0);
    EXPECT_EQ(b.g.s.board.marines[0].onBoard, 1);
}

// Bound for the toxins up the shaft, its way blocked by a blip, a marine at its side: it turns to
// him and strikes, every time, instead of turning back and forth for free without end.
TEST_F(SkarridMove, AfterTurningToATargetBesideItTheNextPassAttacks) {
    BoardGame b(
        "#######\n"
        "###.###\n"
        "###.###\n"
        "###.###\n"
        "##..###\n"
        "#######");
    useRecordingCombat(b.g);
    b.set({3, 1}, kLayerObject, kObjectToxins);
    b.g.s.mission.targetObject = kObjectToxins;
    b.g.s.board.targetX = 3;
    b.g.s.board.targetY = 1;
    b.marine(0, {2, 4}, kNorth);
    b.blip(0, {3, 3});
    b.skarrid(0, {3, 4}, kNorth);
    moveSkarrid(b.g, 0);
    EXPECT_EQ(b.skarridRecord(0).moved, 1);
    EXPECT_EQ((Spot{b.skarridRecord(0).x, b.skarridRecord(0).y}), (Spot{3, 4}));
    EXPECT_EQ(b.skarridRecord(0).facing, kWest);
    EXPECT_GE(combat.punches, 1);
}

TEST_F(SkarridMove, EveryActionInCloseFrontalSightDrawsOverwatchFire) {
    BoardGame b(
        "################\n"
        "#..............#\n"
        "################");
    useRecordingCombat(b.g);
    b.marine(3, {14, 1}, kWest).weaponState = kWeaponOverwatch;
    b.skarrid(0, {1, 1}, kNorth);
    moveSkarrid(b.g, 0);
    // A free turn east at (1, 1), 13 cells off: no shot. Then six steps, each within 12.
    const std::vector<Spot> expected = {{2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}};
    EXPECT_EQ(combat.shotsAt, expected);
    EXPECT_EQ(b.g.s.turn.selectedMarine, 3);
    EXPECT_EQ(b.soundCount("click"), 0);
}

TEST_F(SkarridMove, AKillingShotEndsTheMoveAndAJammedGunOnlyClicks) {
    BoardGame b(
        "##########\n"
        "#........#\n"
        "##########");
    useRecordingCombat(b.g);
    combat.killAfterShots = 2;
    b.marine(0, {8, 1}, kWest).weaponState = kWeaponJammed;
    b.skarrid(0, {1, 1}, kEast);
    moveSkarrid(b.g, 0);
    EXPECT_EQ(b.soundCount("click"), 6);  // a click after each of the six steps
    EXPECT_TRUE(combat.shotsAt.empty());
    // The same corridor with the gun cleared: the second shot kills.
    BoardGame c(
        "##########\n"
        "#........#\n"
        "##########");
    c.marine(0, {8, 1}, kWest).weaponState = kWeaponOverwatch;
    c.skarrid(0, {1, 1}, kEast);
    useRecordingCombat(c.g);
    moveSkarrid(c.g, 0);
    EXPECT_EQ(combat.shotsAt.size(), 2u);
    EXPECT_EQ(c.skarridRecord(0).state, kSkarridFree);
    EXPECT_EQ(c.at({3, 1}, kLayerOccupant), kOccupantNone);
}

TEST_F(SkarridMove, HesitatesUnderAStormKinterWhenFarFromItsGoal) {
    for (auto [distance, endX] : {std::pair{6, 5}, std::pair{5, 7}}) {
        BoardGame b(
            "################\n"
            "#..............#\n"
            "################");
        useRecordingCombat(b.g);
        b.marine(0, {13, 1}, kWest).weaponState = kWeaponOverwatch;
        b.skarrid(0, {1, 1}, kEast).distance = static_cast<i16>(distance);
        moveSkarrid(b.g, 0);
        EXPECT_EQ(b.skarridRecord(0).x, endX) << "distance field " << distance;
    }
}

TEST_F(SkarridMove, AWaitingSkarridComesInOnlyWhenTheFloorBehindItsEntryIsFree) {
    constexpr const char* kEntry =
        "#######\n"
        "#.....#\n"
        "###.###\n"
        "###E###\n"
        "       ";
    for (bool crowded : {false, true}) {
        BoardGame b(kEntry);
        useRecordingCombat(b.g);
        b.marine(0, {3, 1}, kSouth);
        if (crowded) b.skarrid(1, {3, 2}, kNorth);
        b.skarrid(0, {2, 4}, kNorth);
        moveSkarrid(b.g, 0);
        const SkarridRecord& r = b.skarridRecord(0);
        EXPECT_EQ(r.moved, 1);
        if (crowded) {
            EXPECT_EQ((Spot{r.x, r.y}), (Spot{2, 4}));
            EXPECT_EQ(r.hold, 1);
        } else {
            EXPECT_EQ((Spot{r.x, r.y}), (Spot{3, 2}));  // in, and one step on to the marine
            EXPECT_EQ(combat.punches, 5);
        }
    }
}

}  // namespace
}  // namespace vaskorr

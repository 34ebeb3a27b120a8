// SPDX-License-Identifier: GPL-3.0-or-later
// The path machinery: goal choice, the greedy walk with its back-ups, the neighbour scores, the
// step test and the follower.
#include <gtest/gtest.h>

#include "scenario.h"
#include "skarrid/pathing.h"
#include "skarrid/skarrid_moves.h"

namespace vaskorr {
namespace {

using test::BoardGame;
using test::Spot;

constexpr const char* kHall =
    "###########\n"
    "#.........#\n"
    "#.........#\n"
    "#.........#\n"
    "#.........#\n"
    "#.........#\n"
    "###########";

TEST(GoalChoice, NearestMarineTiesToTheLowerIndexAndNoneIsMinusOne) {
    BoardGame b(kHall);
    EXPECT_EQ(skarridGoal(b.g, 5, 3), -1);
    EXPECT_EQ(nearestMarineToBlip(b.g, 5, 3), -1);
    b.marine(4, {1, 1}, kNorth);  // distance 6
    b.marine(2, {9, 5}, kNorth);  // distance 6 as well
    b.marine(7, {8, 5}, kNorth);  // distance 5
    EXPECT_EQ(skarridGoal(b.g, 5, 3), 7);
    b.g.s.board.marines[7].onBoard = 0;
    b.set({8, 5}, kLayerOccupant, 0);
    EXPECT_EQ(skarridGoal(b.g, 5, 3), 2);  // tie between 2 and 4
    EXPECT_EQ(nearestMarineToBlip(b.g, 5, 3), 2);
}

TEST(GoalChoice, SkarridGoForPreferredTargetsBlipsWeighEveryMarine) {
    BoardGame b(kHall);
    b.marine(0, {2, 3}, kNorth);
    b.marine(1, {9, 1}, kNorth).target = 1;
    b.skarrid(0, {3, 3}, kNorth);
    b.blip(0, {3, 4});
    EXPECT_EQ(skarridGoal(b.g, 3, 3), 1);  // a Skarrid: the preferred target, though further
    EXPECT_EQ(skarridGoal(b.g, 3, 4), 0);  // a blip: the nearest
    EXPECT_EQ(nearestMarineToBlip(b.g, 3, 3), 0);
    b.g.s.board.marines[1].onBoard = 0;  // the preferred target gone: back to the nearest
    b.set({9, 1}, kLayerOccupant, 0);
    EXPECT_EQ(skarridGoal(b.g, 3, 3), 0);
}

TEST(GoalChoice, MissionTargetCellComesFirst) {
    BoardGame b(kHall);
    b.marine(0, {2, 3}, kNorth);
    b.g.s.board.targetX = 8;
    b.g.s.board.targetY = 2;
    EXPECT_EQ(skarridGoal(b.g, 3, 3), kGoalTargetCell);
    EXPECT_EQ(nearestMarineToBlip(b.g, 3, 3), 0);
}

// A walk that runs east into a dead end first, then backs up and goes round.
constexpr const char* kDeadEnd =
    "#######\n"
    "#....##\n"
    "#.#####\n"
    "#......\n"
    "#######";

TEST(PathWalk, BacksUpOutOfADeadEndAndNumbersOnFromTheHighestStep) {
    BoardGame b(kDeadEnd);
    b.marine(0, {6, 3}, kWest);
    b.skarrid(0, {1, 1}, kSouth);
    // The walk's last choice is the goal: the marine's cell beside its last step.
    EXPECT_EQ(markSkarridPath(b.g, 0, 0), (Cell{6, 3}));
    const int expected[5][7] = {
        {-1, -1, -1, -1, -1, -1, -1}, {-1, 0, 1, 2, 3, -1, -1},     {-1, 4, -1, -1, -1, -1, -1},
        {-1, -1, 5, 6, 7, 8, -1},     {-1, -1, -1, -1, -1, -1, -1},
    };
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            EXPECT_EQ(b.at({x, y}, kLayerPath), expected[y][x]) << "cell " << x << ", " << y;
    // The follower cuts out the dead end: from the start straight to step 4.
    const PathStep first = nextSkarridStep(b.g.s, 0);
    EXPECT_EQ(first.value, 4);
    EXPECT_EQ(BoardGame::cellOf(first), (Spot{1, 2}));
    // At the last cell of the walk, beside the goal, there is no next cell.
    const PathStep last = nextStepFrom(b.g.s, 5, 3);
    EXPECT_EQ(last.value, 0);
    EXPECT_FALSE(last.cell);
}

TEST(PathWalk, AUnitOnItsGoalKeepsItsStartMark) {
    BoardGame b(kHall);
    b.skarrid(0, {4, 2}, kNorth);
    b.g.s.board.targetX = 4;
    b.g.s.board.targetY = 2;
    EXPECT_FALSE(markSkarridPath(b.g, 0, kGoalTargetCell));
    EXPECT_EQ(b.at({4, 2}, kLayerPath), 0);
    EXPECT_EQ(nextSkarridStep(b.g.s, 0).value, 0);
}

TEST(PathWalk, AWalkThatStepsOntoTheTargetCellMarksItWith99) {
    BoardGame b(kHall);
    b.skarrid(0, {1, 3}, kEast);
    b.g.s.board.targetX = 4;
    b.g.s.board.targetY = 3;
    EXPECT_EQ(markSkarridPath(b.g, 0, kGoalTargetCell), (Cell{4, 3}));
    EXPECT_EQ(b.at({2, 3}, kLayerPath), 1);
    EXPECT_EQ(b.at({3, 3}, kLayerPath), 2);
    EXPECT_EQ(b.at({4, 3}, kLayerPath), kPathGoal);
}

TEST(PathWalk, AUnitOutsideTheFloorStartsOnItsEntry) {
    BoardGame b(
        "#######\n"
        "#.....#\n"
        "#.....#\n"
        "###E###\n"
        "       ");
    b.marine(0, {3, 1}, kSouth);
    b.blip(0, {2, 4});
    markBlipPath(b.g, 0, 0);
    EXPECT_EQ(b.at({2, 4}, kLayerPath), kPathOff);
    EXPECT_EQ(b.at({3, 3}, kLayerPath), 0);
    EXPECT_EQ(b.at({3, 2}, kLayerPath), 1);
    EXPECT_EQ(findPathStart(b.g.s)->x, 3);
}

TEST(PathWalk, AWalkEndsAfter200Steps) {
    // A long snake: the goal lies beyond the end of a corridor far longer than 200 cells.
    std::string rows;
    for (int y = 0; y < 41; ++y) {
        std::string row(41, '#');
        if (y % 2 == 1)
            for (int x = 1; x < 40; ++x) row[static_cast<std::size_t>(x)] = '.';
        else if (y > 0 && y < 40)
            row[(y / 2) % 2 == 1 ? 39u : 1u] = '.';
        rows += row + "\n";
    }
    rows.pop_back();
    BoardGame b(rows);
    b.marine(0, {1, 39}, kNorth);
    b.skarrid(0, {1, 1}, kSouth);
    markSkarridPath(b.g, 0, 0);
    int highest = -1;
    for (int x = 0; x <= 40; ++x)
        for (int y = 0; y <= 40; ++y) highest = std::max<int>(highest, b.at({x, y}, kLayerPath));
    EXPECT_EQ(highest, kLastPathStep);
}

struct ScoreCase {
    int sx, sy;
    int scores[8];  // N, NE, E, SE, S, SW, W, NW
};

class NeighbourScores : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(NeighbourScores, FollowTheDirectionTable) {
    const ScoreCase& c = GetParam();
    BoardGame b(kHall);
    const Spot around[8] = {{5, 2}, {6, 2}, {6, 3}, {6, 4}, {5, 4}, {4, 4}, {4, 3}, {4, 2}};
    b.clearWalk();
    scoreNextMove(b.g, 5, 3, c.sx, c.sy);
    for (int k = 0; k < 8; ++k) EXPECT_EQ(b.at(around[k], kLayerScore), c.scores[k]) << k;
}

INSTANTIATE_TEST_SUITE_P(
    Table, NeighbourScores,
    ::testing::Values(ScoreCase{0, -1, {7, 5, 4, 3, 3, 3, 4, 5}},    // due north
                      ScoreCase{1, 0, {4, 5, 7, 5, 4, 3, 3, 3}},     // due east
                      ScoreCase{-1, 0, {4, 3, -1, 3, 4, 5, 7, 5}},   // due west: east is -1
                      ScoreCase{1, -1, {6, 7, 6, 5, 4, 3, 4, 5}},    // north-east
                      ScoreCase{-1, 1, {4, 3, 4, 5, 6, 7, 6, 5}}));  // south-west

TEST(NeighbourChoice, TiesGoToTheEarlierNeighbourAndSkarridAndOverwatchLowerTheScore) {
    BoardGame b(kHall);
    b.clearWalk();
    // Goal north-east: north and east score 6 each; north comes first... unless north-east is
    // best (7). Wall it off and north wins the tie.
    b.set({6, 2}, kLayerFloor, 0);
    PathStep step = scoreNextMove(b.g, 5, 3, 1, -1);
    EXPECT_EQ(step.value, 6);
    EXPECT_EQ(BoardGame::cellOf(step), (Spot{5, 2}));
    // A Skarrid on north: 4, so east wins.
    b.skarrid(3, {5, 2}, kNorth);
    step = scoreNextMove(b.g, 5, 3, 1, -1);
    EXPECT_EQ(step.value, 6);
    EXPECT_EQ(BoardGame::cellOf(step), (Spot{6, 3}));
    // A marine on overwatch looking north up column 6 has column 6 and the lane of column 5 in
    // its frontal zone: those cells lose OverFear, and north-west (5, out of its sight) wins.
    b.g.s.mission.overwatchFear = 3;
    b.marine(0, {6, 5}, kNorth).weaponState = kWeaponOverwatch;
    step = scoreNextMove(b.g, 5, 3, 1, -1);
    EXPECT_EQ(b.at({6, 3}, kLayerScore), 3);
    EXPECT_EQ(b.at({5, 2}, kLayerScore), 1);
    EXPECT_EQ(BoardGame::cellOf(step), (Spot{4, 2}));
}

TEST(NeighbourChoice, AGoalDueWestNeverTakesTheEastCellAndBacksUp) {
    BoardGame b(
        "#####\n"
        "#...#\n"
        "##.##\n"
        "#...#\n"
        "#####");
    b.skarrid(0, {2, 1}, kWest);
    b.set({1, 1}, kLayerFloor, 0);
    b.set({1, 1}, kLayerObject, 1);
    b.marine(0, {1, 3}, kNorth);
    // From (2, 1) the goal lies south-west; the walk goes south; from (2, 3) due west it meets the
    // marine. Take away the marine's cell: only the east cell is left, and it is never taken.
    EXPECT_EQ(scoreNextMove(b.g, 2, 3, -1, 0).value, kScoreGoal);
    b.set({1, 3}, kLayerOccupant, 0);
    b.set({1, 3}, kLayerFloor, 0);
    b.set({1, 3}, kLayerObject, 1);
    b.set({1, 3}, kLayerOccupant, kOccupantMarine);  // still the goal cell, now in a wall
    b.set({3, 3}, kLayerPath, kPathOff);
    EXPECT_EQ(scoreNextMove(b.g, 2, 3, -1, 0).value, kScoreGoal);
}

TEST(NeighbourChoice, AMarineOnTheDiagonalIsTheGoalBeforeAnyScoring) {
    BoardGame b(kHall);
    b.marine(0, {6, 4}, kNorth);
    const PathStep step = scoreNextMove(b.g, 5, 3, 1, 1);
    EXPECT_EQ(step.value, kScoreGoal);
    EXPECT_EQ(BoardGame::cellOf(step), (Spot{6, 4}));
    // ... but a diagonal step onto a marine is never free, and with a target object the marine
    // is no goal at all.
    EXPECT_EQ(pathBlocked(b.g.s, 5, 3, 6, 4), 1);
    EXPECT_EQ(pathBlocked(b.g.s, 5, 4, 6, 4), 0);
    b.g.s.mission.targetObject = kObjectToxins;
    EXPECT_NE(scoreNextMove(b.g, 5, 3, 1, 1).value, kScoreGoal);
}

struct CornerCase {
    const char* what;
    int north, east;  // what stands on the two corners of a step north-east: 0 free, else a kind
    i16 blocked;
};

class CornerRule : public ::testing::TestWithParam<CornerCase> {};

TEST_P(CornerRule, ADiagonalStepNeedsOneFreeCorner) {
    const CornerCase& c = GetParam();
    BoardGame b(kHall);
    auto put = [&](Spot s, int what) {
        if (what == 1) b.set(s, kLayerFloor, 0);           // no floor
        if (what == 2) b.set(s, kLayerDoor, kDoorClosed);  // a closed door
        if (what == 3) b.skarrid(5, s, kNorth);            // a unit
        if (what == 4) b.set(s, kLayerFire, kFireMuzzle);  // any fire
    };
    put({5, 2}, c.north);
    put({6, 3}, c.east);
    EXPECT_EQ(pathBlocked(b.g.s, 5, 3, 6, 2), c.blocked) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Corners, CornerRule,
    ::testing::Values(CornerCase{"both free", 0, 0, 0}, CornerCase{"one wall", 1, 0, 0},
                      CornerCase{"other wall", 0, 1, 0}, CornerCase{"two walls", 1, 1, 1},
                      CornerCase{"door and unit", 2, 3, 1}, CornerCase{"fire and wall", 4, 1, 1},
                      CornerCase{"unit, free", 3, 0, 0}));

TEST(StepTest, FloorFireAndTheMoverOffTheFloor) {
    BoardGame b(kHall);
    EXPECT_EQ(pathBlocked(b.g.s, 5, 3, 5, 2), 0);
    b.set({5, 2}, kLayerFire, kFireBurning2);
    EXPECT_EQ(pathBlocked(b.g.s, 5, 3, 5, 2), 1);
    EXPECT_EQ(pathBlocked(b.g.s, 5, 3, 5, 0), 0 + 1);  // a wall
    EXPECT_EQ(pathBlocked(b.g.s, 0, 0, 5, 2), 0);      // from a cell without floor: always free
}

TEST(Follower, NeverReadsOutsideTheGridAtItsEdges) {
    // A board filling the whole grid: units on its corners find their neighbours inside only.
    std::string rows;
    for (int y = 0; y <= kGridMax; ++y) rows += std::string(kGridSize, '.') + "\n";
    rows.pop_back();
    BoardGame b(rows);
    b.marine(0, {25, 25}, kNorth);
    for (Spot corner : {Spot{0, 0}, Spot{50, 0}, Spot{0, 50}, Spot{50, 50}}) {
        b.skarrid(0, corner, kNorth);
        markSkarridPath(b.g, 0, 0);
        const PathStep step = nextSkarridStep(b.g.s, 0);
        EXPECT_GT(step.value, 0);
        EXPECT_EQ(std::abs(BoardGame::cellOf(step).x - corner.x), 1);
        EXPECT_EQ(std::abs(BoardGame::cellOf(step).y - corner.y), 1);
        b.set(corner, kLayerOccupant, 0);
        b.set(corner, kLayerIndex, 0);
    }
    b.g.s.board.skarrids[0].state = 0;
}

}  // namespace
}  // namespace vaskorr

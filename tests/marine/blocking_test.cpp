// SPDX-License-Identifier: GPL-3.0-or-later
// The blocking test that every mover shares: units, floor, doors, fire, the diagonal rule and the
// exit squares.
#include <gtest/gtest.h>

#include "scenario.h"

namespace vaskorr {
namespace {

using namespace test;

struct BlockCase {
    const char* what;
    std::string board;  // driver lines laid on the open room, marine 0 on (10, 10)
    int toX, toY;
    int result;
};

TEST(Blocking, MoveBlockedAnswersForEveryKindOfObstacle) {
    const BlockCase cases[] = {
        {"open floor", "", 10, 9, 0},
        {"a marine", marineAt(1, 10, 9), 10, 9, 1},
        {"a Skarrid", alienAt("skarrid", 0, 10, 9), 10, 9, 1},
        {"remains", setCell(10, 9, kLayerOccupant, kOccupantRemains), 10, 9, 1},
        {"a wall", wallAt(10, 9), 10, 9, 1},
        {"a closed door", doorAt(10, 9, kDoorClosed), 10, 9, 1},
        {"an open door", doorAt(10, 9, kDoorOpen), 10, 9, 0},
        {"a destroyed door", doorAt(10, 9, kDoorDestroyed), 10, 9, 0},
        // The diagonal north-east from (10, 10) needs (10, 9); (11, 10) alone never refuses it.
        {"diagonal, wall in the mover's column", wallAt(10, 9), 11, 9, 1},
        {"diagonal, wall in the mover's row", wallAt(11, 10), 11, 9, 0},
        {"diagonal, both side cells walled", wallAt(10, 9) + wallAt(11, 10), 11, 9, 2},
        {"diagonal, a closed door beside", doorAt(10, 9, kDoorClosed), 11, 9, 1},
        // Fire: a mover may enter a cell burning with its own cell's value only.
        {"into fire from a cold cell", fireAt(10, 9, 2), 10, 9, 1},
        {"same fire on both cells", fireAt(10, 10, 2) + fireAt(10, 9, 2), 10, 9, 0},
        {"different fire values", fireAt(10, 10, 2) + fireAt(10, 9, 1), 10, 9, 1},
        {"out of fire onto a cold cell", fireAt(10, 10, 1), 10, 9, 0},
        {"diagonal past a fire beside", fireAt(10, 9, 2), 11, 9, 1},
        {"diagonal past the same fire", fireAt(10, 10, 2) + fireAt(10, 9, 2) + fireAt(11, 9, 2), 11,
         9, 0},
        // An exit square has no floor, yet it is open to a marine in its own phase.
        {"an exit", setCell(10, 9, kLayerFloor, 0) + setCell(10, 9, kLayerMarker, kMarkerExit), 10,
         9, 0},
        {"an exit outside the marine phase",
         setCell(10, 9, kLayerFloor, 0) + setCell(10, 9, kLayerMarker, kMarkerExit) +
             "set MarinePhase 0\n",
         10, 9, 1},
        {"an exit with a unit on it",
         setCell(10, 9, kLayerFloor, 0) + setCell(10, 9, kLayerMarker, kMarkerExit) +
             alienAt("blip", 0, 10, 9),
         10, 9, 1},
        {"from a cell without floor", setCell(10, 10, kLayerFloor, 0) + wallAt(10, 9), 10, 9, 0},
    };
    TempDir dir;
    for (const BlockCase& c : cases) {
        auto run = runScript(openBoard(dir) + marineAt(0, 10, 10) + "set MarinePhase 1\n" +
                             c.board + "call Move_Blocked 10 10 " + std::to_string(c.toX) + " " +
                             std::to_string(c.toY) + "\n");
        ASSERT_EQ(run.status, 0) << c.what << ": " << run.errors;
        EXPECT_EQ(run.output.at(0)["result"], c.result) << c.what;
    }
}

TEST(Blocking, TheDiagonalArrowFollowsTheRule) {
    TempDir dir;
    const std::string board = openBoard(dir) + marineAt(0, 10, 10);
    runAndExpect(board + wallAt(10, 9) + marinePhase(0) + "arrow 4\n",
                 {{"/marines/0/x", 10}, {"/marines/0/y", 10}, {"/marines/0/AP", 4}},
                 "wall at (10, 9)");
    runAndExpect(board + wallAt(11, 10) + marinePhase(0) + "arrow 4\n",
                 {{"/marines/0/x", 11}, {"/marines/0/y", 9}, {"/marines/0/AP", 3}},
                 "wall at (11, 10)");
}

TEST(Blocking, TheFrontCellIsTheOneTheFacingPointsAt) {
    const int cases[][4] = {
        // x or y, facing, frontX, frontY
        {10, kNorth, 10, 9}, {10, kEast, 11, 10}, {10, kSouth, 10, 11},
        {10, kWest, 9, 10},  {0, kWest, -1, 0},
    };
    for (const auto& c : cases) {
        auto run = runScript("call Check_FSX " + std::to_string(c[0]) + " " + std::to_string(c[1]) +
                             "\ncall Check_FSY " + std::to_string(c[0]) + " " +
                             std::to_string(c[1]) + "\n");
        ASSERT_EQ(run.status, 0) << run.errors;
        EXPECT_EQ(run.output.at(0)["result"], c[2]) << c[0] << " facing " << c[1];
        EXPECT_EQ(run.output.at(1)["result"], c[3]) << c[0] << " facing " << c[1];
    }
}

}  // namespace
}  // namespace vaskorr

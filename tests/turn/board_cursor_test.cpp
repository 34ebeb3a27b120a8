// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard's board cursor: which cells a left click would take now, and how the cursor steps
// through them.
#include <gtest/gtest.h>

#include "board/targets.h"
#include "scenario.h"
#include "turn/board_cursor.h"

namespace vaskorr {
namespace {

using namespace test;

TEST(BoardCursor, StepsRoundTheCellsBothWays) {
    const std::vector<Cell> cells = {{2, 1}, {5, 1}, {3, 4}};
    struct Case {
        std::optional<Cell> from;
        bool backwards;
        Cell to;
    };
    const Case cases[] = {
        {std::nullopt, false, {2, 1}},  // no cursor yet: the first
        {std::nullopt, true, {3, 4}},   // or, backwards, the last
        {Cell{2, 1}, false, {5, 1}},
        {Cell{3, 4}, false, {2, 1}},  // round from the last to the first
        {Cell{2, 1}, true, {3, 4}},   // and back from the first to the last
        {Cell{9, 9}, false, {2, 1}},  // a cell no longer among them starts again
    };
    for (const Case& c : cases) EXPECT_EQ(stepCursor(cells, c.from, c.backwards), c.to);
}

TEST(BoardCursor, OffersWhatAClickWouldTake) {
    GameState s = floorDeck();
    EXPECT_TRUE(cursorCells(s).empty()) << "nothing waits for a choice";

    // Several targets ringed: the rings, row by row.
    placeMarine(s, 0, {5, 8}, kNorth);
    s.turn.selectedMarine = 0;
    s.turn.targeting = kPickingTarget;
    ringTarget(s, 6, 3);
    ringTarget(s, 4, 3);
    ringTarget(s, 5, 2);
    EXPECT_EQ(cursorCells(s), (std::vector<Cell>{{5, 2}, {4, 3}, {6, 3}}));
    s.turn.targeting = kPickingOverkill;  // the overkill pick takes the same rings
    EXPECT_EQ(cursorCells(s).size(), 3u);

    // The squads being placed: the open start squares, not the one a marine stands on.
    GameState placing = floorDeck();
    placing.turn.placingMarines = true;
    for (int x = 2; x <= 4; ++x) placing.board.map.set(x, 6, kLayerMarker, kMarkerStartSquad1);
    placeMarine(placing, 0, {2, 6}, kNorth);
    placing.turn.selectedMarine = 0;
    EXPECT_EQ(cursorCells(placing), (std::vector<Cell>{{3, 6}, {4, 6}}));
}

}  // namespace
}  // namespace vaskorr

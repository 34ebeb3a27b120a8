// SPDX-License-Identifier: GPL-3.0-or-later
// Routes on the board as the checker sees them: the floor a marine can walk from the start
// squares (orthogonal steps, doors opened on the way, control-computer and air-pump cells never
// entered), the steps it takes to get somewhere, and the straight lines a marine looks along.
#pragma once

#include <vector>

#include "map_check_board.h"

namespace vaskorr::mapcheck {

class Reach {
  public:
    // Walks from every start square (marker 10 or 11) at once.
    explicit Reach(const Board& board);
    // Walks from the given cells (those a marine can stand on).
    Reach(const Board& board, const std::vector<Cell>& from);

    // Whether any walk started at all.
    bool hasStart() const { return hasStart_; }
    // Whether a marine can stand on `c`, having walked there from a start square.
    bool reached(Cell c) const { return steps(c) >= 0; }
    // Whether a marine can stand beside `c` (orthogonally), having walked there.
    bool reachedBeside(Cell c) const;
    // Steps from the nearest start square, each closed door on the way counted twice (opening it
    // costs as much as a step); -1 when the cell cannot be reached.
    int steps(Cell c) const;
    // The fewest steps from the start squares onto `c` itself from a floor neighbour; -1 if none.
    int stepsOnto(Cell c) const;

  private:
    std::vector<int> steps_;
    bool hasStart_ = false;
};

// Whether a marine standing on reached floor sees `target` straight ahead: along a row or a
// column, at most `range` cells away, every cell between them floor without a closed door.
// It stands in for "in the frontal zone of a reachable cell": a marine facing the target from
// such a cell always has it in its forward line.
bool seenFromReach(const Board& board, const Reach& reach, Cell target, int range = 12);

// The control-computer and air-pump cells met within `maxSteps` orthogonal steps over floor from
// `from` (step 0), where an arriving blip's walk would stall.
std::vector<Cell> fixturesNear(const Board& board, Cell from, int maxSteps);

}  // namespace vaskorr::mapcheck

// SPDX-License-Identifier: GPL-3.0-or-later
// What every mover shares: the blocking test of a step, the cell in front of a unit, and a
// marine's step across the board.
#pragma once

#include "state/game.h"

namespace vaskorr {

// 0 when a unit on (fromX, fromY) may step to (toX, toY); 1 or 2 when it may not (2: a diagonal
// step with both side cells impassable). Used by the marines and by the Skarrid and blip movers.
i16 stepBlocked(const GameState& s, int fromX, int fromY, int toX, int toY);

// The column and the row of the cell in front of a unit on (x, y) with `facing`. The cell may lie
// beyond the board; the cell accessors read it as empty.
i16 frontX(int x, int facing);
i16 frontY(int y, int facing);

// Moves the marine standing on (fromX, fromY) to (toX, toY) on the board (its occupant marks, and
// the data unit it carries) and slides its sprite between the two cells. The marine's record keeps
// its cell: the caller stores the new one.
void animateMarineMove(Game& g, int fromX, int fromY, int toX, int toY);

}  // namespace vaskorr

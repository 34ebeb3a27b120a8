// SPDX-License-Identifier: GPL-3.0-or-later
// The board cursor: playing from the keyboard alone. Wherever the next left click on the board
// would choose among cells (a start square while the squads are placed, one of several ringed
// targets, an overkill pick, the next square of a flame chain), the window steps a cursor through
// those cells and a key clicks the one under it.
#pragma once

#include <optional>
#include <vector>

#include "state/game.h"

namespace vaskorr {

// The cells a left click would take now, row by row from the north-west; empty when the board
// waits for no choice.
std::vector<Cell> cursorCells(const GameState& s);

// The cell after (or, with `backwards`, before) `from` among `cells`, going round; the first (last)
// when `from` is not among them. `cells` must not be empty.
Cell stepCursor(const std::vector<Cell>& cells, const std::optional<Cell>& from, bool backwards);

}  // namespace vaskorr

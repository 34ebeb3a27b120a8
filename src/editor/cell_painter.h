// SPDX-License-Identifier: GPL-3.0-or-later
// One map cell as the editor shows it: the game's own pictures of the cell, then the marks the
// editor adds for what the game does not draw (the start squares of both squads, placed blips).
// The board and the list of cell kinds draw with it alike.
#pragma once

#include <QRect>

#include "edit_tools.h"

class QPainter;

namespace vaskorr {
struct GameState;
}

namespace vaskorr::editor {

void paintMapCell(QPainter& painter, const GameState& s, CellPos c, const QRect& r);

}  // namespace vaskorr::editor

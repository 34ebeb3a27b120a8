// SPDX-License-Identifier: GPL-3.0-or-later
// The scanner's picture: the whole map at a glance, a few scanner units a cell. Drawn from the
// game state alone, so the widget and the tests paint the same picture.
#pragma once

#include <QColor>

#include "board/scanner.h"

class QPainter;

namespace vaskorr {
struct GameState;
}

namespace vaskorr::ui {

namespace scanner_colours {
inline const QColor kBackground(0, 0, 0);
inline const QColor kViewBox(0, 90, 0);
inline const QColor kFloor(80, 80, 80);
inline const QColor kExit(160, 0, 0);
inline const QColor kEntry(0, 160, 0);
inline const QColor kMarine(240, 0, 0);
inline const QColor kSkarrid(240, 0, 240);
inline const QColor kBlip(0, 240, 0);
inline const QColor kClosedDoor(0, 0, 180);
inline const QColor kFire(255, 128, 0);
}  // namespace scanner_colours

using vaskorr::scannerScale;

// The side on which an entry point or exit has its floor: 0 north, 1 east, 2 south, 3 west.
int entryDirection(const GameState& s, int x, int y);

// Clears and draws the whole scanner: the view box, then every cell of the grid.
void paintScanner(QPainter& painter, const GameState& s, int width);

}  // namespace vaskorr::ui

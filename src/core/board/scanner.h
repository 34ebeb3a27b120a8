// SPDX-License-Identifier: GPL-3.0-or-later
// The scanner beside the board: the whole map at a glance. Its picture is the window's to draw;
// its size in scanner units and what a click on it does are the game's.
#pragma once

#include "state/game.h"

namespace vaskorr {

// The scanner is this many scanner units wide and high.
inline constexpr int kScannerUnits = 160;

// Scanner units a cell for a scanner `width` units wide: the used area and a margin fit it. 1
// before a map is open.
int scannerScale(const GameState& s, int width);

// A mouse release on the scanner at scanner units (x, y): the left button centres the board on the
// cell there (even outside the used area); the right button asks for the scanner to be redrawn
// (the window moves it to its other place). Other buttons do nothing.
void clickScanner(Game& g, int button, int x, int y);

}  // namespace vaskorr

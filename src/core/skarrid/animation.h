// SPDX-License-Identifier: GPL-3.0-or-later
// The sprite animations of the Skarrid side. They only repaint and pause; the board's layers are
// changed by the caller (the move clears the old cell, as the rules expect of it).
#pragma once

#include "state/game.h"

namespace vaskorr {

// Clears the occupant layers of (fromX, fromY), then slides the Skarrid's sprite to (toX, toY) in
// 4-pixel frames.
void animateSkarridMove(Game& g, int fromX, int fromY, int toX, int toY);

// The lunge of an attack from (x, y) at (tx, ty): four frames out and four back.
void animateSkarridAttack(Game& g, int x, int y, int tx, int ty);

// Clears the occupant layers of (fromX, fromY), then slides the blip sprite in 8-pixel frames.
void animateBlipMove(Game& g, int fromX, int fromY, int toX, int toY);

// Recentres the view on a unit outside the columns CenterX - 16..CenterX + 16 or the rows
// CenterY - 9..CenterY + 9, and redraws the board.
void keepSkarridInView(Game& g, int skarrid);
void keepBlipInView(Game& g, int blip);

}  // namespace vaskorr

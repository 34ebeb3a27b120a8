// SPDX-License-Identifier: GPL-3.0-or-later
// Clicks on the board: placing the squads, selecting a marine, stepping and turning towards the
// click, and (with ranged fire) choosing targets.
#pragma once

#include "state/game.h"

namespace vaskorr {

// A click on map cell (x, y) with `button` and `shift` (the mouse-up that ends no drag).
void clickBoard(Game& g, int button, int shift, int x, int y);

// Right-click turning of the selected marine towards the cell (x, y): a quarter turn towards a
// click in line across its facing, about face for a click in line along it.
void turnTowardsClick(Game& g, int x, int y);

}  // namespace vaskorr

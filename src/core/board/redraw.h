// SPDX-License-Identifier: GPL-3.0-or-later
// The neighbourhood redraws of the marine actions. The window paints; the rules only say which
// cells changed (drawTile, turn/view.h, redraws one).
#pragma once

#include "state/game.h"

namespace vaskorr {

// Redraws the nine tiles of the 3 x 3 block centred on (x, y), then the markers of the eight
// cells around it.
void redrawAround(Game& g, int x, int y);

// Redraws the overlay markers of the nine cells of the 3 x 3 block centred on (x, y).
void redrawMarkersAround(Game& g, int x, int y);

}  // namespace vaskorr

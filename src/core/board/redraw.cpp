// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/redraw.h"

#include "board/view.h"

namespace vaskorr {

// The markers of a cell (rings, the selection) are painted with the cell, so redrawing them is
// drawing the tile again.

void redrawAround(Game& g, int x, int y) {
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) drawTile(g, x + dx, y + dy);
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (dx != 0 || dy != 0) drawTile(g, x + dx, y + dy);
}

void redrawMarkersAround(Game& g, int x, int y) {
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) drawTile(g, x + dx, y + dy);
}

}  // namespace vaskorr

// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing_state.h"

namespace vaskorr::editor {

// Only the grid, the used-area bounds and the view centre are written. Every other field of s
// stays as it was.
void showMap(GameState& s, const MapImage& map, int centreX, int centreY) {
    s.board.map = map.grid;
    s.board.minX = map.minX;
    s.board.maxX = map.maxX;
    s.board.minY = map.minY;
    s.board.maxY = map.maxY;
    s.view.centerX = static_cast<i16>(centreX);
    s.view.centerY = static_cast<i16>(centreY);
}

}  // namespace vaskorr::editor

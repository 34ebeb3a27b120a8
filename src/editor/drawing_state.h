// SPDX-License-Identifier: GPL-3.0-or-later
// The game state the core's cell pictures and the scanner read, holding nothing but the map being
// edited: the editor shows the board as the game draws it before any unit is dealt.
#pragma once

#include "state/game_state.h"
#include "state/map_file.h"

namespace vaskorr::editor {

// Puts the map's grid and used area into `s`, and centres its view on (centreX, centreY).
void showMap(GameState& s, const MapImage& map, int centreX, int centreY);

}  // namespace vaskorr::editor

// SPDX-License-Identifier: GPL-3.0-or-later
// What the window's tips say: each command button's action, its cost and its key, and why the
// fire button is off; each board cell's contents.
#pragma once

#include <string>

#include "state/game.h"
#include "state/panel.h"

namespace vaskorr {

// "Storm Kinter: fire at a target in sight. 1 point. Key B." and, while the fire button is off,
// the reason.
std::string buttonTip(const Game& g, Button b);

// What the player sees on cell (x, y): the unit and its state, the door, the object, an entry
// or an exit, remains, fire and the turns it has left. Empty for a cell with nothing to tell.
std::string cellTip(const GameState& s, int x, int y);

}  // namespace vaskorr

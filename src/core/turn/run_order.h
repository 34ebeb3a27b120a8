// SPDX-License-Identifier: GPL-3.0-or-later
// The one way the player's orders enter the game, from the window and from the driver alike.
#pragma once

#include <functional>

#include "state/game.h"

namespace vaskorr {

// Runs one order (a click, a key, a menu command, a script's command) to its end, as runHandler
// does, and tells the log when it moved the objective on.
void runOrder(Game& g, const std::function<void()>& order);

}  // namespace vaskorr

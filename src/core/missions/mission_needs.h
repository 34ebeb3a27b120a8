// SPDX-License-Identifier: GPL-3.0-or-later
// What a mission's rules need the map to hold (an exit to escape by, the console, the pods...).
// An edited map may lack them: the player is told once, when the map opens, and the mission plays
// on as far as it can.
#pragma once

#include <string>
#include <vector>

#include "state/game.h"

namespace vaskorr {

inline constexpr const char* kMapNeedsTitle = "Vaskorr";

// One sentence per feature the loaded mission needs and its map lacks; empty when all is there.
// Read on the map as it was opened, before the setup deploys the squads.
std::vector<std::string> missingFeatures(const GameState& s);

// Tells the player, in one message box, what the map lacks.
void reportMissingFeatures(Game& g);

}  // namespace vaskorr

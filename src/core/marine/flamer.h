// SPDX-License-Identifier: GPL-3.0-or-later
// The heavy flamer's chain of fire: cells chosen one after another on the board, each one a shot
// of fuel, confirmed with the fire button.
#pragma once

#include "state/game.h"

namespace vaskorr {

// Starts laying a chain (Targeting 3). Nothing is spent yet.
void startFlameChain(Game& g);

// Whether the chain of the marine on `viewer` may take cell (x, y) next.
bool chainTakes(const GameState& s, Cell viewer, int x, int y);

// The board click on cell `target` while the chain is laid: adds the cell when the rules allow,
// burns a Skarrid in it at once, and confirms the chain when the load runs out.
void flamerChainClick(Game& g, Cell target);

}  // namespace vaskorr

// Action points and command points.
#pragma once

#include "state/game.h"

namespace vaskorr {

// Spends `cost` AP of the selected marine, the shortfall from the command points; 0 only
// refreshes the point labels.
void ChangeAP(Game& g, int cost);

// Spends `cost` command points; 0 only refreshes the label.
void ChangeCP(Game& g, int cost);

// True when the selected marine's AP and the command points together cover `cost`.
bool canAfford(const GameState& s, int cost);

}  // namespace vaskorr

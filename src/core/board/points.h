// SPDX-License-Identifier: GPL-3.0-or-later
// Action points and command points.
#pragma once

#include <string>

#include "state/game.h"

namespace vaskorr {

// Spends `cost` AP of the selected marine, the shortfall from the command points; 0 only
// refreshes the point labels.
void spendActionPoints(Game& g, int cost);

// Spends `cost` command points; 0 only refreshes the label.
void spendCommandPoints(Game& g, int cost);

// True when the selected marine's AP and the command points together cover `cost`.
bool canAfford(const GameState& s, int cost);

// The one character a point label shows for `points`: the character whose code is 48 + points,
// so the digit for 0..9.
std::string pointCharacter(int points);

}  // namespace vaskorr

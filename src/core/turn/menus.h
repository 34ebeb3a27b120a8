// SPDX-License-Identifier: GPL-3.0-or-later
// The Options menu: the player's choice of how many reinforcements arrive.
#pragma once

#include "state/game.h"

namespace vaskorr {

// Blips Per Turn: "&Normal", "x2", "x3", "x4". Each sets BlipsPerTurnModifier; exactly the
// chosen item is checked afterwards.
void chooseNormalBlips(Game& g);
void chooseDoubleBlips(Game& g);
void chooseTripleBlips(Game& g);
void chooseQuadrupleBlips(Game& g);

// Whether the Blips Per Turn item for `modifier` (1..4) shows its check mark.
bool blipsPerTurnChecked(const GameState& s, int modifier);

}  // namespace vaskorr

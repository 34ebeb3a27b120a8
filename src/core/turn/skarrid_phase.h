// SPDX-License-Identifier: GPL-3.0-or-later
// The Skarrid phase's own bookkeeping: blip delays, the reveal-and-move passes that let the
// Skarrid act nearest to the marines first, and the blips' moves.
#pragma once

#include "state/game.h"

namespace vaskorr {

// Units are ranked by their distance to their goal; those farther away than this do not act.
inline constexpr int kFarthestActingDistance = 100;

// Blips start the phase unmoved; their delays count down, and a delay that runs out ends the hold.
void countDownBlipDelays(GameState& s);

// Reveals the blips that marines are close to or will see, and moves the Skarrid in order of
// distance; repeats while the look-ahead keeps revealing blips (the Skarrid move at least once).
void revealAndMovePasses(Game& g);

// Moves the blips still on the board, nearest to their goal first.
void moveBlipsInOrder(Game& g);

}  // namespace vaskorr

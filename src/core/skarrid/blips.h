// SPDX-License-Identifier: GPL-3.0-or-later
// Blips: radar contacts that arrive at entry points, close in, and turn into Skarrid.
#pragma once

#include "state/game.h"

namespace vaskorr {

// Registers the blips that a freshly opened map places (occupant kind 3) in blip records, each
// cell then naming its record. Beyond 27 the extra cells are cleared.
void registerMapBlips(Game& g);

// Brings `count` blips in at the entry points; below 1, the reinforcements of this turn.
void bringInBlips(Game& g, int count);

// Reveals blip `index` now when its coming moves would bring it into a marine's sight.
void revealIfPathSeen(Game& g, int index);

// The move of blip `index` in the Skarrid phase.
void moveBlip(Game& g, int index);

}  // namespace vaskorr

// SPDX-License-Identifier: GPL-3.0-or-later
// The reveal of a blip: it turns into its Skarrid where it stands, or vanishes when it was a
// false contact.
#pragma once

#include "state/game.h"

namespace vaskorr {

// The lowest index of a free Skarrid record; kSkarridCount (32) when all are taken.
int firstFreeSkarrid(const GameState& s);

// Reveals blip `index`: it becomes its Skarrid, or vanishes when it was a false contact.
void revealBlip(Game& g, int index);

}  // namespace vaskorr

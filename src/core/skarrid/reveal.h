// The reveal of a blip: it turns into its Skarrid where it stands, or vanishes when it was a
// false contact. revealBlip itself is declared with the other blip rules in skarrid/blips.h.
#pragma once

#include "skarrid/blips.h"
#include "state/game.h"

namespace vaskorr {

// The lowest index of a free Skarrid record; kSkarridCount (32) when all are taken.
int firstFreeSkarrid(const GameState& s);

}  // namespace vaskorr

// The reveal of a blip: it turns into its Skarrid where it stands, or vanishes when it was a
// false contact. revealBlip itself is declared with the other blip rules in skarrid/blips.h.
#pragma once

#include "skarrid/blips.h"
#include "state/game.h"

namespace vaskorr {

// The lowest index of a free Skarrid record, or -1 when all 32 are taken. Counts with the shared
// loop counter `i` and leaves it at the index found (32 when none).
int firstFreeSkarrid(GameState& s);

}  // namespace vaskorr

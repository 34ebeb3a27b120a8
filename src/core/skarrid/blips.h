// Blips: radar contacts that arrive at entry points, close in, and turn into Skarrid.
#pragma once

#include "state/game.h"

namespace vaskorr {

// Registers the blips and entry points that a freshly opened map holds.
void CheckMapForBlips(Game& g);

}  // namespace vaskorr

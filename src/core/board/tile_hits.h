// SPDX-License-Identifier: GPL-3.0-or-later
// What one hit of a gun does to the cell it lands on: a Skarrid dies, a closed door is blown
// open, the damping controls and the cryogenic pods take damage. Both sides' shots end here.
#pragma once

#include "state/game.h"

namespace vaskorr {

inline constexpr const char* kDampingHitText = "Damping controls hit!";

// The hit counter (index into podHits) of a cryogenic pod quarter; -1 for any other object.
int podCounter(int object);

// One hit on cell `target`, counted in the statistics whatever it strikes.
void hitCell(Game& g, Cell target);

}  // namespace vaskorr

// SPDX-License-Identifier: GPL-3.0-or-later
// Overwatch: a marine with a storm kinter or an assault cannon watching its frontal zone.
#pragma once

#include "state/game.h"

namespace vaskorr {

inline constexpr const char* kOverwatchBrokenText = "Overwatch broken";

// Ends the overwatch of marine `index`, if it is on overwatch: any other action of the marine
// does. Does nothing for a marine without a storm kinter or an assault cannon.
void breakOverwatch(Game& g, int index);

}  // namespace vaskorr

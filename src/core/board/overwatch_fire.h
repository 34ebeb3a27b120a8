// SPDX-License-Identifier: GPL-3.0-or-later
// Overwatch fire: marines on overwatch shoot at a Skarrid that acts in their close frontal zone
// during the Skarrid phase.
#pragma once

#include "state/game.h"

namespace vaskorr {

// The shot of marine `marine`, on overwatch, at Skarrid `skarrid` as it acts: the gun's sound and
// flash, then its dice. Which marines fire, and in which order, is the Skarrid mover's
// overwatchFireAt.
void overwatchShot(Game& g, int marine, int skarrid);

}  // namespace vaskorr

// SPDX-License-Identifier: GPL-3.0-or-later
// The short pauses of animations.
#pragma once

#include "state/game.h"

namespace vaskorr {

// Pauses for `seconds`, rounded to whole milliseconds (halves to even).
void pause(Game& g, double seconds);

}  // namespace vaskorr

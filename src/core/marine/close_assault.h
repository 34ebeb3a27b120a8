// SPDX-License-Identifier: GPL-3.0-or-later
// Close assault: the marine's own attack on the Skarrid or the closed door in front; the blow
// itself is rolled by board/close_combat.h.
#pragma once

#include "board/close_combat.h"
#include "state/game.h"

namespace vaskorr {

// The Assault button: the selected marine strikes the cell in front, for 1 AP whatever comes.
void assaultInFront(Game& g);

}  // namespace vaskorr

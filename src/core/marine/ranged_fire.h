// SPDX-License-Identifier: GPL-3.0-or-later
// Ranged fire in the marine phase: the fire button, move-and-fire, the target scan with its
// rings, and the board clicks that pick a target or place an overkill hit.
#pragma once

#include "state/game.h"

namespace vaskorr {

inline constexpr const char* kNotOverkillText = "Not a valid Overkill location";

// The fire button: confirms a flame chain being laid, starts one for a heavy flamer, or scans for
// targets and fires a gun. Also the move-and-fire shot after a move.
void fireOrder(Game& g);

// Arms move-and-fire: the marine's next step or turn ends with a free shot.
void armMoveAndFire(Game& g);

// Scans the frontal zone of the selected marine: fires at a lone target, rings several for the
// player to pick, and spends nothing when there is none.
void fireAtFrontalZone(Game& g);

// The board click on `target` while several targets are ringed (Targeting 1): fires at a target
// in sight, cancels on a cell that holds none.
void pickTargetClick(Game& g, Cell target);

// The board click on `target` placing an overkill hit (Targeting 2).
void pickOverkillClick(Game& g, Cell target);

}  // namespace vaskorr

// SPDX-License-Identifier: GPL-3.0-or-later
// The board clicks of the placement stage: the player arranges the squads before the first turn.
#pragma once

#include "state/game.h"

namespace vaskorr {

inline constexpr const char* kSwapTitle = "Vaskorr";
inline constexpr const char* kSwapFlamerQuestion =
    "Do you wish to swap the Heavy Flamer for an Assault Cannon?";
inline constexpr const char* kSwapCannonQuestion =
    "Do you wish to swap the Assault Cannon for a Heavy Flamer?";

// A left click on (x, y) while the squads are placed, `shift` the shift state (1 Shift, 2 Ctrl):
// moves the selected marine to an empty cell of its own deployment area, exchanges it with
// another marine (Shift), offers a marine's heavy-weapon swap (Ctrl), or selects a marine.
// Nothing costs points.
void placementLeftClick(Game& g, int shift, int x, int y);

}  // namespace vaskorr

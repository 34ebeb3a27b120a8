// SPDX-License-Identifier: GPL-3.0-or-later
// What the board shades over its cells to help the player: while a marine is selected, the cells
// he sees and the cells his weapon can hit (by the same sight grades the rules use); while the
// squads are placed, the start squares the selected marine may take.
#pragma once

#include "state/game_state.h"

namespace vaskorr {

enum class ZoneShade {
    None,    // out of the marine's sight
    Seen,    // he sees it, his weapon does not reach it
    InFire,  // his weapon can hit it: the frontal zone for a gun, the close frontal zone for a flamer
};

// The shade of cell (x, y) for the selected marine on the board; None without one.
ZoneShade zoneShade(const GameState& s, int x, int y);

// Whether the selected marine may be put on cell (x, y) while the squads are placed, and if not,
// why: no unit of any kind is displaced; the cell is floor without a closed door; it lies in the
// marine's own start area unless the mission lets the squads deploy anywhere.
enum class Placement { Open, Taken, NotFloor, OtherArea };
Placement placementOn(const GameState& s, int x, int y);

// A square the selected marine may be placed on now (shaded during placement).
bool openStartSquare(const GameState& s, int x, int y);

}  // namespace vaskorr

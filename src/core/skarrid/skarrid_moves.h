// SPDX-License-Identifier: GPL-3.0-or-later
// Skarrid movement: the goal a unit heads for and the whole move of one Skarrid in its phase.
#pragma once

#include "state/game.h"

namespace vaskorr {

// skarridGoal answers this when the unit's goal is the mission target cell
// (targetX, targetY) rather than a marine.
inline constexpr int kGoalTargetCell = -2;

// The marine a unit at (x, y) heads for: preferred targets first, then the nearest marine on the
// board (ties to the lower index); kGoalTargetCell when the mission target is the goal; -1 when no
// marine is on the board.
int skarridGoal(Game& g, int x, int y);

// The nearest marine on the board to (x, y), ties to the lower index; -1 when there is none.
int nearestMarineToBlip(Game& g, int x, int y);

// The whole action of Skarrid `index` in the Skarrid phase.
void moveSkarrid(Game& g, int index);

}  // namespace vaskorr

// SPDX-License-Identifier: GPL-3.0-or-later
// What a gun may be aimed at, and the rings that mark the targets on the board.
#pragma once

#include "state/game.h"

namespace vaskorr {

// Fire-layer value of a cell ringed as a target.
inline constexpr i16 kFireRing = 10;

// The mission object on (x, y) inside the used area; 0 for none (or a wall style).
i16 objectOn(const GameState& s, int x, int y);

// A target the fire button's scan counts: a living Skarrid, a closed door, or this mission's
// objects to shoot (the damping controls of TORVAK 5, the pods of VALDREN 5).
bool isScanTarget(const GameState& s, int x, int y);

// A cell the player's pick among several targets accepts: a Skarrid, a closed door, the damping
// controls or a pod, whatever the mission.
bool isPickTarget(const GameState& s, int x, int y);

// A cell an overkill hit may go to: the damping controls, a Skarrid or a closed door.
bool isOverkillCandidate(const GameState& s, int x, int y);

// True when the marine on `viewer` has (x, y) in its frontal zone, at any distance.
bool inFrontalZone(const GameState& s, Cell viewer, int x, int y);

// The same for the selected marine; false when no marine is selected.
bool inSelectedFrontalZone(const GameState& s, int x, int y);

// Rings cell (x, y) as a target.
void ringTarget(GameState& s, int x, int y);

// Takes every ring off the used area and redraws the board.
void clearTargetCircles(Game& g);

}  // namespace vaskorr

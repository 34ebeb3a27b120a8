// SPDX-License-Identifier: GPL-3.0-or-later
// Deaths and destroyed objects: what both sides reach when a unit dies or a mission object is
// wrecked. The shots, the blows and the flames of either side end here; nothing in this file
// depends on how the blow was struck.
#pragma once

#include "state/game.h"

namespace vaskorr {

inline constexpr const char* kDeadSkarridCue = "\\sound\\deadskarrid.wav";
inline constexpr const char* kDeadMarineCue = "\\sound\\deadmarine.wav";
inline constexpr const char* kDoorHitCue = "\\sound\\doorhit.wav";
inline constexpr const char* kMokDestroyedText = "MOK is destroyed!";
inline constexpr const char* kKillLabelPrefix = "TOTAL KILLS: ";

// Draws remains on cell (x, y) (occupant kind 9); the caller clears them after its pause.
void splatter(Game& g, int x, int y);

// Removes Skarrid `index` from the board and credits the kill to the selected marine.
void killSkarrid(Game& g, int index);

// Removes marine `index` from the board: its cargo drops (the data unit may break), a body marks
// the cell, and the mission ends when the squad can no longer fight for it.
void killMarine(Game& g, int index);

// Wrecks the mission object at (targetX, targetY).
void destroyTargetObject(Game& g);

// Wrecks the object on cell (x, y) and leaves the mission's target cell as it was. A unit
// standing on the cell stays there untouched.
void destroyObjectAt(Game& g, int x, int y);

}  // namespace vaskorr

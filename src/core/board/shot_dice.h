// SPDX-License-Identifier: GPL-3.0-or-later
// The guns' dice: the storm kinter's three dice with the sustained-fire bonus, the assault
// cannon's four with its extra hits, overkill, the shot's sound and flash, and jams. The same
// dice serve the marine phase and overwatch fire in the Skarrid phase.
#pragma once

#include "state/game.h"

namespace vaskorr {

inline constexpr const char* kKinterCue = "\\sound\\kinter.wav";
inline constexpr const char* kCannonCue = "\\sound\\cannon.wav";
inline constexpr const char* kOverwatchShotCue = "\\sound\\overwatch.wav";
inline constexpr const char* kJamCue = "\\sound\\jam.wav";
inline constexpr const char* kPipCue = "\\sound\\pip.wav";
inline constexpr const char* kOverkillText = "---- O V E R K I L L ! ----";
inline constexpr const char* kKinterOverkillPrompt = "Select an adjacent target...";
inline constexpr const char* kCannonOverkillPrompt = "Select another target";
inline constexpr const char* kKinterJammedText = "KINTER JAMMED";
inline constexpr const char* kCannonJammedText = "CANNON JAMMED";

// Overkill reaches this far around the previous target, on both axes.
inline constexpr int kKinterOverkillRadius = 1;
inline constexpr int kCannonOverkillRadius = 2;

// True when the marine's gun is the assault cannon (the storm kinter otherwise).
bool firesCannon(const MarineRecord& m);

// The sound and muzzle flash of the selected marine's shot; counts the shot.
void shotEffects(Game& g);

// The storm kinter of marine `index` fires at cell `target`.
void shootStormKinter(Game& g, int index, Cell target);

// The selected marine's assault cannon fires at (x, y). In the marine phase the extra hits go,
// one by one, to targets near the first, picked by the player when several are in reach.
void fireCannonAt(Game& g, int x, int y);

// Finds the overkill targets within `radius` of (old_x, old_y) in the selected marine's frontal
// zone: none, one (hit at once), or several (ringed, for the player to pick).
void findOverkillTargets(Game& g, int radius);

// Handles the player's input until the overkill pick is made. When no input can come any more the
// pick is abandoned: the extra hit is lost and the board is left as after any shot.
void awaitOverkillPick(Game& g);

// True while the cannon waits for its overkill pick: no other order may run meanwhile.
bool awaitingOverkillPick(const GameState& s);

// Tells the log that an overkill's extra hit goes to `target`.
void tellOverkill(Game& g, Cell target);

// Jams the gun of marine `index`.
void jamWeapon(Game& g, int index);

}  // namespace vaskorr

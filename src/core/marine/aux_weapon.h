// SPDX-License-Identifier: GPL-3.0-or-later
// The auxiliary weapon button: overwatch for a ready gun, clearing a jam, or reloading a flamer.
#pragma once

#include "state/game.h"

namespace vaskorr {

inline constexpr const char* kSetOverwatchCue = "\\sound\\setover.wav";
inline constexpr const char* kClearJamCue = "\\sound\\clearjam.wav";
inline constexpr const char* kReloadCue = "\\sound\\reload.wav";

// The auxiliary weapon button for the selected marine: overwatch, clear jam or reload. It trusts
// the panel for the points.
void useAuxWeapon(Game& g);

}  // namespace vaskorr

// SPDX-License-Identifier: GPL-3.0-or-later
// The panel's object button: what the selected marine does with the mission's object.
#pragma once

#include "state/game.h"

namespace vaskorr {

inline constexpr const char* kConsoleCue = "\\sound\\blip.wav";
inline constexpr const char* kDataUnitDroppedText = "MOK is dropped!";
inline constexpr const char* kCargoDoorsOpenedText = "Cargo bay doors opened";
inline constexpr const char* kDownloadingText = "Downloading...";
inline constexpr const char* kIsolatedText = "Isolated!";

// What an object action leaves to the turn: the download and the control computer end the marine
// phase at once.
enum class ObjectOutcome { Done, EndsPhase };

// Picks up, drops, hands over or attaches the object, or works the console before the marine,
// as the object button offers it. The caller ends the phase when told to (turn/marine_orders.h).
ObjectOutcome handleMissionObject(Game& g);

}  // namespace vaskorr

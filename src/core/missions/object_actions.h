// The panel's object button: what the selected marine does with the mission's object.
#pragma once

#include "state/game.h"

namespace vaskorr {

inline constexpr const char* kConsoleCue = "\\sound\\blip.wav";
inline constexpr const char* kDataUnitDroppedText = "MOK is dropped!";
inline constexpr const char* kCargoDoorsOpenedText = "Cargo bay doors opened";
inline constexpr const char* kDownloadingText = "Downloading...";
inline constexpr const char* kIsolatedText = "Isolated!";

// Picks up, drops, hands over or attaches the object, or works the console before the marine,
// as the object button offers it.
void useMissionObject(Game& g);

}  // namespace vaskorr

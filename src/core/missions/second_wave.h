// SPDX-License-Identifier: GPL-3.0-or-later
// TORVAK 6's second wave: from the fourth Skarrid phase on, more blips come through two entry
// points of its own while the two usual ones are shut for the moment; the end of the next marine
// phase closes the wave's entries again. The turn brings the wave in (turn/turn_sequence.cpp).
#pragma once

#include "state/game.h"

namespace vaskorr {

// Whether the loaded mission's second wave comes this Skarrid phase.
bool secondWaveDue(const GameState& s);

// For the wave's arrivals: its own entry points open, the usual ones shut.
void openSecondWaveEntries(GameState& s);

// After them: the usual entry points open again beside the wave's.
void reopenFirstWaveEntries(GameState& s);

// The usual entry points open, the second wave's shut (TORVAK 6, end of the marine phase).
void closeSecondWaveEntries(GameState& s);

}  // namespace vaskorr

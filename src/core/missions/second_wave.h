// TORVAK 6's second wave: from the fourth Skarrid phase on, more blips come through two entry
// points of its own while the two usual ones are shut for the moment; the end of the next marine
// phase closes the wave's entries again.
#pragma once

#include "state/game.h"

namespace vaskorr {

// After the Skarrid phase's usual arrivals: the second wave's, when the mission has one due.
void runSecondWave(Game& g);

// The usual entry points open, the second wave's shut (TORVAK 6, end of the marine phase).
void closeSecondWaveEntries(GameState& s);

}  // namespace vaskorr

// Statistics of a mission and the after-action report that ends it.
#pragma once

#include "state/game.h"

namespace vaskorr {

// Zeroes shots, hits, losses, kills, turns and the objective counter when the mission begins.
void InitStats(GameState& s);

// Shows the report for `result` (MissionResult) and ends the program.
[[noreturn]] void ShowReport(Game& g, int result);

}  // namespace vaskorr

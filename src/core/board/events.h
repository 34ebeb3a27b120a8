// SPDX-License-Identifier: GPL-3.0-or-later
// Telling the player what happened: every rule that has a consequence to show passes a GameEvent
// here, which stamps it with the turn and the stage, counts it towards the Skarrid phase's closing
// line, and hands it to the platform.
#pragma once

#include <string>

#include "state/game.h"

namespace vaskorr {

// Stamps `event` with the turn the player sees and the stage, and reports it.
void tell(Game& g, GameEvent event);

// An order the rules refused, with the reason as the player reads it.
void refuse(Game& g, std::string reason);

// The stage changes: placement and Begin Mission, the marines' phase, the Skarrid phase. Entering
// the Skarrid phase starts its tally; leaving it closes it with the summary line.
void enterStage(Game& g, GameStage stage);

// The line that closes a Skarrid phase: "3 blips arrived, 2 revealed as 5 Skarrid, one marine
// killed".
std::string summaryText(const SkarridPhaseTally& tally);

// "one blip", "3 blips".
std::string countOf(int n, const std::string& singular, const std::string& plural);

}  // namespace vaskorr

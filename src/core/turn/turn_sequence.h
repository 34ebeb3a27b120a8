// SPDX-License-Identifier: GPL-3.0-or-later
// The turn button: it begins the mission after placement, and afterwards ends the marine phase,
// plays the whole Skarrid phase and opens the next turn.
#pragma once

#include "state/game.h"

namespace vaskorr {

inline constexpr const char* kEndTurnCaption = "End Turn";
inline constexpr const char* kTurnButtonCue = "\\sound\\click.wav";

// The marines are done: while the squads are placed that begins the mission, afterwards it ends
// the turn. The turn button ("Begin Mission" while the squads are placed, "End Turn" afterwards)
// runs it; an action that uses up the phase (a download, the computer shut down) ends it too.
void endMarinePhase(Game& g);

// End Turn: the marine phase's check, the Skarrid phase, the next turn.
void endTurn(Game& g);

}  // namespace vaskorr

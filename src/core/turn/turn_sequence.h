// The turn button: it begins the mission after placement, and afterwards ends the marine phase,
// plays the whole Skarrid phase and opens the next turn.
#pragma once

#include "state/game.h"

namespace vaskorr {

inline constexpr const char* kEndTurnCaption = "End Turn";
inline constexpr const char* kTurnButtonCue = "\\sound\\click.wav";

// The turn button: "Begin Mission" while the squads are placed, "End Turn" afterwards.
void endTurnOrder(Game& g);

// End Turn: the marine phase's check, the Skarrid phase, the next turn.
void endTurn(Game& g);

}  // namespace vaskorr

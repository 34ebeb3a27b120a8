// Overwatch fire: marines on overwatch shoot at a Skarrid that acts in their close frontal zone
// during the Skarrid phase. The Skarrid mover runs the check after each of a Skarrid's actions.
#pragma once

#include "state/game.h"

namespace vaskorr {

inline constexpr const char* kGunClickCue = "\\sound\\click.wav";

// Every marine 0..9 on overwatch that sees Skarrid `index` at grade 3 fires at it, in index order
// (a jammed gun only clicks), until it dies. The marine that fires becomes the selected one.
// True when the Skarrid is dead afterwards.
bool OverwatchCheck(Game& g, int index);

}  // namespace vaskorr

// The control panel: which actions the selected marine is offered, and with which captions.
#pragma once

#include "state/game.h"

namespace vaskorr {

// Recomputes the whole panel from the game state.
void SetButtons(Game& g);

}  // namespace vaskorr

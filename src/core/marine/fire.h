// The heavy flamer's fires on the board.
#pragma once

#include "state/game.h"

namespace vaskorr {

// Burns every fire on the board down by one phase.
void DecayFire(Game& g);

}  // namespace vaskorr

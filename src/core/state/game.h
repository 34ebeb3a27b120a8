// One game: the state, the panel it shows, and the two doors to the outside (platform and dice).
// Every procedure of the rules takes a Game and works on it directly.
#pragma once

#include "state/game_state.h"
#include "state/panel.h"
#include "state/platform.h"
#include "state/random.h"

namespace vaskorr {

struct Game {
    Game(Platform& platformIn, RandomSource& rngIn) : platform(platformIn), rng(rngIn) {}
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    GameState s;
    PanelState panel;
    bool ended = false;  // the report was shown or Exit chosen: the program is closing

    Platform& platform;
    RandomSource& rng;
};

}  // namespace vaskorr

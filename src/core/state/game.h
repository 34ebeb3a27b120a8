// SPDX-License-Identifier: GPL-3.0-or-later
// One game: the state, the panel it shows, and the two doors to the outside (platform and dice).
// Every procedure of the rules takes a Game and works on it directly.
#pragma once

#include "state/game_state.h"
#include "state/panel.h"
#include "state/platform.h"
#include "state/random.h"

namespace vaskorr {

// Thrown when the program ends inside a handler (the report was shown, or Exit chosen): nothing
// after that point of the handler may run. Handlers are entered through runHandler, which stops it.
struct ProgramEnded {};

struct Game;

// Stand-ins for the two combat rules that the Skarrid mover calls as its Skarrid act, so that a
// test can watch the mover alone with fixed outcomes. An empty entry means the rule itself.
struct SkarridHooks {
    // Marine `marine`, on overwatch, fires at Skarrid `skarrid` (overwatchShot). The Skarrid's
    // state is 0 afterwards when the shot killed it.
    void (*overwatchShot)(Game& g, int marine, int skarrid) = nullptr;
    // One close combat of the attacker on `attacker` against `defender` (rollCloseCombat); its
    // AssaultResult.
    i16 (*throwPunch)(Game& g, Cell attacker, Cell defender) = nullptr;
};

struct Game {
    Game(Platform& platformIn, RandomSource& rngIn) : platform(platformIn), rng(rngIn) {}
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    GameState s;
    PanelState panel;
    bool ended = false;  // the report was shown or Exit chosen: the program is closing

    Platform& platform;
    RandomSource& rng;
    SkarridHooks skarridHooks;
};

// Ends the program from anywhere inside a handler: asks the platform to quit and unwinds.
[[noreturn]] inline void endProgram(Game& g) {
    g.ended = true;
    g.platform.quit();
    throw ProgramEnded{};
}

// Runs one handler of the window (a click, a key, a menu command) to completion. Once the game has
// ended no handler runs.
template <typename Handler>
void runHandler(Game& g, Handler&& handler) {
    if (g.ended) return;
    try {
        handler();
    } catch (const ProgramEnded&) {
    }
}

}  // namespace vaskorr

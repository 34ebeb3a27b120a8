// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/game_state.h"

namespace vaskorr {

void initialiseMarines(GameState& s) {
    // fill assigns a default record to every slot, so each name goes back to "0" and every counter
    // to zero.
    s.board.marines.fill(MarineRecord{});
}

void initialiseSkarrids(GameState& s) {
    s.board.skarrids.fill(SkarridRecord{});
}

void initialiseBlips(GameState& s) {
    for (int k = 0; k < kBlipCount; ++k) {
        s.board.blips[k] = BlipRecord{};
        // Each blip's Skarrid count comes from its slot in the table: record 23 becomes 5 Skarrid
        // and record 25 becomes none.
        s.board.blips[k].count = kBlipSkarridCounts[k];
    }
}

}  // namespace vaskorr

#include "state/game_state.h"

namespace vaskorr {

void InitialiseMarines(GameState& s) {
    s.marines.fill(MarineRecord{});
}

void InitialiseSkarrids(GameState& s) {
    s.skarrids.fill(SkarridRecord{});
}

void InitialiseBlips(GameState& s) {
    for (int k = 0; k < kBlipCount; ++k) {
        s.blips[k] = BlipRecord{};
        s.blips[k].count = kBlipSkarridCounts[k];
    }
}

}  // namespace vaskorr

// SPDX-License-Identifier: GPL-3.0-or-later
// One fireAtFrontalZone scan: the selected marine looks over the whole used area for Skarrid in his
// frontal zone and rings every one it finds.
#include <benchmark/benchmark.h>

#include <sstream>

#include "board/targets.h"
#include "cli/driver.h"
#include "marine/ranged_fire.h"

namespace vaskorr {
namespace {

// A 51 x 51 hall, a storm kinter in the middle facing north, and Skarrid spread over it.
void setUpHall(Game& g) {
    GameState& s = g.s;
    s.board.maxX = s.board.maxY = kGridMax;
    for (int y = 0; y <= kGridMax; ++y)
        for (int x = 0; x <= kGridMax; ++x) s.board.map.set(x, y, kLayerFloor, 1);
    s.turn.marinePhase = 1;
    s.turn.selectedMarine = 0;
    MarineRecord& m = s.board.marines[0];
    m = MarineRecord{.onBoard = 1,
                     .facing = kNorth,
                     .x = 25,
                     .y = 40,
                     .actionPoints = 4,
                     .weapons = kWeaponKinter};
    s.board.map.set(25, 40, kLayerOccupant, kOccupantMarine);
    s.board.map.set(25, 40, kLayerIndex, 0);
    for (int k = 0; k < 12; ++k) {
        SkarridRecord& r = s.board.skarrids[static_cast<std::size_t>(k)];
        r = SkarridRecord{.state = kSkarridOnBoard,
                          .facing = kSouth,
                          .x = static_cast<i16>(4 + 4 * k),
                          .y = static_cast<i16>(5 + 2 * k)};
        s.board.map.set(r.x, r.y, kLayerOccupant, kOccupantSkarrid);
        s.board.map.set(r.x, r.y, kLayerIndex, k);
    }
}

void BM_AutoFireScan(benchmark::State& state) {
    std::ostringstream out, err;
    cli::Driver driver(out, err, 1, ".");
    Game& g = driver.game();
    setUpHall(g);
    for (auto _ : state) {
        fireAtFrontalZone(g);
        state.PauseTiming();
        g.s.turn.targeting = 0;
        clearTargetCircles(g);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AutoFireScan);

}  // namespace
}  // namespace vaskorr

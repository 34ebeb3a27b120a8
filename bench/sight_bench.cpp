// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of line of sight: one sightGradeOfWorkingCells call on a ship-like board and on an open
// hall where every scan runs to the edge, and one revealSeenBlips pass with 27 blips on the board
// and 10 marines that see none of them (the pass that follows every marine action).
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "board/sight.h"
#include "cli/recording_platform.h"

namespace vaskorr {
namespace {

// Rooms of 7 x 7 floor between walls, joined by doorways in the middle of every wall: one door in
// three closed, one open, one an empty doorway.
void shipBoard(GameState& s) {
    s.board.map.clear();
    s.board.maxX = s.board.maxY = kGridMax;
    constexpr int kPitch = 8;
    for (int y = 1; y < kGridMax; ++y) {
        for (int x = 1; x < kGridMax; ++x) {
            const bool wallX = x % kPitch == 0, wallY = y % kPitch == 0;
            const bool doorway = (wallX && !wallY && y % kPitch == kPitch / 2) ||
                                 (wallY && !wallX && x % kPitch == kPitch / 2);
            if (wallX || wallY) {
                if (!doorway) {
                    s.board.map.set(x, y, kLayerObject, 1);
                    continue;
                }
                const int kind = (x + y) % 3;
                if (kind < 2)
                    s.board.map.set(x, y, kLayerDoor, kind == 0 ? kDoorClosed : kDoorOpen);
            }
            s.board.map.set(x, y, kLayerFloor, 1);
        }
    }
}

void openHall(GameState& s) {
    s.board.map.clear();
    s.board.maxX = s.board.maxY = kGridMax;
    for (int y = 0; y <= kGridMax; ++y)
        for (int x = 0; x <= kGridMax; ++x) s.board.map.set(x, y, kLayerFloor, 1);
}

bool freeFloor(const GameState& s, Cell c) {
    return s.board.map.at(c.x, c.y, kLayerFloor) > 0 &&
           s.board.map.at(c.x, c.y, kLayerOccupant) == 0 &&
           s.board.map.at(c.x, c.y, kLayerDoor) == 0;
}

Cell randomFreeFloor(const GameState& s, std::mt19937& gen) {
    std::uniform_int_distribution<int> coord(0, kGridMax);
    for (;;) {
        const Cell c{coord(gen), coord(gen)};
        if (freeFloor(s, c)) return c;
    }
}

void standMarine(GameState& s, int k, Cell c, int facing) {
    MarineRecord& m = s.board.marines[static_cast<std::size_t>(k)];
    m.onBoard = 1;
    m.x = static_cast<i16>(c.x);
    m.y = static_cast<i16>(c.y);
    m.facing = static_cast<i16>(facing);
    s.board.map.set(c.x, c.y, kLayerOccupant, kOccupantMarine);
    s.board.map.set(c.x, c.y, kLayerIndex, k);
}

bool seenByAnyMarine(const GameState& s, Cell c) {
    for (int k = 0; k < kDeployableMarines; ++k) {
        const MarineRecord& m = s.board.marines[static_cast<std::size_t>(k)];
        if (m.onBoard > 0 && sightGrade(s, m.x, m.y, c.x, c.y) > kSightNone) return true;
    }
    return false;
}

// Ten marines, then 27 blips where none of them looks.
void squadAndHiddenBlips(GameState& s, std::mt19937& gen) {
    for (int k = 0; k < kDeployableMarines; ++k)
        standMarine(s, k, randomFreeFloor(s, gen), static_cast<int>(gen() % 4));
    for (int k = 0; k < kBlipCount; ++k) {
        Cell c = randomFreeFloor(s, gen);
        while (seenByAnyMarine(s, c)) c = randomFreeFloor(s, gen);
        BlipRecord& b = s.board.blips[static_cast<std::size_t>(k)];
        b.state = kBlipOnBoard;
        b.x = static_cast<i16>(c.x);
        b.y = static_cast<i16>(c.y);
        s.board.map.set(c.x, c.y, kLayerOccupant, kOccupantBlip);
        s.board.map.set(c.x, c.y, kLayerIndex, k);
    }
}

// Viewer and target pairs as the game asks them: a marine and a cell up to 15 steps away.
std::vector<std::pair<Cell, Cell>> sightQueries(const GameState& s, std::mt19937& gen) {
    std::uniform_int_distribution<int> offset(-15, 15);
    std::vector<std::pair<Cell, Cell>> queries;
    while (queries.size() < 1024) {
        const MarineRecord& m = s.board.marines[gen() % kDeployableMarines];
        queries.push_back({{m.x, m.y}, {m.x + offset(gen), m.y + offset(gen)}});
    }
    return queries;
}

void runQueries(benchmark::State& state, const GameState& s,
                const std::vector<std::pair<Cell, Cell>>& queries) {
    std::size_t n = 0;
    for (auto _ : state) {
        const auto& [viewer, target] = queries[n++ % queries.size()];
        benchmark::DoNotOptimize(sightGradeOfWorkingCells(s, viewer, target));
    }
}

void BM_IsInLOS_ShipBoard(benchmark::State& state) {
    auto s = std::make_unique<GameState>();
    std::mt19937 gen(11);
    shipBoard(*s);
    squadAndHiddenBlips(*s, gen);
    runQueries(state, *s, sightQueries(*s, gen));
}
BENCHMARK(BM_IsInLOS_ShipBoard);

// The longest a call can take: a marine in the middle of an empty hall looking for a cell it
// cannot see, so that every line and lane runs to its end.
void BM_IsInLOS_OpenHallUnseen(benchmark::State& state) {
    auto s = std::make_unique<GameState>();
    openHall(*s);
    standMarine(*s, 0, {25, 25}, kNorth);
    const std::vector<std::pair<Cell, Cell>> behind = {{{25, 25}, {25, 40}}};
    runQueries(state, *s, behind);
}
BENCHMARK(BM_IsInLOS_OpenHallUnseen);

void BM_CheckBlips_27Blips10Marines(benchmark::State& state) {
    cli::RecordingPlatform platform;
    RandomSource dice(1);
    auto g = std::make_unique<Game>(platform, dice);
    std::mt19937 gen(7);
    shipBoard(g->s);
    squadAndHiddenBlips(g->s, gen);
    for (auto _ : state) {
        revealSeenBlips(*g);
        benchmark::ClobberMemory();
    }
    state.counters["IsInLOS calls"] = kBlipCount * kDeployableMarines;
}
BENCHMARK(BM_CheckBlips_27Blips10Marines);

}  // namespace
}  // namespace vaskorr

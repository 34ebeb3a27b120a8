// SPDX-License-Identifier: GPL-3.0-or-later
// How fast a map goes from bytes into a fresh game, and the cost of a full state dump.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "cli/driver.h"
#include "cli/state_json.h"
#include "state/map_file.h"
#include "state/map_loader.h"

namespace vaskorr {
namespace {

// A 51 x 51 map (coordinates 0 to 50) with every grid value drawn from a Mersenne Twister seeded
// with 5, so each run works on the same content; values lie in 0..29.
MapImage busyMap() {
    MapImage m;
    m.campaign = 0;  // no setup: only the loading itself is measured
    m.mission = 0;
    m.maxX = 50;
    m.maxY = 50;
    std::mt19937 gen(5);
    for (auto& v : m.grid.raw()) v = static_cast<i16>(gen() % 30);
    return m;
}

void BM_ParseMapBytes(benchmark::State& state) {
    // Serialised once outside the loop, so only parsing is timed; throughput is the iteration
    // count times the byte count.
    const auto bytes = mapBytes(busyMap());
    for (auto _ : state) benchmark::DoNotOptimize(parseMapBytes(bytes));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ParseMapBytes);

void BM_InstallMap(benchmark::State& state) {
    const MapImage map = busyMap();
    GameState s;
    for (auto _ : state) {
        // Installs into the same state each time, over the previous install; touching the map data
        // keeps the work from being optimised away.
        installMap(s, map, "bench.map");
        benchmark::DoNotOptimize(s.board.map.raw().data());
    }
}
BENCHMARK(BM_InstallMap);

void BM_LoadThroughDriver(benchmark::State& state) {
    auto path = std::filesystem::temp_directory_path() / "vaskorr-bench.map";
    {
        // The inner scope closes the stream, which flushes the file before the driver opens it.
        auto bytes = mapBytes(busyMap());
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
    std::ostringstream out, err;
    cli::Driver driver(out, err, 1, ".");
    const std::string line = "load " + path.string();
    // Each iteration sends the driver the same load command with the file's path.
    for (auto _ : state) driver.runLine(line);
    std::filesystem::remove(path);
}
BENCHMARK(BM_LoadThroughDriver);

void BM_Dump(benchmark::State& state) {
    std::ostringstream out, err;
    cli::Driver driver(out, err, 1, ".");
    for (auto _ : state)
        benchmark::DoNotOptimize(
            cli::dumpGame(driver.game(), driver.vars(), driver.platform()).dump());
}
BENCHMARK(BM_Dump);

}  // namespace
}  // namespace vaskorr

BENCHMARK_MAIN();

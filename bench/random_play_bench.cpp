// SPDX-License-Identifier: GPL-3.0-or-later
// Random play of all eighteen missions, one fixed seed each, through the driver exactly as
// `vaskorr-cli --random-play` plays them (invariants checked after every action). Prints the
// signature line "Bench: N actions, M ms" once: N actions over the whole set in M wall
// milliseconds.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "cli/random_play.h"

namespace vaskorr {
namespace {

constexpr const char* kMissions[] = {"11", "12", "13", "14", "15", "16", "21", "22", "23",
                                     "24", "25", "26", "31", "32", "33", "34", "35", "36"};
constexpr std::uint64_t kSeed = 1;

// The programs' folder, with the compiled mission maps in maps/ (the current folder when the
// benchmark runs from elsewhere, e.g. under a profiler).
std::filesystem::path programFolder() {
    std::error_code ec;
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
    if (!ec && std::filesystem::exists(self / "maps" / "11.map")) return self;
    return std::filesystem::current_path();
}

void BM_RandomPlayAllMissions(benchmark::State& state) {
    const std::filesystem::path folder = programFolder();
    long actions = 0;
    int failed = 0;
    double ms = 0;
    for (auto _ : state) {
        actions = 0;
        failed = 0;
        const auto t0 = std::chrono::steady_clock::now();
        for (const char* mission : kMissions) {
            const std::string map = (folder / "maps" / (std::string(mission) + ".map")).string();
            cli::RandomGame game = cli::playRandomGame(map, kSeed, folder.string());
            // A game the invariant check stopped still counts, up to where it stopped: the
            // failure is the tests' business, the pace is ours.
            failed += game.failed() ? 1 : 0;
            actions += game.actions;
        }
        ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                 .count();
    }
    state.counters["actions"] = static_cast<double>(actions);
    state.counters["failed_games"] = failed;
    state.counters["us_per_action"] = actions ? ms * 1000 / static_cast<double>(actions) : 0;
    static bool printed = false;
    if (!printed) {
        printed = true;
        std::printf("Bench: %ld actions, %.0f ms\n", actions, ms);
        std::fflush(stdout);
    }
}
BENCHMARK(BM_RandomPlayAllMissions)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vaskorr

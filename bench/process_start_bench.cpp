// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up as the player sees it: whole processes, from launch to the first painted frame, on the
// offscreen platform. The game (with a mission on the command line, and without one) is timed
// against a bare Qt window that paints one frame; the "floor" counter of each run is its time
// over the bare window's, timed beside it. The same window with one line of text shows what the
// first words on the screen cost by themselves.
#include <benchmark/benchmark.h>

#ifdef VASKORR_BENCH_BOARD_ART
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <string>
#include <vector>

extern char** environ;

namespace {

const std::string kBin = VASKORR_BENCH_BOARD_ART;

// Runs the program to its end; its wall time in seconds, or a negative number when it failed.
double runProcess(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

const std::vector<std::string> kBareWindow = {kBin + "/vaskorr-minimal-window"};

// Each iteration times the program and, beside it, the bare window: both meet the same load on
// the machine, and the "floor" counter is the ratio of their total times. Which of the two goes
// first alternates: a disturbance that comes back at a steady pace (a virtual machine's memory
// scanner, say) would otherwise fall on the same one of each pair, every time.
void timeStart(benchmark::State& state, const std::vector<std::string>& args) {
    double total = 0;
    double floorTotal = 0;
    bool programFirst = true;
    for (auto _ : state) {
        double t = programFirst ? runProcess(args) : 0;
        const double floor = runProcess(kBareWindow);
        if (!programFirst) t = runProcess(args);
        programFirst = !programFirst;
        if (t < 0 || floor < 0) {
            state.SkipWithError(("cannot run " + (t < 0 ? args : kBareWindow).front()).c_str());
            return;
        }
        state.SetIterationTime(t);
        total += t;
        floorTotal += floor;
    }
    if (floorTotal > 0) state.counters["floor"] = total / floorTotal;
}

void BM_StartBareWindow(benchmark::State& state) {
    timeStart(state, kBareWindow);
}
BENCHMARK(BM_StartBareWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_StartTextWindow(benchmark::State& state) {
    timeStart(state, {kBin + "/vaskorr-minimal-window", "--text"});
}
BENCHMARK(BM_StartTextWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_StartGameWithMission(benchmark::State& state) {
    timeStart(state, {kBin + "/vaskorr", "--seed", "1", "--quit-after-first-frame",
                      kBin + "/maps/11.map"});
}
BENCHMARK(BM_StartGameWithMission)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_StartGameWithoutMap(benchmark::State& state) {
    timeStart(state, {kBin + "/vaskorr", "--seed", "1", "--quit-after-first-frame"});
}
BENCHMARK(BM_StartGameWithoutMap)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
#endif

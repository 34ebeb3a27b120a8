// SPDX-License-Identifier: GPL-3.0-or-later
// One whole Skarrid phase on a mission map with the tables full: 27 blips and 32 Skarrid on the
// board and ten marines to go for (reinforcements, the reveal-and-move passes, the blips' moves).
// Reported per phase: the median and the worst of the timed phases, in microseconds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <vector>

#include "skarrid/blips.h"
#include "state/game.h"
#include "state/map_file.h"
#include "state/map_loader.h"
#include "turn/skarrid_phase.h"

namespace vaskorr {
namespace {

// A window that shows nothing and never waits.
class QuietPlatform : public Platform {
  public:
    void playSound(std::string_view, SoundMode) override {}
    void sleepMs(int) override {}
    void showMessage(std::string_view) override {}
    void infoBox(std::string_view, std::string_view) override {}
    bool askYesNo(std::string_view, std::string_view) override { return false; }
    bool pumpEvents() override { return false; }
    void redrawBoard() override {}
    void redrawCell(int, int) override {}
    void redrawScanner() override {}
    void setCursor(CursorKind) override {}
    void setCaption(std::string_view) override {}
    bool showBriefing(std::string_view) override { return false; }
    void showReport(const ReportText&) override {}
    std::optional<std::string> chooseMapFile(const OpenMapRequest&) override {
        return std::nullopt;
    }
    void gameEvent(const GameEvent&) override {}
    void quit() override {}
};

// The compiled mission maps lie in maps/ beside the programs (or below the current folder, when
// the benchmark runs under a profiler).
std::filesystem::path missionMap(const char* name) {
    std::error_code ec;
    auto beside = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path() / "maps" / name;
    if (!ec && std::filesystem::exists(beside)) return beside;
    return std::filesystem::path("maps") / name;
}

// VALDREN 3's map with the squads on their start squares, every Skarrid record on the floor
// away from them and the blip table filled at the entries.
bool fullBoard(Game& g) {
    MapParse parse = readMapFile(missionMap("33.map").string());
    if (!parse.map) return false;
    GameState& s = g.s;
    installMap(s, *parse.map, "33.map");
    s.board.targetX = s.board.targetY = -1;
    s.turn.turnCount = 1;
    std::vector<std::pair<int, int>> floor;
    int marines = 0;
    for (int x = 0; x <= s.board.maxX; ++x)
        for (int y = 0; y <= s.board.maxY; ++y) {
            const i16 marker = s.board.map.at(x, y, kLayerMarker);
            if ((marker == kMarkerStartSquad1 || marker == kMarkerStartSquad2) && marines < 10) {
                MarineRecord& m = s.board.marines[static_cast<std::size_t>(marines)];
                m.onBoard = 1;
                m.x = static_cast<i16>(x);
                m.y = static_cast<i16>(y);
                m.weapons = kWeaponKinter;
                m.weaponState = marines % 3 == 0 ? kWeaponOverwatch : kWeaponReady;
                s.board.map.set(x, y, kLayerOccupant, kOccupantMarine);
                s.board.map.set(x, y, kLayerIndex, marines++);
            } else if (s.board.map.at(x, y, kLayerFloor) > 0 && marker == 0 &&
                       s.board.map.at(x, y, kLayerOccupant) == 0 && s.board.map.at(x, y, kLayerDoor) == 0) {
                floor.emplace_back(x, y);
            }
        }
    std::mt19937 gen(7);
    std::shuffle(floor.begin(), floor.end(), gen);
    int placed = 0;
    for (auto [x, y] : floor) {
        if (placed == kSkarridCount) break;
        const MarineRecord& near = s.board.marines[0];
        if (std::abs(near.x - x) + std::abs(near.y - y) < 12) continue;
        SkarridRecord& r = s.board.skarrids[static_cast<std::size_t>(placed)];
        r.state = kSkarridOnBoard;
        r.x = static_cast<i16>(x);
        r.y = static_cast<i16>(y);
        r.frame = 1;
        s.board.map.set(x, y, kLayerOccupant, kOccupantSkarrid);
        s.board.map.set(x, y, kLayerIndex, placed++);
    }
    bringInBlips(g, kBlipCount);
    return true;
}

void BM_SkarridPhase(benchmark::State& state) {
    QuietPlatform platform;
    RandomSource rng(11);
    Game g(platform, rng);
    if (!fullBoard(g)) {
        state.SkipWithError("maps/33.map not found beside the benchmark");
        return;
    }
    const GameState start = g.s;
    std::vector<double> micros;
    for (auto _ : state) {
        g.s = start;
        const auto t0 = std::chrono::steady_clock::now();
        bringInBlips(g, 0);
        countDownBlipDelays(g.s);
        revealAndMovePasses(g);
        moveBlipsInOrder(g);
        const auto t1 = std::chrono::steady_clock::now();
        const double us = std::chrono::duration<double, std::micro>(t1 - t0).count();
        micros.push_back(us);
        state.SetIterationTime(us / 1e6);
    }
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["worst_us"] = micros.back();
}
BENCHMARK(BM_SkarridPhase)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vaskorr

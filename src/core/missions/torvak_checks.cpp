// Campaign 2, TORVAK: the checks of its six missions.
#include "missions/mission_checks.h"
#include "missions/report.h"
#include "missions/second_wave.h"
#include "missions/standard_checks.h"

namespace vaskorr {
namespace {

struct Cell {
    int x, y;
};

// TORVAK 2: the way out that opens once the Skarrid have paid for it.
constexpr Cell kTorvak2Exit = {17, 1};
constexpr int kTorvak2KillsForExit = 24;  // more than this opens it

void openExitAfterKills(GameState& s) {
    if (s.KillCount > kTorvak2KillsForExit)
        s.map.set(kTorvak2Exit.x, kTorvak2Exit.y, kLayerMarker, kMarkerExit);
}

// TORVAK 5: troopers with a plain storm kinter who stray into the control room's corner draw the
// Skarrid to them.
constexpr int kControlRoomMinX = 10;  // x above this
constexpr int kControlRoomMaxY = 12;  // y below this

void markControlRoomKinters(GameState& s) {
    for (MarineRecord& m : s.marines)
        if (m.onBoard > 0 && m.x > kControlRoomMinX && m.y < kControlRoomMaxY &&
            m.weapons == kWeaponKinter)
            m.target = 1;
}

constexpr int kTorvak6TurnLimit = 12;

}  // namespace

void TORVAK_1_EndofMarinePhase(Game& g) {
    if (g.s.CargoDoorsOpen) ShowReport(g, kResultCompleted);
}

void TORVAK_2_EndofMarinePhase(Game& g) {
    openExitAfterKills(g.s);
    escapeCheck(g, 3);
}

void TORVAK_2_EndofSkarridPhase(Game& g) {
    openExitAfterKills(g.s);
}

void TORVAK_3_EndofMarinePhase(Game& g) {
    escapeCheck(g, 2);
}

void TORVAK_4_EndofMarinePhase(Game& g) {
    if (followCargo(g.s, kObjectArchive) == CargoWhere::Escaped) ShowReport(g, kResultCompleted);
}

void TORVAK_5_EndofMarinePhase(Game& g) {
    GameState& s = g.s;
    // Each bulkhead closed chokes the reinforcements.
    if (s.RemainingBulkheads < 2) s.BlipsPerTurn = s.RemainingBulkheads;
    markControlRoomKinters(s);
    // Two hits destroy the controls.
    if (s.WinCount > 1) ShowReport(g, kResultCompleted);
}

void TORVAK_6_EndofMarinePhase(Game& g) {
    GameState& s = g.s;
    clearExitMarks(s);
    if (s.WinCount > 1) ShowReport(g, kResultCompleted);
    // The second wave's entry points close again until the next wave.
    closeSecondWaveEntries(s);
}

void TORVAK_6_EndofSkarridPhase(Game& g) {
    if (g.s.TurnCount < kTorvak6TurnLimit) return;
    ShowReport(g, g.s.WinCount < 2 ? kResultFailed : kResultCompleted);
}

}  // namespace vaskorr

// SPDX-License-Identifier: GPL-3.0-or-later
// Campaign 2, TORVAK: the checks of its six missions.
#include "board/mission_lookup.h"
#include "board/report.h"
#include "missions/mission_checks.h"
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
    if (s.progress.killCount > kTorvak2KillsForExit)
        s.board.map.set(kTorvak2Exit.x, kTorvak2Exit.y, kLayerMarker, kMarkerExit);
}

// TORVAK 5: troopers with a plain storm kinter who stray into the control room's corner draw the
// Skarrid to them.
constexpr int kControlRoomMinX = 10;  // x above this
constexpr int kControlRoomMaxY = 12;  // y below this

void markControlRoomKinters(GameState& s) {
    for (MarineRecord& m : s.board.marines)
        if (m.onBoard > 0 && m.x > kControlRoomMinX && m.y < kControlRoomMaxY &&
            m.weapons == kWeaponKinter)
            m.target = 1;
}

}  // namespace

void torvak1AfterMarinePhase(Game& g) {
    if (g.s.progress.cargoDoorsOpen) endMission(g, kResultCompleted);
}

void torvak2AfterMarinePhase(Game& g) {
    openExitAfterKills(g.s);
    escapeCheck(g, 3);
}

void torvak2AfterSkarridPhase(Game& g) {
    openExitAfterKills(g.s);
}

void torvak3AfterMarinePhase(Game& g) {
    escapeCheck(g, 2);
}

void torvak4AfterMarinePhase(Game& g) {
    if (followCargo(g.s, kObjectArchive) == CargoWhere::Escaped) endMission(g, kResultCompleted);
}

void torvak5AfterMarinePhase(Game& g) {
    GameState& s = g.s;
    // Each bulkhead closed chokes the reinforcements.
    if (s.progress.remainingBulkheads < 2) s.mission.blipsPerTurn = s.progress.remainingBulkheads;
    markControlRoomKinters(s);
    // Two hits destroy the controls.
    if (s.progress.winCount > 1) endMission(g, kResultCompleted);
}

void torvak6AfterMarinePhase(Game& g) {
    GameState& s = g.s;
    clearExitMarks(s);
    if (s.progress.winCount > 1) endMission(g, kResultCompleted);
    // The second wave's entry points close again until the next wave.
    closeSecondWaveEntries(s);
}

void torvak6AfterSkarridPhase(Game& g) {
    if (g.s.turn.turnCount < missionRules(g.s).turnLimit) return;
    endMission(g, g.s.progress.winCount < 2 ? kResultFailed : kResultCompleted);
}

}  // namespace vaskorr

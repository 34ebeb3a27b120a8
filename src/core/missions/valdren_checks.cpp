// SPDX-License-Identifier: GPL-3.0-or-later
// Campaign 3, VALDREN: the checks of its missions.
#include <algorithm>

#include "board/report.h"
#include "board/selection.h"
#include "missions/mission_checks.h"
#include "missions/standard_checks.h"

namespace vaskorr {
namespace {

// VALDREN 1: entry points sealed so far, and what that buys.
constexpr int kAllSealed = 4;
constexpr int kHalfSealed = 2;
constexpr int kSealedForDraw = 3;

// VALDREN 2: the section must be clear from this turn on.
constexpr int kClearFromTurn = 11;

// VALDREN 5: hits the four pods take between them.
constexpr int kPodHitsNeeded = 7;

bool anyOnBoard(const auto& table, i16 onBoardState) {
    return std::any_of(table.begin(), table.end(),
                       [&](const auto& unit) { return unit.state == onBoardState; });
}

}  // namespace

void valdren1AfterMarinePhase(Game& g) {
    GameState& s = g.s;
    if (s.progress.squadLost) {
        // The squads are gone: what they sealed decides.
        if (s.progress.winCount >= kAllSealed) endMission(g, kResultCompleted);
        endMission(g, s.progress.winCount == kSealedForDraw ? kResultDraw : kResultFailed);
    }
    if (s.progress.winCount >= kAllSealed) endMission(g, kResultCompleted);
    if (s.progress.winCount >= kHalfSealed) s.mission.blipsPerTurn = 1;
}

void valdren2AfterSkarridPhase(Game& g) {
    GameState& s = g.s;
    if (s.turn.turnCount >= kClearFromTurn && !anyOnBoard(s.board.blips, kBlipOnBoard) &&
        !anyOnBoard(s.board.skarrids, kSkarridOnBoard))
        endMission(g, kResultCompleted);
    if (!anyMarineOnBoard(s)) endMission(g, kResultFailed);
}

void valdren3AfterMarinePhase(Game& g) {
    GameState& s = g.s;
    if (s.progress.winCount > 0) endMission(g, kResultCompleted);
    // Each bulkhead closed chokes the reinforcements, to nothing when all four are shut.
    if (s.progress.remainingBulkheads == 1) s.mission.blipsPerTurn = 1;
    if (s.progress.remainingBulkheads == 0) s.mission.blipsPerTurn = 0;
}

void valdren4AfterMarinePhase(Game& g) {
    if (g.s.progress.winCount > 0) endMission(g, kResultCompleted);
}

void valdren5AfterMarinePhase(Game& g) {
    if (g.s.progress.winCount >= kPodHitsNeeded) endMission(g, kResultCompleted);
}

void valdren6AfterMarinePhase(Game& g) {
    if (g.s.progress.winCount > 0) endMission(g, kResultCompleted);
}

}  // namespace vaskorr

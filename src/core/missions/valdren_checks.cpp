// Campaign 3, VALDREN: the checks of its missions.
#include <algorithm>

#include "missions/mission_checks.h"
#include "missions/report.h"
#include "missions/standard_checks.h"
#include "turn/selection.h"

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

void VALDREN_1_EndofMarinePhase(Game& g) {
    GameState& s = g.s;
    if (s.AllDead) {
        // The squads are gone: what they sealed decides.
        if (s.WinCount >= kAllSealed) ShowReport(g, kResultCompleted);
        ShowReport(g, s.WinCount == kSealedForDraw ? kResultDraw : kResultFailed);
    }
    if (s.WinCount >= kAllSealed) ShowReport(g, kResultCompleted);
    if (s.WinCount >= kHalfSealed) s.BlipsPerTurn = 1;
}

void VALDREN_2_EndofSkarridPhase(Game& g) {
    GameState& s = g.s;
    if (s.TurnCount >= kClearFromTurn && !anyOnBoard(s.blips, kBlipOnBoard) &&
        !anyOnBoard(s.skarrids, kSkarridOnBoard))
        ShowReport(g, kResultCompleted);
    if (!anyMarineOnBoard(s)) ShowReport(g, kResultFailed);
}

void VALDREN_3_EndofMarinePhase(Game& g) {
    GameState& s = g.s;
    if (s.WinCount > 0) ShowReport(g, kResultCompleted);
    // Each bulkhead closed chokes the reinforcements, to nothing when all four are shut.
    if (s.RemainingBulkheads == 1) s.BlipsPerTurn = 1;
    if (s.RemainingBulkheads == 0) s.BlipsPerTurn = 0;
}

void VALDREN_4_EndofMarinePhase(Game& g) {
    if (g.s.WinCount > 0) ShowReport(g, kResultCompleted);
}

void VALDREN_5_EndofMarinePhase(Game& g) {
    if (g.s.WinCount >= kPodHitsNeeded) ShowReport(g, kResultCompleted);
}

void VALDREN_6_EndofMarinePhase(Game& g) {
    if (g.s.WinCount > 0) ShowReport(g, kResultCompleted);
}

}  // namespace vaskorr

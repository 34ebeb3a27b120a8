/*
 * Tracks the marine the player acts with through s.mIdx and moves that choice on. GetNextMarine
 * leaves the current marine, steps mIdx forward with wrap-around to the next record whose onBoard
 * is not 0, then refreshes buttons, view and screen; with nobody on the board the mission ends as
 * failed. MakeMarineVisible recentres on a marine outside the window, a tighter one while
 * MarinePhase is 0.
 */
#include "turn/selection.h"

#include <cstdlib>
#include <string>

#include "marine/control_panel.h"
#include "missions/mission_table.h"
#include "missions/report.h"
#include "turn/undo.h"
#include "turn/view.h"

namespace vaskorr {
namespace {

// During the Skarrid phase the view follows the action more closely than the player's view.
constexpr int kPhaseViewHalfWidth = 8;
constexpr int kPhaseViewHalfHeight = 6;

// Inclusive bounds: a marine exactly kViewHalfWidth columns from CenterX still counts as in view.
bool inPlayerView(const GameState& s, int x, int y) {
    return x >= s.CenterX - kViewHalfWidth && x <= s.CenterX + kViewHalfWidth &&
           y >= s.CenterY - kViewHalfHeight && y <= s.CenterY + kViewHalfHeight;
}

// Strict bounds: with CenterX 20, x 28 is out (8 is not under 8) and x 27 is in.
bool inPhaseView(const GameState& s, int x, int y) {
    return std::abs(s.CenterY - y) < kPhaseViewHalfHeight &&
           std::abs(s.CenterX - x) < kPhaseViewHalfWidth;
}

// The suffix names the ranged weapon; the last matching flag wins.
const char* weaponSuffix(int weapons) {
    const char* suffix = "";
    if (weapons & kWeaponKinter) suffix = " (SK)";
    if (weapons & kWeaponCannon) suffix = " (AC)";
    // E.g. kinter and flamer flags both set give " (HF)".
    if (weapons & kWeaponFlamer) suffix = " (HF)";
    return suffix;
}

// The record after `index`, from the last record back to the first.
i16 followingRecord(int index) {
    // E.g. the last record, kMarineCount-1, wraps to 0, and a negative index such as -5 also
    // restarts at 0.
    int next = index + 1;
    return static_cast<i16>(next < 0 || next >= kMarineCount ? 0 : next);
}

}  // namespace

MarineRecord* selectedMarine(GameState& s) {
    int k = tableIndex(s.mIdx, kMarineCount);
    return k < 0 ? nullptr : &s.marines[static_cast<std::size_t>(k)];
}

const MarineRecord* selectedMarine(const GameState& s) {
    return selectedMarine(const_cast<GameState&>(s));
}

int firstMarineOnBoard(const GameState& s) {
    // Only the first kDeployableMarines records are searched; any positive onBoard counts, and -1
    // means none.
    for (int k = 0; k < kDeployableMarines; ++k)
        if (s.marines[static_cast<std::size_t>(k)].onBoard > 0) return k;
    return -1;
}

bool anyMarineOnBoard(const GameState& s) {
    for (int k = 0; k < kDeployableMarines; ++k)
        if (s.marines[static_cast<std::size_t>(k)].onBoard == 1) return true;
    return false;
}

void leaveSelectedMarine(Game& g) {
    GameState& s = g.s;
    ClearUndo(g);
    // A marine that has spent any AP loses the rest when left; one still at kMarineAP keeps it.
    if (MarineRecord* m = selectedMarine(s); m && m->AP < kMarineAP) m->AP = 0;
    s.moveNfire = 0;
}

void GetNextMarine(Game& g) {
    GameState& s = g.s;
    // 1. Nobody left to select.
    if (!anyMarineOnBoard(s)) {
        NoMoreMarines(g);
        return;
    }
    // 2.
    do {
        // Each step leaves the record it moves off, so records skipped for onBoard 0 are also
        // passed through leaveSelectedMarine.
        leaveSelectedMarine(g);
        s.mIdx = followingRecord(s.mIdx);
    } while (s.marines[static_cast<std::size_t>(s.mIdx)].onBoard == 0);
    // 3.
    SetButtons(g);
    MakeMarineVisible(g, s.mIdx);
    Drawscrn(g);
}

void Nextmarine_Click(Game& g) {
    g.platform.playSound(kSelectCue, SoundMode::Async);
    GetNextMarine(g);
}

void NoMoreMarines(Game& g) {
    g.s.AllDead = true;
    runLastMarineCheck(g);
    ShowReport(g, kResultFailed);
}

void MakeMarineVisible(Game& g, int index) {
    int k = tableIndex(index, kMarineCount);
    if (k < 0) return;
    GameState& s = g.s;
    const MarineRecord& m = s.marines[static_cast<std::size_t>(k)];
    bool visible = s.MarinePhase != 0 ? inPlayerView(s, m.x, m.y) : inPhaseView(s, m.x, m.y);
    if (visible) return;
    s.CenterX = m.x;
    s.CenterY = m.y;
    Drawscrn(g);
}

void Set_Marine_Name(Game& g) {
    const MarineRecord* m = selectedMarine(g.s);
    if (!m) return;
    // E.g. a kinter marine with 3 kills reads "<name> (SK)  [Kills: 3]".
    g.panel.MarineName =
        m->name + weaponSuffix(m->weapons) + "  [Kills: " + std::to_string(m->kills) + "]";
}

}  // namespace vaskorr

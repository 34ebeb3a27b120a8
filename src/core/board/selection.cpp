// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/selection.h"

#include <cstdlib>
#include <string>

#include "board/control_panel.h"
#include "board/events.h"
#include "board/mission_lookup.h"
#include "board/report.h"
#include "board/undo.h"
#include "board/view.h"

namespace vaskorr {
namespace {

// During the Skarrid phase the view follows the action more closely than the player's view.
constexpr int kPhaseViewHalfWidth = 8;
// The Skarrid-phase view is tested with strict bounds, so it covers 7 columns and 5 rows either
// side of the centre.
constexpr int kPhaseViewHalfHeight = 6;

// Inclusive bounds around the view centre. The half sizes come from kViewHalfWidth and
// kViewHalfHeight, not the phase constants above.
bool inPlayerView(const GameState& s, int x, int y) {
    return x >= s.view.centerX - kViewHalfWidth && x <= s.view.centerX + kViewHalfWidth &&
           y >= s.view.centerY - kViewHalfHeight && y <= s.view.centerY + kViewHalfHeight;
}

bool inPhaseView(const GameState& s, int x, int y) {
    return std::abs(s.view.centerY - y) < kPhaseViewHalfHeight &&
           std::abs(s.view.centerX - x) < kPhaseViewHalfWidth;
}

// The suffix names the ranged weapon; the last matching flag wins.
const char* weaponSuffix(int weapons) {
    // Flags are tested kinter, cannon, flamer. A marine with both cannon and flamer bits reads "
    // (HF)"; no weapon bit gives an empty suffix.
    const char* suffix = "";
    if (weapons & kWeaponKinter) suffix = " (SK)";
    if (weapons & kWeaponCannon) suffix = " (AC)";
    if (weapons & kWeaponFlamer) suffix = " (HF)";
    return suffix;
}

// The record after `index`, from the last record back to the first.
i16 followingRecord(int index) {
    // Wraps to record 0 after the last record, kMarineCount - 1. Any index whose successor falls
    // outside 0..kMarineCount-1 also restarts at 0.
    int next = index + 1;
    return static_cast<i16>(next < 0 || next >= kMarineCount ? 0 : next);
}

void tellPointsGivenUp(Game& g, const MarineRecord& m) {
    GameEvent e;
    e.kind = EventKind::Points;
    e.marine = g.s.turn.selectedMarine;
    e.count = m.actionPoints;
    e.text = m.name;
    e.text += " gives up ";
    e.text += m.actionPoints == 1 ? "one action point" : std::to_string(m.actionPoints) + " action points";
    tell(g, std::move(e));
}

}  // namespace

// tableIndex gives a negative value for an index outside the table, which becomes nullptr here.
MarineRecord* selectedMarine(GameState& s) {
    int k = tableIndex(s.turn.selectedMarine, kMarineCount);
    return k < 0 ? nullptr : &s.board.marines[static_cast<std::size_t>(k)];
}

const MarineRecord* selectedMarine(const GameState& s) {
    // The const overload reuses the mutable one. The cast only lets it share the lookup; nothing
    // is written through it.
    return selectedMarine(const_cast<GameState&>(s));
}

int firstMarineOnBoard(const GameState& s) {
    // Only deployable records are searched, and any positive onBoard counts here. anyMarineOnBoard
    // requires onBoard to be exactly 1.
    for (int k = 0; k < kDeployableMarines; ++k)
        if (s.board.marines[static_cast<std::size_t>(k)].onBoard > 0) return k;
    return -1;
}

bool anyMarineOnBoard(const GameState& s) {
    for (int k = 0; k < kDeployableMarines; ++k)
        if (s.board.marines[static_cast<std::size_t>(k)].onBoard == 1) return true;
    return false;
}

void leaveSelectedMarine(Game& g) {
    GameState& s = g.s;
    dropUndo(g);
    // Only a marine below full AP, one who has started acting, forfeits the rest. The log entry is
    // written only when some points remain.
    if (MarineRecord* m = selectedMarine(s); m && m->actionPoints < kMarineAP) {
        if (m->actionPoints > 0) tellPointsGivenUp(g, *m);
        m->actionPoints = 0;
    }
    // Cleared even when no record is selected.
    s.turn.moveAndFire = 0;
}

void selectNextMarine(Game& g) {
    GameState& s = g.s;
    // Nobody left to select.
    if (!anyMarineOnBoard(s)) {
        endIfSquadLost(g);
        return;
    }
    do {
        leaveSelectedMarine(g);
        s.turn.selectedMarine = followingRecord(s.turn.selectedMarine);
    } while (s.board.marines[static_cast<std::size_t>(s.turn.selectedMarine)].onBoard == 0);
    refreshPanel(g);
    // The board is redrawn even when keepMarineInView already redrew it after recentring.
    keepMarineInView(g, s.turn.selectedMarine);
    drawBoard(g);
}

void nextMarineOrder(Game& g) {
    g.platform.playSound(kSelectCue, SoundMode::Async);
    selectNextMarine(g);
}

void endIfSquadLost(Game& g) {
    // The loss flag is set before the last-marine check runs. endMission does not return.
    g.s.progress.squadLost = true;
    runLastMarineCheck(g);
    endMission(g, kResultFailed);
}

void keepMarineInView(Game& g, int index) {
    int k = tableIndex(index, kMarineCount);
    if (k < 0) return;
    GameState& s = g.s;
    const MarineRecord& m = s.board.marines[static_cast<std::size_t>(k)];
    // A nonzero marinePhase means the player's own turn, tested against the wider player view.
    // Otherwise the tighter Skarrid-phase window decides.
    bool visible = s.turn.marinePhase != 0 ? inPlayerView(s, m.x, m.y) : inPhaseView(s, m.x, m.y);
    if (visible) return;
    s.view.centerX = m.x;
    s.view.centerY = m.y;
    drawBoard(g);
}

void showMarineName(Game& g) {
    const MarineRecord* m = selectedMarine(g.s);
    if (!m) return;
    // Reads like "Name (AC)  [Kills: 3]".
    g.panel.marineName =
        m->name + weaponSuffix(m->weapons) + "  [Kills: " + std::to_string(m->kills) + "]";
}

}  // namespace vaskorr

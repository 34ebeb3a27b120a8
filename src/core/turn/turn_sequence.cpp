// SPDX-License-Identifier: GPL-3.0-or-later
#include "turn/turn_sequence.h"

#include "board/events.h"
#include "board/mission_framework.h"
#include "board/mission_lookup.h"
#include "board/selection.h"
#include "board/undo.h"
#include "board/view.h"
#include "marine/fire.h"
#include "missions/second_wave.h"
#include "skarrid/blips.h"
#include "turn/skarrid_phase.h"
#include "turn/startup.h"

namespace vaskorr {
namespace {

// After the Skarrid phase's usual arrivals: the second wave's, when the mission has one due.
void runSecondWave(Game& g) {
    if (!secondWaveDue(g.s)) return;
    openSecondWaveEntries(g.s);
    bringInBlips(g, 0);
    reopenFirstWaveEntries(g.s);
}

// Every marine gets its points back, the first marine on the board is selected and a new
// command-point die is rolled.
void startNextTurn(Game& g) {
    GameState& s = g.s;
    enterStage(g, GameStage::Marine);
    for (int k = 0; k < kDeployableMarines; ++k)
        s.board.marines[static_cast<std::size_t>(k)].actionPoints = kMarineAP;
    s.turn.sustainedFireBonus = 0;
    s.turn.moveAndFire = 0;  // a move-and-fire armed last turn does not carry over
    if (int first = firstMarineOnBoard(s); first >= 0)
        s.turn.selectedMarine = static_cast<i16>(first);
    s.turn.commandPoints = static_cast<i16>(g.rng.die(6));
    s.turn.marinePhase = 1;
    decayFires(g);
    // The redraw offers the turn button again.
    if (const MarineRecord* m = selectedMarine(s)) {
        s.view.centerX = m->x;
        s.view.centerY = m->y;
    }
    drawBoard(g);
    g.platform.setCursor(CursorKind::Normal);
    flashObjective(g);
}

}  // namespace

void endMarinePhase(Game& g) {
    if (g.s.turn.placingMarines)
        beginMission(g);
    else
        endTurn(g);
}

void endTurn(Game& g) {
    GameState& s = g.s;
    enterStage(g, GameStage::Skarrid);
    g.platform.playSound(kTurnButtonCue, SoundMode::Async);
    dropUndo(g);
    g.panel[Button::Turn].enabled = false;
    g.platform.setCursor(CursorKind::Busy);
    runEndOfMarinePhaseCheck(g);
    decayFires(g);
    s.turn.marinePhase = 0;
    drawBoard(g);
    // This turn's reinforcements.
    bringInBlips(g, 0);
    runSecondWave(g);
    countDownBlipDelays(s);
    revealAndMovePasses(g);
    moveBlipsInOrder(g);
    s.turn.turnCount = wrap16(s.turn.turnCount + 1);
    runEndOfSkarridPhaseCheck(g);
    startNextTurn(g);
}

}  // namespace vaskorr

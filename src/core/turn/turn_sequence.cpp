#include "turn/turn_sequence.h"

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

// 14-20: every marine gets its points back, the first marine on the board is selected and a new
// command-point die is rolled.
void startNextTurn(Game& g) {
    GameState& s = g.s;
    // 14.
    for (int k = 0; k < kDeployableMarines; ++k)
        s.board.marines[static_cast<std::size_t>(k)].actionPoints = kMarineAP;
    s.turn.sustainedFireBonus = 0;
    s.turn.moveAndFire = 0;  // a move-and-fire armed last turn does not carry over
    // 15.
    if (int first = firstMarineOnBoard(s); first >= 0)
        s.turn.selectedMarine = static_cast<i16>(first);
    // 16. The scanner stays where it is in this window: nothing to put back.
    // 17.
    s.turn.commandPoints = static_cast<i16>(g.rng.die(6));
    // 18.
    s.turn.marinePhase = 1;
    decayFires(g);
    // 19. The redraw offers the turn button again.
    if (const MarineRecord* m = selectedMarine(s)) {
        s.view.centerX = m->x;
        s.view.centerY = m->y;
    }
    drawBoard(g);
    g.platform.setCursor(CursorKind::Normal);
    // 20.
    flashObjective(g);
}

}  // namespace

void endMarinePhase(Game& g) {
    if (g.s.turn.placingMarines)
        beginMission(g);
    else
        endTurn(g);
}

void endTurnOrder(Game& g) {
    endMarinePhase(g);
}

void endTurn(Game& g) {
    GameState& s = g.s;
    // 1.
    g.platform.playSound(kTurnButtonCue, SoundMode::Async);
    dropUndo(g);
    // 2.
    g.panel[Button::TurnButton].enabled = false;
    g.platform.setCursor(CursorKind::Busy);
    // 3. The scanner keeps its place in this window: nothing to move.
    // 4.
    runEndOfMarinePhaseCheck(g);
    // 5.
    decayFires(g);
    // 6.
    s.turn.marinePhase = 0;
    drawBoard(g);
    // 7. This turn's reinforcements.
    bringInBlips(g, 0);
    // 8.
    runSecondWave(g);
    // 9.
    countDownBlipDelays(s);
    // 10.
    revealAndMovePasses(g);
    // 11.
    moveBlipsInOrder(g);
    // 12.
    s.turn.turnCount = wrap16(s.turn.turnCount + 1);
    // 13.
    runEndOfSkarridPhaseCheck(g);
    // 14-20.
    startNextTurn(g);
}

}  // namespace vaskorr

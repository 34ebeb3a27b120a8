// SPDX-License-Identifier: GPL-3.0-or-later
#include "marine/flamer.h"

#include <cstdlib>

#include "board/control_panel.h"
#include "board/events.h"
#include "board/selection.h"
#include "board/sight.h"
#include "board/undo.h"
#include "board/view.h"
#include "marine/fire.h"
#include "marine/ranged_fire.h"
#include "state/map_access.h"
#include "state/messages.h"

namespace vaskorr {
namespace {

// A flamer marine with fewer shots than this in all is no longer a preferred target.
constexpr int kMarkedFuel = 9;

// What the flames catch at once.
void burnWhatStands(Game& g, int x, int y) {
    // A Skarrid in the cell gets burnSkarrid's roll at once. A data unit lying there is taken off
    // the board, and objectState becomes 2.
    GameState& s = g.s;
    if (occupantAt(s, x, y) == kOccupantSkarrid) burnSkarrid(g, s.board.map.at(x, y, kLayerIndex));
    if (s.board.map.at(x, y, kLayerObject) == kObjectDataUnit) {
        s.board.objectState = 2;
        s.board.map.set(x, y, kLayerObject, 0);
        drawTile(g, x, y);
    }
}

}  // namespace

// Refuses closed doors, burning cells and cells already at kFireFresh2, and asks for frontal-close
// sight from the viewer. While lastTargetX is negative any such cell may start the chain. After
// that the cell must touch the last one, diagonals included: after (5,5), (6,4) is taken and (7,5)
// is refused.
bool chainTakes(const GameState& s, Cell viewer, int x, int y) {
    const i16 fire = flameAt(s, x, y);
    if (doorStateAt(s, x, y) == kDoorClosed || isBurning(fire) || fire == kFireFresh2) return false;
    if (sightGradeOfWorkingCells(s, viewer, {x, y}) != kSightFrontalClose) return false;
    if (s.turn.lastTargetX < 0) return true;
    return std::abs(x - s.turn.lastTargetX) <= 1 && std::abs(y - s.turn.lastTargetY) <= 1;
}

void startFlameChain(Game& g) {
    GameState& s = g.s;
    s.turn.targeting = kLayingFlameChain;
    refreshPanel(g);
    // The -1 marks an empty chain, so chainTakes lets the first click start anywhere in sight.
    s.turn.lastTargetX = -1;
    s.turn.lastTargetY = -1;
    for (const char* line : {" ", "Click on squares for", "  Chain of Fire...",
                             "Click Flamer button again", "  when done...", " "})
        showMessage(g, line);
}

void flamerChainClick(Game& g, Cell target) {
    GameState& s = g.s;
    MarineRecord* m = selectedMarine(s);
    if (!m) return;
    const int x = target.x, y = target.y;
    dropUndo(g);
    if (MarineRecord* there = marineAt(s, x, y)) {
        // Clicking the marine himself ends the chain: targeting is still kLayingFlameChain, so
        // fireOrder lights it. Clicking any other marine does nothing.
        if (there == m) fireOrder(g);
        return;
    }
    if (!chainTakes(s, {m->x, m->y}, x, y))
        return refuse(
            g, "The flames cannot reach there: the chain runs square by square, close in front");
    // Adds kFireFresh1 and caps the sum at kFireFresh2, so a cell clicked while already fresh
    // rises to the second fresh level.
    const int fire = s.board.map.at(x, y, kLayerFire) + kFireFresh1;
    s.board.map.set(x, y, kLayerFire, fire > kFireFresh2 ? kFireFresh2 : fire);
    g.platform.playSound(kFlamerCue, SoundMode::Async);
    drawTile(g, x, y);
    --m->ammo;
    // Total fuel left. With no reloads and 8 shots, 8 < kMarkedFuel clears the target flag.
    const i16 fuel = wrap16(m->reloads * kFlamerAmmo + m->ammo);
    if (fuel < kMarkedFuel) m->target = 0;
    s.turn.lastTargetX = wrap16(x);
    s.turn.lastTargetY = wrap16(y);
    burnWhatStands(g, x, y);
    // An empty load jams the flamer and confirms the chain straight away through fireOrder.
    if (m->ammo > 0) {
        offerAuxWeapon(g);
        drawScanner(g);
    } else {
        m->weaponState = kWeaponJammed;
        fireOrder(g);
    }
}

}  // namespace vaskorr

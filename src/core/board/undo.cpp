// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/undo.h"

#include "board/control_panel.h"
#include "board/selection.h"
#include "board/view.h"
#include "state/map_loader.h"

namespace vaskorr {

void saveUndo(Game& g) {
    GameState& s = g.s;
    const MarineRecord* m = selectedMarine(s);
    // No selected marine: no snapshot is taken and the undo button is left as it was.
    if (!m) return;
    // Only one snapshot exists; a later saveUndo overwrites it.
    s.undo.held = true;
    s.undo.facing = m->facing;
    s.undo.x = m->x;
    s.undo.y = m->y;
    s.undo.actionPoints = m->actionPoints;
    s.undo.commandPoints = s.turn.commandPoints;
    s.undo.weaponState = m->weaponState;
    s.undo.ammo = m->ammo;
    s.undo.reloads = m->reloads;
    s.undo.target = m->target;
    s.undo.cargo = m->cargo;
    // The object layer under the marine's cell is read now, so undo can put back an object picked
    // up or dropped there.
    s.undo.objectUnder = s.board.map.at(m->x, m->y, kLayerObject);
    offerUndo(g);
}

void dropUndo(Game& g) {
    clearUndoRecord(g.s);
    // offerUndo runs after the record is cleared, so the button follows the held flag.
    offerUndo(g);
}

void undoLastAction(Game& g) {
    GameState& s = g.s;
    MarineRecord* m = selectedMarine(s);
    // The snapshot is applied to whichever marine is selected now, and its index on the board
    // comes from turn.selectedMarine.
    if (!s.undo.held || !m) return;
    m->facing = s.undo.facing;
    // The old cell's marks are cleared before the position changes, so the marine never stands on
    // two cells.
    s.board.map.set(m->x, m->y, kLayerOccupant, kOccupantNone);
    s.board.map.set(m->x, m->y, kLayerIndex, 0);
    m->x = s.undo.x;
    m->y = s.undo.y;
    s.board.map.set(m->x, m->y, kLayerOccupant, kOccupantMarine);
    s.board.map.set(m->x, m->y, kLayerIndex, s.turn.selectedMarine);
    m->actionPoints = s.undo.actionPoints;
    s.turn.commandPoints = s.undo.commandPoints;
    m->weaponState = s.undo.weaponState;
    m->ammo = s.undo.ammo;
    m->reloads = s.undo.reloads;
    m->target = s.undo.target;
    m->cargo = s.undo.cargo;
    // A carried object goes back with its carrier.
    if (m->cargo > 0) {
        s.board.objectX = m->x;
        s.board.objectY = m->y;
    }
    s.board.map.set(m->x, m->y, kLayerObject, s.undo.objectUnder);
    drawBoard(g);
    // The snapshot is used up: each saveUndo allows one undo.
    dropUndo(g);
}

}  // namespace vaskorr

/*
 * A one-step undo for the selected marine. SaveUndo copies that marine's facing, cell, points,
 * weapon state, ammo, reloads, target and cargo, and the object under it, into the state's undo
 * fields. btnUndo_Click moves the marine back on the map and restores those values. ClearUndo
 * drops the record. Each of them refreshes the Undo button afterwards.
 */
#include "turn/undo.h"

#include "marine/control_panel.h"
#include "state/map_loader.h"
#include "turn/selection.h"
#include "turn/view.h"

namespace vaskorr {

// With no marine selected nothing is copied, and any earlier record stays as it was.
void SaveUndo(Game& g) {
    GameState& s = g.s;
    const MarineRecord* m = selectedMarine(s);
    if (!m) return;
    // 1.
    s.undoFlag = true;
    // 2.
    s.undoFacing = m->facing;
    s.undoX = m->x;
    s.undoY = m->y;
    s.undoAP = m->AP;
    s.undoCP = s.marCP;
    s.undoStatus = m->weaponState;
    s.undoAmmo = m->ammo;
    s.undoReloads = m->reloads;
    s.undoTarget = m->target;
    s.undoCargo = m->cargo;
    // 3.
    s.undoLocTarget = s.map.at(m->x, m->y, kLayerObject);
    // 4.
    Set_Undo_Button(g);
}

void ClearUndo(Game& g) {
    clearUndoRecord(g.s);
    Set_Undo_Button(g);
}

void btnUndo_Click(Game& g) {
    GameState& s = g.s;
    MarineRecord* m = selectedMarine(s);
    // Without a saved record or a selected marine the click does nothing.
    if (!s.undoFlag || !m) return;
    // 1.
    m->facing = s.undoFacing;
    // 2.
    s.map.set(m->x, m->y, kLayerOccupant, kOccupantNone);
    // The marine's current cell is cleared before the saved coordinates replace x and y, because
    // after that the old cell can no longer be found.
    s.map.set(m->x, m->y, kLayerIndex, 0);
    // 3.
    m->x = s.undoX;
    m->y = s.undoY;
    // 4.
    s.map.set(m->x, m->y, kLayerOccupant, kOccupantMarine);
    s.map.set(m->x, m->y, kLayerIndex, s.mIdx);
    // 5.
    m->AP = s.undoAP;
    s.marCP = s.undoCP;
    m->weaponState = s.undoStatus;
    m->ammo = s.undoAmmo;
    m->reloads = s.undoReloads;
    m->target = s.undoTarget;
    m->cargo = s.undoCargo;
    // A carried object goes back with its carrier.
    if (m->cargo > 0) {
        s.mokX = m->x;
        s.mokY = m->y;
    }
    // 6.
    s.map.set(m->x, m->y, kLayerObject, s.undoLocTarget);
    // 7.
    Drawscrn(g);
    // 8.
    ClearUndo(g);
}

}  // namespace vaskorr

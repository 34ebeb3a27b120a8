// SPDX-License-Identifier: GPL-3.0-or-later
#include "marine/aux_weapon.h"

#include "board/action_costs.h"
#include "board/control_panel.h"
#include "board/points.h"
#include "board/redraw.h"
#include "board/selection.h"
#include "board/undo.h"
#include "board/view.h"

namespace vaskorr {
namespace {

void goOnOverwatch(Game& g, MarineRecord& m) {
    g.platform.playSound(kSetOverwatchCue, SoundMode::Async);
    // The snapshot is taken before weaponState and the points change, so undo restores the ready
    // gun and the spent points.
    saveUndo(g);
    g.s.turn.sustainedFireBonus = 0;
    m.weaponState = kWeaponOverwatch;
    spendActionPoints(g, kOverwatchCost);
    // Only the marine's own cell is redrawn here; the jam and reload paths redraw around it.
    drawTile(g, m.x, m.y);
}

void clearJam(Game& g, MarineRecord& m, int cost) {
    g.platform.playSound(kClearJamCue, SoundMode::Async);
    saveUndo(g);
    m.weaponState = kWeaponReady;
    // The cost is passed in because the kinter and the cannon clear a jam at different prices.
    spendActionPoints(g, cost);
    redrawAround(g, m.x, m.y);
}

void reload(Game& g, MarineRecord& m) {
    g.platform.playSound(kReloadCue, SoundMode::Async);
    saveUndo(g);
    // Ammo is set to kFlamerAmmo whatever was left, and one reload is used.
    m.ammo = kFlamerAmmo;
    m.weaponState = kWeaponReady;
    --m.reloads;
    spendActionPoints(g, kReloadCost);
    redrawAround(g, m.x, m.y);
}

}  // namespace

void useAuxWeapon(Game& g) {
    GameState& s = g.s;
    MarineRecord* m = selectedMarine(s);
    if (!m) return;
    keepMarineInView(g, s.turn.selectedMarine);
    const bool kinter = (m->weapons & kWeaponKinter) != 0;
    const bool cannon = (m->weapons & kWeaponCannon) != 0;
    // Guns come first: a marine with a ready or jammed kinter or cannon never reloads a flamer
    // here; a gun in any other state (overwatch) with no flamer does nothing but refresh the
    // panel.
    if ((kinter || cannon) && m->weaponState == kWeaponReady)
        goOnOverwatch(g, *m);
    else if (kinter && m->weaponState == kWeaponJammed)
        clearJam(g, *m, kKinterClearJamCost);
    else if (cannon && m->weaponState == kWeaponJammed)
        clearJam(g, *m, kCannonClearJamCost);
    else if (m->weapons & kWeaponFlamer)
        reload(g, *m);
    // The panel is refreshed in every case, even when no action ran.
    refreshPanel(g);
}

}  // namespace vaskorr

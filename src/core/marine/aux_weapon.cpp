#include "marine/aux_weapon.h"

#include "marine/action_costs.h"
#include "marine/control_panel.h"
#include "marine/redraw.h"
#include "turn/points.h"
#include "turn/selection.h"
#include "turn/undo.h"
#include "turn/view.h"

namespace vaskorr {
namespace {

void goOnOverwatch(Game& g, MarineRecord& m) {
    g.platform.playSound(kSetOverwatchCue, SoundMode::Async);
    saveUndo(g);
    g.s.turn.sustainedFireBonus = 0;
    m.weaponState = kWeaponOverwatch;
    spendActionPoints(g, kOverwatchCost);
    drawTile(g, m.x, m.y);
}

void clearJam(Game& g, MarineRecord& m, int cost) {
    g.platform.playSound(kClearJamCue, SoundMode::Async);
    saveUndo(g);
    m.weaponState = kWeaponReady;
    spendActionPoints(g, cost);
    redrawAround(g, m.x, m.y);
}

void reload(Game& g, MarineRecord& m) {
    g.platform.playSound(kReloadCue, SoundMode::Async);
    saveUndo(g);
    m.ammo = kFlamerAmmo;
    m.weaponState = kWeaponReady;
    --m.reloads;
    spendActionPoints(g, kReloadCost);
    redrawAround(g, m.x, m.y);
}

}  // namespace

void auxWeaponAction(Game& g) {
    GameState& s = g.s;
    MarineRecord* m = selectedMarine(s);
    if (!m) return;
    keepMarineInView(g, s.turn.selectedMarine);
    const bool kinter = (m->weapons & kWeaponKinter) != 0;
    const bool cannon = (m->weapons & kWeaponCannon) != 0;
    if ((kinter || cannon) && m->weaponState == kWeaponReady)
        goOnOverwatch(g, *m);
    else if (kinter && m->weaponState == kWeaponJammed)
        clearJam(g, *m, kKinterClearJamCost);
    else if (cannon && m->weaponState == kWeaponJammed)
        clearJam(g, *m, kCannonClearJamCost);
    else if (m->weapons & kWeaponFlamer)
        reload(g, *m);
    refreshPanel(g);
}

}  // namespace vaskorr

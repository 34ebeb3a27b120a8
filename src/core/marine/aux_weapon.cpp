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
    SaveUndo(g);
    g.s.SusFireBonus = 0;
    m.weaponState = kWeaponOverwatch;
    ChangeAP(g, kOverwatchCost);
    DrawTile(g, m.x, m.y);
}

void clearJam(Game& g, MarineRecord& m, int cost) {
    g.platform.playSound(kClearJamCue, SoundMode::Async);
    SaveUndo(g);
    m.weaponState = kWeaponReady;
    ChangeAP(g, cost);
    RedrawNeighbourTiles(g, m.x, m.y);
}

void reload(Game& g, MarineRecord& m) {
    g.platform.playSound(kReloadCue, SoundMode::Async);
    SaveUndo(g);
    m.ammo = kFlamerAmmo;
    m.weaponState = kWeaponReady;
    --m.reloads;
    ChangeAP(g, kReloadCost);
    RedrawNeighbourTiles(g, m.x, m.y);
}

}  // namespace

void auxWeaponAction(Game& g) {
    GameState& s = g.s;
    MarineRecord* m = selectedMarine(s);
    if (!m) return;
    MakeMarineVisible(g, s.mIdx);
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
    SetButtons(g);
}

}  // namespace vaskorr

#include "marine/ranged_fire.h"

#include <cstdlib>

#include "marine/action_costs.h"
#include "marine/control_panel.h"
#include "marine/fire.h"
#include "marine/flamer.h"
#include "marine/overwatch.h"
#include "marine/shot_dice.h"
#include "marine/targets.h"
#include "marine/tile_hits.h"
#include "state/messages.h"
#include "turn/points.h"
#include "turn/selection.h"
#include "turn/undo.h"
#include "turn/view.h"

namespace vaskorr {
namespace {

// The bonus of a standing marine firing again at the target of its previous shot.
void setSustainedFireBonus(GameState& s) {
    s.SusFireBonus = s.tx == s.old_x && s.ty == s.old_y && s.moveNfire == 0 ? 1 : 0;
}

// The marine's gun resolves its shot at (tx, ty).
void resolveShot(Game& g, const MarineRecord& m) {
    GameState& s = g.s;
    if (firesCannon(m))
        ResolveCannonShot(g, s.tx, s.ty);
    else
        ShootAtSkarrid(g, s.mIdx);
}

// A shot of a move-and-fire step is free; any other costs a point.
void payForShot(Game& g) {
    if (g.s.moveNfire == 1)
        clearMessages(g);
    else
        ChangeAP(g, kGunShotCost);
}

// AutoFire step 4: the one target in sight is (fx, fy).
void fireAtLoneTarget(Game& g, MarineRecord& m, int fx, int fy) {
    GameState& s = g.s;
    s.tx = wrap16(fx);
    s.ty = wrap16(fy);
    setSustainedFireBonus(s);
    payForShot(g);
    s.old_x = s.tx;
    s.old_y = s.ty;
    s.moveNfire = 0;
    BreakOverwatch(g, s.mIdx);
    FireKinter(g);
    resolveShot(g, m);
    SetButtons(g);
}

}  // namespace

void fireButtonAction(Game& g) {
    GameState& s = g.s;
    MarineRecord* m = selectedMarine(s);
    // 1.
    ClearUndo(g);
    // 2.
    if (s.Targeting == 3) {
        SetFire(g);
        s.Targeting = 0;
        if (m) DrawTile(g, m->x, m->y);
        SetButtons(g);
        return;
    }
    // 3.
    if (!m) return;
    if (m->weapons & kWeaponFlamer) {
        g.platform.setCursor(CursorKind::Targeting);
        FireFlamer(g);
    } else if (m->weapons & (kWeaponKinter | kWeaponCannon)) {
        AutoFire(g);
    }
}

void MFire_Button_Click(Game& g) {
    GameState& s = g.s;
    const MarineRecord* m = selectedMarine(s);
    if (!m || m->weaponState == kWeaponJammed) return;
    BreakOverwatch(g, s.mIdx);
    s.moveNfire = 1;
}

void AutoFire(Game& g) {
    GameState& s = g.s;
    MarineRecord* m = selectedMarine(s);
    if (!m) return;
    // 1.
    g.panel[Button::kinter].enabled = false;
    s.ox = m->x;
    s.oy = m->y;
    // 2. Columns outer, rows inner; the last find is the one kept.
    int found = 0, fx = 0, fy = 0;
    for (int x = s.minXused; x <= s.maxXused; ++x) {
        for (int y = s.minYused; y <= s.maxYused; ++y) {
            if (!isScanTarget(s, x, y) || !inFrontalZone(s, x, y)) continue;
            ++found;
            fx = x;
            fy = y;
            ringTarget(s, x, y);
        }
    }
    // 3.-5.
    if (found == 0) {
        g.panel[Button::kinter].enabled = true;
        s.moveNfire = 0;
    } else if (found == 1) {
        fireAtLoneTarget(g, *m, fx, fy);
    } else {
        g.platform.setCursor(CursorKind::Targeting);
        s.Targeting = 1;
        Drawscrn(g);
        g.platform.playSound(kPipCue, SoundMode::Async);
    }
}

void pickTargetClick(Game& g) {
    GameState& s = g.s;
    MarineRecord* m = selectedMarine(s);
    if (!m || !isPickTarget(s, s.tx, s.ty)) {
        s.moveNfire = 0;
        s.Targeting = 0;
        clearTargetCircles(g);
        return;
    }
    setSustainedFireBonus(s);
    if (inFrontalZone(s, s.tx, s.ty)) {
        ClearUndo(g);
        s.old_x = s.tx;
        s.old_y = s.ty;
        payForShot(g);
        FireKinter(g);
        resolveShot(g, *m);
        // A storm kinter's overkill left to pick keeps the board modal.
        if (s.Targeting != 2) s.Targeting = 0;
        BreakOverwatch(g, s.mIdx);
        SetButtons(g);
        // Only a shot taken uses up the move-and-fire: a target out of sight leaves the choice
        // open, and the shot still to come is still the free one.
        s.moveNfire = 0;
    }
    clearMessages(g);
}

void pickOverkillClick(Game& g) {
    GameState& s = g.s;
    ClearUndo(g);
    const MarineRecord* m = selectedMarine(s);
    const int reach = m && firesCannon(*m) ? kCannonOverkillRadius : kKinterOverkillRadius;
    const int x = s.tx, y = s.ty;
    const bool valid =
        std::abs(x - s.old_x) <= reach && std::abs(y - s.old_y) <= reach && inFrontalZone(s, x, y);
    if (valid) {
        TileHitByKinter(g);
        DrawTile(g, x, y);
    } else {
        g.platform.infoBox("Vaskorr", kNotOverkillText);
    }
    s.Targeting = 0;
    SetButtons(g);
    clearTargetCircles(g);
    s.old_x = -1;
    s.old_y = -1;
    s.TargetPicked = true;
}

}  // namespace vaskorr

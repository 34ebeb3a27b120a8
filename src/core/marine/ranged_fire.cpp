// SPDX-License-Identifier: GPL-3.0-or-later
#include "marine/ranged_fire.h"

#include <cstdlib>

#include "board/action_costs.h"
#include "board/control_panel.h"
#include "board/events.h"
#include "board/overwatch.h"
#include "board/points.h"
#include "board/selection.h"
#include "board/shot_dice.h"
#include "board/targets.h"
#include "board/tile_hits.h"
#include "board/undo.h"
#include "board/view.h"
#include "marine/fire.h"
#include "marine/flamer.h"
#include "state/messages.h"

namespace vaskorr {
namespace {

// The bonus of a standing marine firing again at the target of its previous shot.
void setSustainedFireBonus(GameState& s, Cell target) {
    s.turn.sustainedFireBonus =
        target.x == s.turn.lastTargetX && target.y == s.turn.lastTargetY && s.turn.moveAndFire == 0
            ? 1
            : 0;
}

// The marine's gun resolves its shot at `target`.
void resolveShot(Game& g, const MarineRecord& m, Cell target) {
    GameState& s = g.s;
    if (firesCannon(m))
        fireCannonAt(g, target.x, target.y);
    else
        shootStormKinter(g, s.turn.selectedMarine, target);
}

// A shot of a move-and-fire step is free; any other costs a point.
void payForShot(Game& g) {
    if (g.s.turn.moveAndFire == 1)
        clearMessages(g);
    else
        spendActionPoints(g, kGunShotCost);
}

// The scan of the frontal zone found one target in sight, on (fx, fy): it is fired at.
void fireAtLoneTarget(Game& g, MarineRecord& m, int fx, int fy) {
    GameState& s = g.s;
    const Cell target{fx, fy};
    setSustainedFireBonus(s, target);
    payForShot(g);
    s.turn.lastTargetX = wrap16(fx);
    s.turn.lastTargetY = wrap16(fy);
    s.turn.moveAndFire = 0;
    breakOverwatch(g, s.turn.selectedMarine);
    shotEffects(g);
    resolveShot(g, m, target);
    refreshPanel(g);
}

}  // namespace

void fireOrder(Game& g) {
    GameState& s = g.s;
    MarineRecord* m = selectedMarine(s);
    dropUndo(g);
    if (s.turn.targeting == kLayingFlameChain) {
        lightFlameChain(g);
        s.turn.targeting = kNotTargeting;
        if (m) drawTile(g, m->x, m->y);
        refreshPanel(g);
        return;
    }
    if (!m) return;
    if (m->weapons & kWeaponFlamer) {
        g.platform.setCursor(CursorKind::Targeting);
        startFlameChain(g);
    } else if (m->weapons & (kWeaponKinter | kWeaponCannon)) {
        fireAtFrontalZone(g);
    }
}

void armMoveAndFire(Game& g) {
    GameState& s = g.s;
    const MarineRecord* m = selectedMarine(s);
    if (!m || m->weaponState == kWeaponJammed) return;
    breakOverwatch(g, s.turn.selectedMarine);
    s.turn.moveAndFire = 1;
}

void fireAtFrontalZone(Game& g) {
    GameState& s = g.s;
    MarineRecord* m = selectedMarine(s);
    if (!m) return;
    g.panel[Button::Fire].enabled = false;
    const Cell viewer{m->x, m->y};
    // Columns outer, rows inner; the last find is the one kept.
    int found = 0, fx = 0, fy = 0;
    for (int x = s.board.minX; x <= s.board.maxX; ++x) {
        for (int y = s.board.minY; y <= s.board.maxY; ++y) {
            if (!isScanTarget(s, x, y) || !inFrontalZone(s, viewer, x, y)) continue;
            ++found;
            fx = x;
            fy = y;
            ringTarget(s, x, y);
        }
    }
    if (found == 0) {
        g.panel[Button::Fire].enabled = true;
        s.turn.moveAndFire = 0;
        refuse(g, "No target in sight");
    } else if (found == 1) {
        fireAtLoneTarget(g, *m, fx, fy);
    } else {
        g.platform.setCursor(CursorKind::Targeting);
        s.turn.targeting = kPickingTarget;
        drawBoard(g);
        g.platform.playSound(kPipCue, SoundMode::Async);
    }
}

void pickTargetClick(Game& g, Cell target) {
    GameState& s = g.s;
    MarineRecord* m = selectedMarine(s);
    if (!m || !isPickTarget(s, target.x, target.y)) {
        s.turn.moveAndFire = 0;
        s.turn.targeting = kNotTargeting;
        clearTargetCircles(g);
        refuse(g, "No target there: the shot is called off");
        return;
    }
    setSustainedFireBonus(s, target);
    if (inFrontalZone(s, {m->x, m->y}, target.x, target.y)) {
        dropUndo(g);
        s.turn.lastTargetX = wrap16(target.x);
        s.turn.lastTargetY = wrap16(target.y);
        payForShot(g);
        shotEffects(g);
        resolveShot(g, *m, target);
        // A storm kinter's overkill left to pick keeps the board modal.
        if (s.turn.targeting != kPickingOverkill) s.turn.targeting = kNotTargeting;
        breakOverwatch(g, s.turn.selectedMarine);
        refreshPanel(g);
        // Only a shot taken uses up the move-and-fire: a target out of sight leaves the choice
        // open, and the shot still to come is still the free one.
        s.turn.moveAndFire = 0;
    } else {
        refuse(g, "That target is out of the marine's sight");
    }
    clearMessages(g);
}

void pickOverkillClick(Game& g, Cell target) {
    GameState& s = g.s;
    dropUndo(g);
    const MarineRecord* m = selectedMarine(s);
    const int reach = m && firesCannon(*m) ? kCannonOverkillRadius : kKinterOverkillRadius;
    const int x = target.x, y = target.y;
    const bool valid = std::abs(x - s.turn.lastTargetX) <= reach &&
                       std::abs(y - s.turn.lastTargetY) <= reach && inSelectedFrontalZone(s, x, y);
    if (valid) {
        tellOverkill(g, target);
        hitCell(g, target);
        drawTile(g, x, y);
    } else {
        g.platform.infoBox("Vaskorr", kNotOverkillText);
    }
    s.turn.targeting = kNotTargeting;
    refreshPanel(g);
    clearTargetCircles(g);
    s.turn.lastTargetX = -1;
    s.turn.lastTargetY = -1;
    s.turn.targetPicked = true;
}

}  // namespace vaskorr

// SPDX-License-Identifier: GPL-3.0-or-later
#include "marine/close_assault.h"

#include "board/action_costs.h"
#include "board/control_panel.h"
#include "board/doors.h"
#include "board/kills.h"
#include "board/pause.h"
#include "board/points.h"
#include "board/selection.h"
#include "board/sight.h"
#include "board/steps.h"
#include "board/undo.h"
#include "board/view.h"
#include "state/map_access.h"

namespace vaskorr {

void assaultInFront(Game& g) {
    GameState& s = g.s;
    MarineRecord* m = selectedMarine(s);
    if (!m) return;
    // An assault cannot be undone, so any held snapshot is dropped before the roll.
    dropUndo(g);
    const int x = frontX(m->x, m->facing), y = frontY(m->y, m->facing);
    SkarridRecord* foe = skarridAt(s, x, y);
    // A Skarrid in the front cell takes precedence, so the door counts only when no Skarrid stands
    // there.
    const bool door = !foe && doorStateAt(s, x, y) == kDoorClosed;
    // The roll and the point cost happen even when the front cell holds neither foe nor door.
    const i16 result = rollCloseCombat(g, {m->x, m->y}, {x, y});
    spendActionPoints(g, kAssaultCost);
    refreshPanel(g);
    if (result == kAssaultSkarridWins) {
        if (door) {
            g.platform.playSound(kDoorHitCue, SoundMode::Async);
        } else if (foe && (foe->facing - m->facing == 2 || m->facing - foe->facing == 2)) {
            killMarine(g, s.turn.selectedMarine);
            selectNextMarine(g);
            revealSeenBlips(g);
        } else if (foe) {
            // Otherwise the Skarrid survives but is turned to the opposite of the marine's facing.
            foe->facing = aboutFace(m->facing);
            drawTile(g, x, y);
        }
    }
    if (result == kAssaultMarineWins) {
        if (door) {
            // A won assault on a door breaks it with its own message text, unlike the shot in
            // hitCell.
            breakDoor(g, {x, y}, "Door broken down");
            g.platform.playSound(kDoorHitCue, SoundMode::Async);
            drawTile(g, x, y);
        } else if (foe) {
            const bool sword = m->closeCombat == kPowerSword;
            g.platform.playSound(sword ? kSwordHitCue : kFistHitCue, SoundMode::Async);
            pause(g, kSwingPause);
            // The Skarrid is killed after the swing pause, then blips are revealed for the cell it
            // freed.
            killSkarrid(g, s.board.map.at(x, y, kLayerIndex));
            revealSeenBlips(g);
        }
    }
}

}  // namespace vaskorr

// SPDX-License-Identifier: GPL-3.0-or-later
#include "turn/map_click.h"

#include <cstdlib>

#include "board/selection.h"
#include "board/undo.h"
#include "board/view.h"
#include "marine/flamer.h"
#include "marine/movement.h"
#include "marine/placement.h"
#include "marine/ranged_fire.h"
#include "state/map_access.h"
#include "turn/marine_orders.h"

namespace vaskorr {
namespace {

bool facesAlongColumn(int facing) {
    return facing == kNorth || facing == kSouth;
}

bool facesAlongRow(int facing) {
    return facing == kEast || facing == kWest;
}

void aboutFaceIfOffered(Game& g) {
    if (g.panel[Button::AboutFace].enabled || g.s.turn.placingMarines) turnAbout(g);
}

// The arrow that steps marine `m` towards the click (x, y); -1 for none. Straight ahead or behind
// along its facing, or along an exact diagonal.
int arrowTowards(const MarineRecord& m, int x, int y) {
    const int facing = m.facing;
    const int dx = x - m.x, dy = y - m.y;
    if (facesAlongColumn(facing) && dx == 0) return dy >= 0 ? kArrowSouth : kArrowNorth;
    if (facesAlongRow(facing) && dy == 0) return dx <= 0 ? kArrowWest : kArrowEast;
    if (dx == 0 || std::abs(dx) != std::abs(dy)) return -1;
    if (dx < 0) return dy < 0 ? kArrowNorthWest : kArrowSouthWest;
    return dy < 0 ? kArrowNorthEast : kArrowSouthEast;
}

// A click on a marine: the left button selects another marine; on the selected marine it
// fires (left) or uses the auxiliary weapon (right).
void clickOnMarine(Game& g, int button, MarineRecord& clicked) {
    GameState& s = g.s;
    const int k = static_cast<int>(&clicked - s.board.marines.data());
    if (k != s.turn.selectedMarine) {
        if (button != kMouseLeft) return;
        leaveSelectedMarine(g);
        s.turn.selectedMarine = static_cast<i16>(k);
        keepMarineInView(g, k);
        drawBoard(g);
        g.platform.playSound(kSelectCue, SoundMode::Async);
        return;
    }
    if (button == kMouseLeft) {
        if (g.panel[Button::Fire].enabled) fireOrder(g);
    } else if (g.panel[Button::AuxWeapon].enabled) {
        saveUndo(g);
        useAuxWeapon(g);
    }
}

// A click on any other cell: a step towards it (left) or a turn (right).
void clickOnCell(Game& g, int button, int shift, int x, int y) {
    GameState& s = g.s;
    const MarineRecord* m = selectedMarine(s);
    if (!m || m->onBoard != 1) return;
    // With Shift, a storm kinter whose fire button is offered arms move-and-fire before the step.
    if ((shift & kShiftKeyHeld) && g.panel[Button::Fire].enabled && (m->weapons & kWeaponKinter))
        armMoveAndFire(g);
    if (button == kMouseLeft) {
        const int arrow = arrowTowards(*m, x, y);
        if (arrow >= 0) pressArrow(g, arrow);
        return;
    }
    saveUndo(g);
    turnTowardsClick(g, x, y);
}

}  // namespace

void clickBoard(Game& g, int button, int shift, int x, int y) {
    GameState& s = g.s;
    if (s.turn.targeting != kLayingFlameChain) g.platform.setCursor(CursorKind::Normal);
    // The placement stage arranges the squads instead.
    if (s.turn.placingMarines) {
        if (button == kMouseRight) {
            turnTowardsClick(g, x, y);
            drawBoard(g);
        } else {
            placementLeftClick(g, shift, x, y);
        }
        return;
    }
    // Seam of ranged fire and the flamer: while Targeting is 1 (picking one of several
    // targets), 2 (the overkill pick) or 3 (the flame chain) the click belongs to them.
    if (s.turn.targeting == kPickingTarget) return pickTargetClick(g, {x, y});
    if (s.turn.targeting == kPickingOverkill) return pickOverkillClick(g, {x, y});
    if (s.turn.targeting == kLayingFlameChain) return flamerChainClick(g, {x, y});
    if (s.turn.targeting != kNotTargeting) return;
    if (MarineRecord* clicked = marineAt(s, x, y)) {
        clickOnMarine(g, button, *clicked);
        return;
    }
    clickOnCell(g, button, shift, x, y);
}

void turnTowardsClick(Game& g, int x, int y) {
    const GameState& s = g.s;
    const MarineRecord* m = selectedMarine(s);
    if (!m) return;
    const int mx = m->x, my = m->y;
    if (facesAlongColumn(m->facing)) {
        if (y == my && x != mx)
            pressArrow(g, x > mx ? kArrowEast : kArrowWest);
        else if (x == mx && y != my)
            aboutFaceIfOffered(g);
    } else if (facesAlongRow(m->facing)) {
        if (x == mx && y != my)
            pressArrow(g, y < my ? kArrowNorth : kArrowSouth);
        else if (y == my && x != mx)
            aboutFaceIfOffered(g);
    }
}

}  // namespace vaskorr

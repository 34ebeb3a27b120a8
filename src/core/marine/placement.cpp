// SPDX-License-Identifier: GPL-3.0-or-later
#include "marine/placement.h"

#include <utility>

#include "board/events.h"
#include "board/overlay.h"
#include "board/mission_lookup.h"
#include "board/selection.h"
#include "board/view.h"
#include "state/map_access.h"

namespace vaskorr {
namespace {

i16 areaOf(const GameState& s, int x, int y) {
    return s.board.map.at(x, y, kLayerMarker);
}

bool insideUsedArea(const GameState& s, int x, int y) {
    return x >= s.board.minX && x <= s.board.maxX && y >= s.board.minY && y <= s.board.maxY;
}

int indexOf(const GameState& s, const MarineRecord& m) {
    return static_cast<int>(&m - s.board.marines.data());
}

// A carried object stays with its carrier wherever the carrier is put.
void carryAlong(GameState& s, const MarineRecord& m) {
    if (m.cargo <= 0) return;
    s.board.objectX = m.x;
    s.board.objectY = m.y;
}

// The selected marine to an empty floor cell without a closed door, inside its own deployment
// area unless the mission lets the squad deploy anywhere.
void moveSelected(Game& g, int x, int y) {
    GameState& s = g.s;
    MarineRecord* m = selectedMarine(s);
    if (!m || m->onBoard != 1) return;
    switch (placementOn(s, x, y)) {
        case Placement::Taken: return refuse(g, "Not a start square: that square is taken");
        case Placement::NotFloor: return refuse(g, "Not a start square: a marine stands on open floor");
        case Placement::OtherArea: return refuse(g, "Not a start square of this marine's squad");
        case Placement::Open: break;
    }
    s.board.map.set(m->x, m->y, kLayerOccupant, kOccupantNone);
    s.board.map.set(m->x, m->y, kLayerIndex, -1);
    m->x = static_cast<i16>(x);
    m->y = static_cast<i16>(y);
    s.board.map.set(x, y, kLayerOccupant, kOccupantMarine);
    s.board.map.set(x, y, kLayerIndex, s.turn.selectedMarine);
    carryAlong(s, *m);
    drawBoard(g);
}

// The selected marine and `other` trade cells, both in one deployment area unless the mission
// lets them trade across areas.
void exchange(Game& g, MarineRecord& other) {
    GameState& s = g.s;
    MarineRecord* m = selectedMarine(s);
    if (!m || m->onBoard != 1 || m == &other) return;
    if (!missionRules(s).exchangeAcrossAreas &&
        areaOf(s, m->x, m->y) != areaOf(s, other.x, other.y))
        return refuse(g, "These marines start in different areas and cannot trade places");
    std::swap(m->x, other.x);
    std::swap(m->y, other.y);
    s.board.map.set(m->x, m->y, kLayerIndex, s.turn.selectedMarine);
    s.board.map.set(other.x, other.y, kLayerIndex, indexOf(s, other));
    carryAlong(s, *m);
    carryAlong(s, other);
    drawBoard(g);
}

// A heavy flamer and an assault cannon trade places, when the player says yes.
void offerWeaponSwap(Game& g, MarineRecord& m) {
    if (m.weapons & kWeaponFlamer) {
        if (g.platform.askYesNo(kSwapTitle, kSwapFlamerQuestion))
            m.weapons = static_cast<i16>((m.weapons & ~kWeaponFlamer) | kWeaponCannon);
    } else if (m.weapons & kWeaponCannon) {
        if (g.platform.askYesNo(kSwapTitle, kSwapCannonQuestion))
            m.weapons = static_cast<i16>((m.weapons & ~kWeaponCannon) | kWeaponFlamer);
    }
    drawBoard(g);
}

}  // namespace

void placementLeftClick(Game& g, int shift, int x, int y) {
    GameState& s = g.s;
    if (!insideUsedArea(s, x, y)) return;
    MarineRecord* clicked = marineAt(s, x, y);
    if (!clicked) {
        moveSelected(g, x, y);
    } else if (shift == kShiftKeyHeld && indexOf(s, *clicked) != s.turn.selectedMarine) {
        exchange(g, *clicked);
    } else if (shift == kCtrlKeyHeld) {
        offerWeaponSwap(g, *clicked);
    } else {
        s.turn.selectedMarine = static_cast<i16>(indexOf(s, *clicked));
        drawBoard(g);
    }
}

}  // namespace vaskorr

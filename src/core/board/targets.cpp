// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/targets.h"

#include "board/mission_lookup.h"
#include "board/selection.h"
#include "board/sight.h"
#include "board/view.h"
#include "state/map_access.h"

namespace vaskorr {
namespace {

bool isPod(i16 object) {
    return object >= kObjectPodNW && object <= kObjectPodSW;
}

bool livingSkarridOn(const GameState& s, int x, int y) {
    if (occupantAt(s, x, y) != kOccupantSkarrid) return false;
    const int k = tableIndex(s.board.map.at(x, y, kLayerIndex), kSkarridCount);
    return k >= 0 && s.board.skarrids[static_cast<std::size_t>(k)].state >= kSkarridOnBoard;
}

}  // namespace

i16 objectOn(const GameState& s, int x, int y) {
    // Outside the used area the answer is 0 without reading the map; an object-layer value below
    // kObjectFirst also gives 0, so callers can test the result against 0 alone.
    if (!inUsedArea(s, x, y)) return 0;
    const i16 object = s.board.map.at(x, y, kLayerObject);
    return object >= kObjectFirst ? object : 0;
}

// A living Skarrid or a closed door counts in every mission; only after both tests does the object
// decide, and then only an object of the kind this mission's rules name.
bool isScanTarget(const GameState& s, int x, int y) {
    if (livingSkarridOn(s, x, y) || doorStateAt(s, x, y) == kDoorClosed) return true;
    const i16 object = objectOn(s, x, y);
    if (object == 0) return false;
    switch (missionRules(s).shotObjects) {
        case ShotObjects::DampingControls:
            return object == kObjectDamping;
        case ShotObjects::PodQuarters:
            return isPod(object);
        // With ShotObjects::None the switch falls through to false, so no object ever counts as a
        // scan target in such a mission.
        case ShotObjects::None:
            break;
    }
    return false;
}

bool isPickTarget(const GameState& s, int x, int y) {
    const i16 object = objectOn(s, x, y);
    return occupantAt(s, x, y) == kOccupantSkarrid || doorStateAt(s, x, y) == kDoorClosed ||
           object == kObjectDamping || isPod(object);
}

bool isOverkillCandidate(const GameState& s, int x, int y) {
    return objectOn(s, x, y) == kObjectDamping || occupantAt(s, x, y) == kOccupantSkarrid ||
           doorStateAt(s, x, y) == kDoorClosed;
}

// The frontal zone is grade 2 or 3, so it is cut short by the same blockers as sight itself;
// distance only splits 2 from 3.
bool inFrontalZone(const GameState& s, Cell viewer, int x, int y) {
    return sightGradeOfWorkingCells(s, viewer, {x, y}) > kSightSide;
}

bool inSelectedFrontalZone(const GameState& s, int x, int y) {
    const MarineRecord* m = selectedMarine(s);
    // No selected marine gives false rather than a test from some default cell.
    return m && inFrontalZone(s, {m->x, m->y}, x, y);
}

// The ring is stored in the fire layer and replaces any fire value the cell held;
// clearTargetCircles later sets every ringed cell to kFireNone.
void ringTarget(GameState& s, int x, int y) {
    s.board.map.set(x, y, kLayerFire, kFireRing);
}

void clearTargetCircles(Game& g) {
    GameState& s = g.s;
    // Both bounds are inclusive, and only cells holding exactly kFireRing are reset; other fire
    // values stay.
    for (int x = s.board.minX; x <= s.board.maxX; ++x)
        for (int y = s.board.minY; y <= s.board.maxY; ++y)
            if (s.board.map.at(x, y, kLayerFire) == kFireRing)
                s.board.map.set(x, y, kLayerFire, kFireNone);
    // One whole-board redraw after the loop stands in for redrawing each reset cell.
    drawBoard(g);
}

}  // namespace vaskorr

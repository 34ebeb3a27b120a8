// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/entries.h"

#include "board/mission_lookup.h"
#include "state/map_access.h"

namespace vaskorr {
namespace {

// The search into the floor stops following a lone corridor at this depth, unless a marine
// stands in it, and gives up beyond it.
constexpr int kLoneCorridorDepth = 5;

// The floor cell in front of the cell: a unit, remains or a fire of status 1 there.
bool frontTaken(const GameState& s, int x, int y) {
    const int d = entrySide(s, x, y);
    const int fx = x + facingDx(d), fy = y + facingDy(d);
    return occupantAt(s, fx, fy) > 0 || flameAt(s, fx, fy) == kFireBurning1;
}

}  // namespace

i16 isEntryAt(const GameState& s, int x, int y) {
    if (!inUsedArea(s, x, y)) return 0;
    return s.board.map.at(x, y, kLayerMarker) == kMarkerEntry ? i16{1} : i16{0};
}

i16 entrySide(const GameState& s, int x, int y) {
    if (y > 0 && hasFloor(s, x, y - 1)) return kNorth;
    if (x < 49 && hasFloor(s, x + 1, y)) return kEast;
    if (y < 49 && hasFloor(s, x, y + 1)) return kSouth;
    if (x > 0 && hasFloor(s, x - 1, y)) return kWest;
    return kNorth;
}

bool entryBlocked(const GameState& s, int x, int y, int direction, int depth) {
    if (frontTaken(s, x, y)) return true;
    // A mission whose squad starts at the doors: nothing waits before the first turn.
    if (s.turn.turnCount == 0 && missionRules(s).entriesClearBeforeFirstTurn) return false;
    if (depth > kLoneCorridorDepth) return false;
    // Ahead (A), and beside it a quarter turn counter-clockwise (B) and clockwise (C).
    const int d = ((direction % 4) + 4) % 4;
    const int ax = x + facingDx(d), ay = y + facingDy(d);
    struct Branch {
        int x, y, direction;
    };
    const int ccw = turnLeft(d), cw = turnRight(d);
    const Branch branches[3] = {{ax + facingDx(ccw), ay + facingDy(ccw), ccw},
                                {ax, ay, d},
                                {ax + facingDx(cw), ay + facingDy(cw), cw}};
    int floors = 0;
    for (const Branch& b : branches) floors += hasFloor(s, b.x, b.y) ? 1 : 0;
    if (floors == 0) return false;
    for (const Branch& b : branches) {
        if (!hasFloor(s, b.x, b.y)) continue;
        if (floors == 1 && depth == kLoneCorridorDepth &&
            occupantAt(s, b.x, b.y) != kOccupantMarine)
            return false;
        if (entryBlocked(s, b.x, b.y, b.direction, depth + 1)) return true;
    }
    return false;
}

}  // namespace vaskorr

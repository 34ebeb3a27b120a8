// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/map_access.h"

namespace vaskorr {
namespace {

// Cells outside the used area read as 0 whatever the grid holds, so the accessors below see the
// board only within withinAccessorBounds.
i16 usedCell(const GameState& s, int x, int y, int layer) {
    return withinAccessorBounds(s, x, y) ? s.board.map.at(x, y, layer) : i16{0};
}

bool standsOnBoard(const MarineRecord& m) {
    return m.onBoard > 0;
}
bool standsOnBoard(const SkarridRecord& r) {
    return r.state == kSkarridOnBoard;
}
bool standsOnBoard(const BlipRecord& b) {
    return b.state == kBlipOnBoard;
}

// The record a cell names, when the board and the table agree that the unit stands there.
template <typename Table>
auto* recordAt(GameState& s, Table& table, int x, int y, i16 kind) {
    using Record = typename Table::value_type;
    // The cheap occupant check comes first; a cell of another kind never touches the table.
    if (s.board.map.at(x, y, kLayerOccupant) != kind) return static_cast<Record*>(nullptr);
    int k = tableIndex(s.board.map.at(x, y, kLayerIndex), static_cast<int>(table.size()));
    if (k < 0) return static_cast<Record*>(nullptr);
    Record& r = table[static_cast<std::size_t>(k)];
    // A cell that names a record which the table places elsewhere or off the board yields null, so
    // callers never act on a disagreeing pair.
    bool agrees = standsOnBoard(r) && r.x == x && r.y == y;
    return agrees ? &r : static_cast<Record*>(nullptr);
}

}  // namespace

i16 floorAt(const GameState& s, int x, int y) {
    i16 v = usedCell(s, x, y, kLayerFloor);
    // Values above 2 collapse to 1, so a floor code of 5 reads as 1; values of 2 and below,
    // negative ones included, pass through unchanged.
    return v > 2 ? i16{1} : v;
}

i16 occupantAt(const GameState& s, int x, int y) {
    return usedCell(s, x, y, kLayerOccupant);
}

i16 doorStateAt(const GameState& s, int x, int y) {
    i16 v = usedCell(s, x, y, kLayerDoor);
    // Negative door codes read as 0.
    return v < 0 ? i16{0} : v;
}

i16 flameAt(const GameState& s, int x, int y) {
    return usedCell(s, x, y, kLayerFire);
}

void locateTargetObject(GameState& s) {
    // No target object, or none on the board (an edited map): the Skarrid have no cell to make for.
    s.board.targetX = -1;
    s.board.targetY = -1;
    if (s.mission.targetObject == 0) return;
    // The scan runs column by column from 0, reading the grid directly rather than through the
    // used-area check, so the first match wins: an object at (2, 9) is found before one at (3, 0).
    for (int x = 0; x <= s.board.maxX; ++x) {
        for (int y = 0; y <= s.board.maxY; ++y) {
            if (s.board.map.at(x, y, kLayerObject) == s.mission.targetObject) {
                s.board.targetX = static_cast<i16>(x);
                s.board.targetY = static_cast<i16>(y);
                return;
            }
        }
    }
}

// Null unless the cell's occupant layer says marine and that marine's record puts him on the board
// at exactly (x, y); the same holds for the two lookups below.
MarineRecord* marineAt(GameState& s, int x, int y) {
    return recordAt(s, s.board.marines, x, y, kOccupantMarine);
}
SkarridRecord* skarridAt(GameState& s, int x, int y) {
    return recordAt(s, s.board.skarrids, x, y, kOccupantSkarrid);
}
BlipRecord* blipAt(GameState& s, int x, int y) {
    return recordAt(s, s.board.blips, x, y, kOccupantBlip);
}

}  // namespace vaskorr

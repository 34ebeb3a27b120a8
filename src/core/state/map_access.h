// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the board. The four cell accessors answer 0 outside 0..maxXused x 0..maxYused.
#pragma once

#include "state/game_state.h"

namespace vaskorr {

// True for a cell of the map's used rectangle, minXused..maxXused x minYused..maxYused.
inline bool inUsedArea(const GameState& s, int x, int y) {
    return x >= s.board.minX && x <= s.board.maxX && y >= s.board.minY && y <= s.board.maxY;
}

// True for a cell the four accessors read: columns 0..maxXused, rows 0..maxYused.
inline bool withinAccessorBounds(const GameState& s, int x, int y) {
    return x >= 0 && y >= 0 && x <= s.board.maxX && y <= s.board.maxY;
}

// True for a cell with floor (a floor value of 1 or more); false where the accessors read 0.
// Inline: the Skarrid's walk asks it thousands of times a phase.
inline bool hasFloor(const GameState& s, int x, int y) {
    return withinAccessorBounds(s, x, y) && s.board.map.at(x, y, kLayerFloor) >= 1;
}

i16 floorAt(const GameState& s, int x, int y);    // floor: 0 none, 2 as stored, anything else 1
i16 occupantAt(const GameState& s, int x, int y);  // occupant kind
i16 doorStateAt(const GameState& s, int x, int y);    // door state, negative read as 0
i16 flameAt(const GameState& s, int x, int y);  // fire layer

// Finds the first cell (by column, then row) holding TargetObject and stores it in targetX,
// targetY; -1, -1 when there is no target object or none lies on the board.
void locateTargetObject(GameState& s);

// The unit standing on a cell: the record its occupant layers name, when that record is on the
// board at that very cell. nullptr otherwise (whatever a map file wrote into the layers).
MarineRecord* marineAt(GameState& s, int x, int y);
SkarridRecord* skarridAt(GameState& s, int x, int y);
BlipRecord* blipAt(GameState& s, int x, int y);

}  // namespace vaskorr

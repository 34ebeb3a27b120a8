// SPDX-License-Identifier: GPL-3.0-or-later
// Tests that several missions share: fuel left in the flamers, marines still fighting, escapes,
// and where a mission's object has gone.
#pragma once

#include <string>

#include "state/game.h"

namespace vaskorr {

// True when the heavy flamers still alive cannot burn `cellsToBurn` more cells (ammunition plus
// twelve a reload), or when no heavy flamer is alive at all.
bool flamerFuelShort(const GameState& s, int cellsToBurn);

// The fuel of the heavy flamers still alive (ammunition plus twelve a reload); -1 when none is.
int flamerFuel(const GameState& s);

// "Flamer fuel 21 for 9 squares to burn", or that no flamer is left.
std::string fuelNote(const GameState& s, int cellsToBurn);

// Marines 0..9 still on the board.
int marinesOnBoard(const GameState& s);

// Marines who just stepped off through an exit are counted once: their mark is cleared.
void clearExitMarks(GameState& s);

// Where a carried mission object is, looking through marines 0..9 in order.
enum class CargoWhere {
    Carried,  // a marine on the board holds it (and has been made the Skarrid's quarry)
    Escaped,  // its carrier has just left the board by an exit
    Loose,    // nobody holds it
};
CargoWhere followCargo(GameState& s, i16 object);

// The escape missions' check at the end of the marine phase: more than `needed` escapes completes
// the mission; nobody left on the board with someone out is a draw.
void escapeCheck(Game& g, int needed);

}  // namespace vaskorr

// SPDX-License-Identifier: GPL-3.0-or-later
// Putting a map into the game state. The orchestration of opening a map (setup, briefing) lives
// with start-up; this is the part that only touches the state.
#pragma once

#include <string>

#include "state/game_state.h"
#include "state/map_file.h"

namespace vaskorr {

// The empty game of program start: every cell 0, bounds 50, fresh tables, no undo.
void resetToEmptyGame(GameState& s);

// Replaces the game with the map just read from `path`. Only the player's reinforcement option
// survives; every record, counter (the turn counter too), pending target and undo starts fresh.
void installMap(GameState& s, const MapImage& map, const std::string& path);

// The empty undo record: nothing to take back.
void clearUndoRecord(GameState& s);

}  // namespace vaskorr

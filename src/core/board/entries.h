// SPDX-License-Identifier: GPL-3.0-or-later
// Entry points: the cells at the edge of the floor where reinforcements come in, the side their
// floor lies on, and whether the way in is crowded.
#pragma once

#include "state/game.h"

namespace vaskorr {

// 1 when (x, y) lies in the used area and is marked as an entry point (marker exactly 1), else 0.
i16 isEntryAt(const GameState& s, int x, int y);

// The side of (x, y) the floor lies on: north, else east, else south, else west; north when no
// neighbour has floor.
i16 entrySide(const GameState& s, int x, int y);

// True when a blip that has just arrived at the entry (x, y) must wait: a unit, remains or a
// dying fire blocks the way in, up to about six cells deep. `direction` is the way in from this
// cell, `depth` how far the search has come (0 at the entry).
bool entryBlocked(const GameState& s, int x, int y, int direction, int depth);

}  // namespace vaskorr

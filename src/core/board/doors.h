// SPDX-License-Identifier: GPL-3.0-or-later
// Doors: the door in front of the selected marine, opening and closing with their animation, the
// bulkheads that crush what stands by them, and the door button.
#pragma once

#include "state/game.h"

namespace vaskorr {

inline constexpr const char* kOpenDoorCue = "\\sound\\opendoor.wav";
inline constexpr const char* kCloseDoorCue = "\\sound\\closedoor.wav";
inline constexpr const char* kBulkheadCue = "\\sound\\bulkhd.wav";
inline constexpr const char* kOpenDoorCaption = "Open Door";
inline constexpr const char* kCloseDoorCaption = "Close Door";

// The door (closed or open) among the three cells in front of the selected marine: the cell ahead
// and its two neighbours across the marine's line of view, scanned from the smaller coordinate.
// doorAheadX gives its column, doorAheadY its row; -1 in either when there is none.
i16 doorAheadX(GameState& s);
i16 doorAheadY(GameState& s);

// Opens or closes the door at (x, y) for the selected marine, at 1 point; x = -1 means the door
// in front. Refused, with nothing done, when there is no door to work or the doorway is not clear.
void workDoor(Game& g, int x, int y);

// The door button: works the door in front.
void workDoorInFront(Game& g);

// Open and close a door with its sound and animation; they check and spend nothing. Closing a
// bulkhead crushes every Skarrid and blip in and around the doorway and seals it for good.
void openDoor(Game& g, int x, int y);
void closeDoor(Game& g, int x, int y);

// A closed door at `c` is broken for good (a shot, a blow); `how` tells the log.
void breakDoor(Game& g, Cell c, const char* how);

}  // namespace vaskorr

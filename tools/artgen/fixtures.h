// SPDX-License-Identifier: GPL-3.0-or-later
// Fixtures of the ship: doors, the hatches where Skarrid come in and marines get out, and the
// small weapon-state marks shown on a marine's back.
#pragma once

#include <QImage>

namespace vaskorr::art {

enum class DoorState { Closed, Moving, Open, Destroyed };

// Door frames by the side their leaf lies on: west, north, east, south. A west or east door
// closes a corridor running east-west (upright leaf); north and south close one running
// north-south. Each is the west door turned by a whole number of quarter turns.
enum DoorSide { kDoorWest = 0, kDoorNorth = 1, kDoorEast = 2, kDoorSouth = 3 };

// A door laid over a floor cell (keyed, 32 x 32).
QImage doorSprite(DoorState state, DoorSide side);

// A Skarrid entry hatch opening towards `facing` (where the floor is), opaque 32 x 32.
QImage entryHatch(int facing);

// A marine exit whose arrow points out towards `facing`, opaque 32 x 32.
QImage exitHatch(int facing);

// The overwatch and jammed marks (keyed, 16 x 16).
QImage overwatchMark();
QImage jammedMark();

}  // namespace vaskorr::art

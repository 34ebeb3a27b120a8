// SPDX-License-Identifier: GPL-3.0-or-later
// The codes the game stores, named once. Every value the board grid and the unit tables hold is a
// 16-bit signed integer; these constants say what the numbers mean.
#pragma once

#include <array>
#include <cstdint>

namespace vaskorr {

using i16 = std::int16_t;

// Wraps a wider result into the game's 16-bit arithmetic (two's complement, as the old machine
// did).
constexpr i16 wrap16(long v) {
    return static_cast<i16>(static_cast<std::uint16_t>(v & 0xFFFF));
}

// --- Board geometry -----------------------------------------------------------------------------
inline constexpr int kGridSize = 51;                           // columns and rows 0..50
inline constexpr int kGridMax = 50;                            // highest column or row
inline constexpr int kLayerCount = 11;                         // layers 0..10
inline constexpr int kLayerCells = kGridSize * kGridSize;      // 2601 cells a layer
inline constexpr int kGridValues = kLayerCells * kLayerCount;  // 28 611 values

constexpr bool onGrid(int x, int y) {
    return x >= 0 && y >= 0 && x <= kGridMax && y <= kGridMax;
}

// Layers of a cell.
enum Layer : int {
    kLayerFloor = 0,     // 0 none, 1..26 floor style (larger values still count as floor)
    kLayerObject = 1,    // wall style 1..26 on a floorless cell; mission-object code 27..82
    kLayerOccupant = 2,  // OccupantKind
    kLayerIndex = 3,     // the occupant's index in its table
    kLayerFire = 4,      // FireCode
    kLayerDoor = 5,      // DoorState
    kLayerMarker = 6,    // MarkerCode
    kLayerPath = 7,      // working storage of the Skarrid path builder
    kLayerScore = 8,     // scores of the Skarrid move choice
    kLayerSpare9 = 9,
    kLayerSpare10 = 10,
};

// --- Facings: 0 north (y - 1), 1 east (x + 1), 2 south (y + 1), 3 west (x - 1)
// --------------------
enum Facing : i16 { kNorth = 0, kEast = 1, kSouth = 2, kWest = 3, kFacingDead = 9 };
constexpr int facingDx(int f) {
    return f == kEast ? 1 : f == kWest ? -1 : 0;
}
constexpr int facingDy(int f) {
    return f == kSouth ? 1 : f == kNorth ? -1 : 0;
}
constexpr i16 turnRight(int f) {
    return static_cast<i16>((f + 1) % 4);
}
constexpr i16 turnLeft(int f) {
    return static_cast<i16>((f + 3) % 4);
}
constexpr i16 aboutFace(int f) {
    return static_cast<i16>((f + 2) % 4);
}

// A step from a cell to a neighbour.
struct Offset {
    int dx, dy;
};

// A cell of the board: column x, row y.
struct Cell {
    int x = 0, y = 0;
    friend constexpr bool operator==(Cell a, Cell b) = default;
    friend constexpr Cell operator+(Cell c, Offset o) { return {c.x + o.dx, c.y + o.dy}; }
};

// The eight neighbours of a cell in the order that breaks every tie between them: clockwise from
// north (north, north-east, east, south-east, south, south-west, west, north-west).
inline constexpr std::array<Offset, 8> kNeighbourOrder = {{
    {0, -1},
    {1, -1},
    {1, 0},
    {1, 1},
    {0, 1},
    {-1, 1},
    {-1, 0},
    {-1, -1},
}};

// --- Occupant layer ------------------------------------------------------------------------------
enum OccupantKind : i16 {
    kOccupantNone = 0,
    kOccupantMarine = 1,
    kOccupantSkarrid = 2,
    kOccupantBlip = 3,
    kOccupantComputer1 = 4,  // the three parts of a control computer: 4, 5, 6
    kOccupantComputer3 = 6,
    kOccupantRemains = 9,  // remains of a killed unit, cleared after the shot
    kOccupantPump1 = 10,   // the four parts of an air pump: 10 NW, 11 NE, 12 SW, 13 SE
    kOccupantPump4 = 13,
};

// The map features that stand in the occupant layer: the control computer's parts, the air pumps'.
constexpr bool isControlComputer(int occupant) {
    return occupant >= kOccupantComputer1 && occupant <= kOccupantComputer3;
}
constexpr bool isAirPump(int occupant) {
    return occupant >= kOccupantPump1 && occupant <= kOccupantPump4;
}

// --- Fire layer ----------------------------------------------------------------------------------
enum FireCode : i16 {
    kFireNone = 0,
    kFireBurning1 = 1,  // burning, one phase left
    kFireBurning2 = 2,  // burning, two phases left
    kFireMuzzle = 3,    // muzzle flash while a marine fires
    kFireFresh1 = 8,    // fresh flame, becomes 1
    kFireFresh2 = 9,    // fresh flame, becomes 2
};

// --- Door layer ----------------------------------------------------------------------------------
enum DoorState : i16 {
    kDoorNone = 0,
    kDoorClosed = 1,
    kDoorOpen = 2,
    kDoorDestroyed = 3,  // passable
    kDoorMoving = 4,     // drawn while a door opens or closes
};

// --- Special-marker layer ------------------------------------------------------------------------
enum MarkerCode : i16 {
    kMarkerNone = 0,
    kMarkerEntry = 1,  // 2..4 also count as entries for blip arrival
    kMarkerEntryLast = 4,
    kMarkerStartSquad1 = 10,
    kMarkerStartSquad2 = 11,
    kMarkerExit = 15,
};

// --- Object layer: walls and mission objects -----------------------------------------------------
inline constexpr i16 kStyleCount = 26;  // floor and wall styles 1..26
enum ObjectCode : i16 {
    kObjectFirst = 27,     // codes below are wall styles
    kObjectDataUnit = 27,  // the MOK data unit lying on the floor
    kObjectDamping = 28,   // damping controls
    kObjectArchive = 34,
    kObjectToxins = 35,
    kObjectConsole = 36,  // computer console
    kObjectPodNW = 78,    // cryogenic pod quarters (hit counters podHits 0, 1, 3, 2)
    kObjectPodNE = 79,
    kObjectPodSE = 80,
    kObjectPodSW = 81,
    kObjectBlood = 82,
    kObjectLast = 82,
};

// --- Marine table --------------------------------------------------------------------------------
inline constexpr int kMarineCount = 11;  // records 0..10; squads in 0..4 and 5..9
inline constexpr int kSquadSize = 5;
inline constexpr int kDeployableMarines = 10;  // record 10 is never deployed
inline constexpr i16 kMarineAP = 4;            // action points at deployment and each new turn

// Ranged-weapon flags (bits of the marine's weapons field).
enum WeaponFlag : i16 { kWeaponKinter = 1, kWeaponFlamer = 2, kWeaponCannon = 4 };

// Close-combat weapon.
enum CloseCombatWeapon : i16 { kPowerFist = 0, kPowerSword = 1 };

// Weapon state.
enum WeaponState : i16 {
    kWeaponReady = 0,
    kWeaponOverwatch = 1,
    kWeaponJammed = 2,
    kWeaponExited = 9,  // the marine left the board by an exit
};

inline constexpr i16 kFlamerAmmo = 12;  // heavy-flamer shots at deployment

// --- Skarrid and blip tables ---------------------------------------------------------------------
inline constexpr int kSkarridCount = 32;
inline constexpr int kBlipCount = 27;

enum SkarridStateCode : i16 { kSkarridFree = 0, kSkarridOnBoard = 1, kSkarridCrushed = 2 };
enum BlipStateCode : i16 { kBlipFree = 0, kBlipOnBoard = 1, kBlipUsedUp = 2 };

// --- What a click on the board does while an order waits for a cell (TurnState::targeting) ------
enum TargetingMode : i16 {
    kNotTargeting = 0,      // a click selects, moves or places as usual
    kPickingTarget = 1,     // the shot's target is picked among the ringed cells
    kPickingOverkill = 2,   // an overkill shot's second target is picked
    kLayingFlameChain = 3,  // the flame chain's next cell is picked
};

// --- Result of a mission, as handed to the after-action report -----------------------------------
enum MissionResult : i16 { kResultFailed = 0, kResultDraw = 1, kResultCompleted = 2 };

// Mouse buttons and shift states as the board hands them over.
inline constexpr int kMouseLeft = 1;
inline constexpr int kMouseRight = 2;
inline constexpr int kShiftNone = 0;
inline constexpr int kShiftKeyHeld = 1;
inline constexpr int kCtrlKeyHeld = 2;

}  // namespace vaskorr

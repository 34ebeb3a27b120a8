// Campaign 1, KESH: the checks of its six missions, and the wandering of a dropped data unit.
#include "marine/doors.h"
#include "missions/mission_checks.h"
#include "missions/report.h"
#include "missions/standard_checks.h"
#include "state/map_access.h"
#include "turn/pause.h"
#include "turn/view.h"

namespace vaskorr {
namespace {

// A room of three by three cells that must burn whole, from its north-west corner.
struct Room {
    int x, y;
};
constexpr int kRoomSide = 3;
constexpr int kRoomCells = kRoomSide * kRoomSide;

constexpr Room kSouthRoom = {6, 21};                             // KESH 1
constexpr Room kWesternRoomA = {9, 7}, kWesternRoomB = {9, 18};  // KESH 4

// Cells of the room whose fire layer passes `burning`.
template <typename Burning>
int burningCells(const GameState& s, Room room, Burning burning) {
    int count = 0;
    for (int x = room.x; x < room.x + kRoomSide; ++x)
        for (int y = room.y; y < room.y + kRoomSide; ++y)
            if (burning(s.map.at(x, y, kLayerFire))) ++count;
    return count;
}

// KESH 4 counts a room only while its flames are the lasting kind (1 or 2).
i16 roomProgress(const GameState& s, Room room, i16 doneBefore) {
    int count = doneBefore + burningCells(s, room, [](i16 f) { return f == 1 || f == 2; });
    return static_cast<i16>(count > kRoomCells ? kRoomCells : count);
}

void failWhenOutOfFuel(Game& g, int cellsToBurn) {
    if (flamerFuelShort(g.s, cellsToBurn)) ShowReport(g, kResultFailed);
}

void killTarget(Game& g) {
    if (g.s.KillCount > 29) ShowReport(g, kResultCompleted);
}

void failWhenDataUnitLost(Game& g) {
    if (g.s.mokState == 2) ShowReport(g, kResultFailed);
}

// --- KESH 3: a data unit left on the floor wanders off ------------------------------------------

constexpr int kWanderSteps = 3;
constexpr double kWanderPause = 0.2;

bool offGrid(int x, int y) {
    return !onGrid(x, y);
}

bool canWanderTo(const GameState& s, int x, int y) {
    return Loc_Tile(s, x, y) != 0 && s.map.at(x, y, kLayerFire) < 1;
}

// Whether a draw of the die can ever end: some neighbour takes the unit, or lies off the grid.
bool anyWayOut(const GameState& s, int x, int y) {
    for (const Offset& d : kNeighbourOrder) {
        if (offGrid(x + d.dx, y + d.dy) || canWanderTo(s, x + d.dx, y + d.dy)) return true;
    }
    return false;
}

// Moves the unit lying at (mokX, mokY) up to three cells at random, opening doors on its way
// (an opening counts as one of the three).
void wander(Game& g) {
    GameState& s = g.s;
    if (s.map.at(s.mokX, s.mokY, kLayerObject) != kObjectDataUnit) return;  // nothing lies there
    s.CenterX = s.mokX;
    s.CenterY = s.mokY;
    Drawscrn(g);
    for (int steps = 0; steps < kWanderSteps;) {
        if (!anyWayOut(s, s.mokX, s.mokY)) return;
        // The die names the neighbours from north clockwise, as the tie order does.
        const Offset d = kNeighbourOrder[static_cast<std::size_t>(g.rng.die(8) - 1)];
        const int x = s.mokX + d.dx, y = s.mokY + d.dy;
        if (offGrid(x, y)) return;
        if (!canWanderTo(s, x, y)) continue;
        ++steps;
        if (Loc_Door(s, x, y) == kDoorClosed) {
            OpenDoor(g, x, y);
        } else {
            s.map.set(s.mokX, s.mokY, kLayerObject, 0);
            DrawTile(g, s.mokX, s.mokY);
            s.mokX = static_cast<i16>(x);
            s.mokY = static_cast<i16>(y);
            s.map.set(x, y, kLayerObject, kObjectDataUnit);
            DrawTile(g, x, y);
        }
        if (steps < kWanderSteps) SHSleep(g, kWanderPause);
    }
}

}  // namespace

void KESH_1_EndofMarinePhase(Game& g) {
    if (burningCells(g.s, kSouthRoom, [](i16 f) { return f >= 1; }) == kRoomCells)
        ShowReport(g, kResultCompleted);
}

void KESH_1_EndofSkarridPhase(Game& g) {
    failWhenOutOfFuel(g, kRoomCells);
}

void KESH_2_EndofMarinePhase(Game& g) {
    killTarget(g);
}

void KESH_2_EndofSkarridPhase(Game& g) {
    killTarget(g);
}

void KESH_3_EndofMarinePhase(Game& g) {
    failWhenDataUnitLost(g);
    switch (followCargo(g.s, kObjectDataUnit)) {
        case CargoWhere::Carried:
            return;
        case CargoWhere::Escaped:
            ShowReport(g, kResultCompleted);
        case CargoWhere::Loose:
            wander(g);
            return;
    }
}

void KESH_3_EndofSkarridPhase(Game& g) {
    failWhenDataUnitLost(g);
}

void KESH_4_EndofMarinePhase(Game& g) {
    GameState& s = g.s;
    s.mw1 = roomProgress(s, kWesternRoomA, s.mw1);
    s.mw2 = roomProgress(s, kWesternRoomB, s.mw2);
    if (s.mw1 == kRoomCells && s.mw2 == kRoomCells) ShowReport(g, kResultCompleted);
    // A room burnt only in part starts from nothing at the next check.
    if (s.mw1 < kRoomCells) s.mw1 = 0;
    if (s.mw2 < kRoomCells) s.mw2 = 0;
}

void KESH_4_EndofSkarridPhase(Game& g) {
    failWhenOutOfFuel(g, 2 * kRoomCells - g.s.mw1 - g.s.mw2);
}

void KESH_5_EndofMarinePhase(Game& g) {
    clearExitMarks(g.s);
    if (g.s.WinCount > 4) ShowReport(g, kResultCompleted);
}

void KESH_6_EndofSkarridPhase(Game& g) {
    GameState& s = g.s;
    // A map with no toxins to defend is held for the turns alone (the player was told at the
    // start).
    const bool haveToxins = s.targetX >= 0 && s.targetY >= 0;
    if (haveToxins && s.map.at(s.targetX, s.targetY, kLayerObject) != kObjectToxins)
        ShowReport(g, kResultFailed);
    if (s.TurnCount >= 16) ShowReport(g, kResultCompleted);
}

}  // namespace vaskorr

// SPDX-License-Identifier: GPL-3.0-or-later
// Campaign 1, KESH: the checks of its six missions, and the wandering of a dropped data unit.
#include "board/doors.h"
#include "board/mission_lookup.h"
#include "board/pause.h"
#include "board/report.h"
#include "board/view.h"
#include "missions/mission_checks.h"
#include "missions/standard_checks.h"
#include "state/map_access.h"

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
            if (burning(s.board.map.at(x, y, kLayerFire))) ++count;
    return count;
}

// KESH 4 counts a room only while its flames are the lasting kind (1 or 2).
i16 roomProgress(const GameState& s, Room room, i16 doneBefore) {
    int count = doneBefore + burningCells(s, room, [](i16 f) { return f == 1 || f == 2; });
    return static_cast<i16>(count > kRoomCells ? kRoomCells : count);
}

void failWhenOutOfFuel(Game& g, int cellsToBurn) {
    if (flamerFuelShort(g.s, cellsToBurn)) endMission(g, kResultFailed);
}

// --- KESH 3: a data unit left on the floor wanders off ------------------------------------------

constexpr int kWanderSteps = 3;
constexpr double kWanderPause = 0.2;

bool offGrid(int x, int y) {
    return !onGrid(x, y);
}

bool canWanderTo(const GameState& s, int x, int y) {
    return floorAt(s, x, y) != 0 && s.board.map.at(x, y, kLayerFire) < 1;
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
    if (s.board.map.at(s.board.objectX, s.board.objectY, kLayerObject) != kObjectDataUnit)
        return;  // nothing lies there
    s.view.centerX = s.board.objectX;
    s.view.centerY = s.board.objectY;
    drawBoard(g);
    for (int steps = 0; steps < kWanderSteps;) {
        if (!anyWayOut(s, s.board.objectX, s.board.objectY)) return;
        // The die names the neighbours from north clockwise, as the tie order does.
        const Offset d = kNeighbourOrder[static_cast<std::size_t>(g.rng.die(8) - 1)];
        const int x = s.board.objectX + d.dx, y = s.board.objectY + d.dy;
        if (offGrid(x, y)) return;
        if (!canWanderTo(s, x, y)) continue;
        ++steps;
        if (doorStateAt(s, x, y) == kDoorClosed) {
            openDoor(g, x, y);
        } else {
            s.board.map.set(s.board.objectX, s.board.objectY, kLayerObject, 0);
            drawTile(g, s.board.objectX, s.board.objectY);
            s.board.objectX = static_cast<i16>(x);
            s.board.objectY = static_cast<i16>(y);
            s.board.map.set(x, y, kLayerObject, kObjectDataUnit);
            drawTile(g, x, y);
        }
        if (steps < kWanderSteps) pause(g, kWanderPause);
    }
}

// Squares of a room not yet burning with lasting flames (none once the room is done).
int squaresLeft(const GameState& s, Room room, i16 done) {
    if (done == kRoomCells) return 0;
    return kRoomCells - burningCells(s, room, [](i16 f) { return f == 1 || f == 2; });
}

}  // namespace

std::string kesh1FuelNote(const GameState& s) {
    return fuelNote(s, kRoomCells - burningCells(s, kSouthRoom, [](i16 f) { return f >= 1; }));
}

std::string kesh4FuelNote(const GameState& s) {
    return fuelNote(s, squaresLeft(s, kWesternRoomA, s.progress.counterA) +
                           squaresLeft(s, kWesternRoomB, s.progress.counterB));
}

void kesh1AfterMarinePhase(Game& g) {
    if (burningCells(g.s, kSouthRoom, [](i16 f) { return f >= 1; }) == kRoomCells)
        endMission(g, kResultCompleted);
}

void kesh1AfterSkarridPhase(Game& g) {
    failWhenOutOfFuel(g, kRoomCells);
}

void completeAtThirtyKills(Game& g) {
    if (g.s.progress.killCount > 29) endMission(g, kResultCompleted);
}

void failWhenDataUnitLost(Game& g) {
    if (g.s.board.objectState == 2) endMission(g, kResultFailed);
}

void kesh3AfterMarinePhase(Game& g) {
    failWhenDataUnitLost(g);
    switch (followCargo(g.s, kObjectDataUnit)) {
        case CargoWhere::Carried:
            return;
        case CargoWhere::Escaped:
            endMission(g, kResultCompleted);
        case CargoWhere::Loose:
            wander(g);
            return;
    }
}

void kesh4AfterMarinePhase(Game& g) {
    GameState& s = g.s;
    s.progress.counterA = roomProgress(s, kWesternRoomA, s.progress.counterA);
    s.progress.counterB = roomProgress(s, kWesternRoomB, s.progress.counterB);
    if (s.progress.counterA == kRoomCells && s.progress.counterB == kRoomCells)
        endMission(g, kResultCompleted);
    // A room burnt only in part starts from nothing at the next check.
    if (s.progress.counterA < kRoomCells) s.progress.counterA = 0;
    if (s.progress.counterB < kRoomCells) s.progress.counterB = 0;
}

void kesh4AfterSkarridPhase(Game& g) {
    failWhenOutOfFuel(g, 2 * kRoomCells - g.s.progress.counterA - g.s.progress.counterB);
}

void kesh5AfterMarinePhase(Game& g) {
    clearExitMarks(g.s);
    if (g.s.progress.winCount > 4) endMission(g, kResultCompleted);
}

void kesh6AfterSkarridPhase(Game& g) {
    GameState& s = g.s;
    // A map with no toxins to defend is held for the turns alone (the player was told at the
    // start).
    const bool haveToxins = s.board.targetX >= 0 && s.board.targetY >= 0;
    if (haveToxins &&
        s.board.map.at(s.board.targetX, s.board.targetY, kLayerObject) != kObjectToxins)
        endMission(g, kResultFailed);
    if (s.turn.turnCount >= missionRules(s).turnLimit) endMission(g, kResultCompleted);
}

}  // namespace vaskorr

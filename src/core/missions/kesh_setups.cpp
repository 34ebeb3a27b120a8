// SPDX-License-Identifier: GPL-3.0-or-later
// Campaign 1, KESH: the setups of its six missions.
#include "board/mission_framework.h"
#include "missions/mission_setups.h"
#include "missions/setup_template.h"
#include "state/map_access.h"

namespace vaskorr {
namespace {

using enum ScanOrder;

constexpr SquadPlan kWestFirst = firstSquad(RowsDownColumnsRight, kWest);

constexpr SetupPlan kKesh1 = {
    .vars = {.targetFlamer = 1, .blipsPerTurn = 1},
    .squads = {kWestFirst},
    .arm = armMarine,
};

// --- KESH 3: the data unit leaves with the squads ---------------------------------------------

// The standard kits, and the data unit in the hands of slot 4, who becomes the Skarrid's quarry.
void armKesh3(Game& g, int slot) {
    MarineRecord& m = g.s.board.marines[static_cast<std::size_t>(slot)];
    m.target = 0;
    m.cargo = 0;
    issueKit(m, standardKit(slot));
    if (slot == 4) {
        m.cargo = kObjectDataUnit;
        m.target = 1;
        g.s.board.objectX = m.x;
        g.s.board.objectY = m.y;
        g.s.board.objectState = 0;
    }
}

// Two more marines, drawn at random from slots 1..9, draw the Skarrid's eye.
void markKesh3Targets(Game& g) {
    for (int draw = 0; draw < 2; ++draw) {
        int slot = g.rng.die(9);
        g.s.board.marines[static_cast<std::size_t>(slot)].target = 1;
    }
}

constexpr SetupPlan kKesh3 = {
    .vars = {.blipsPerTurn = 3, .overFear = 1},
    .squads = {firstSquad(RowsDownColumnsRight, kNorth), secondSquad(RowsDownColumnsLeft, kEast)},
    .squadCount = 2,
    .roster = kRosterTwoSquads,
    .arm = armKesh3,
    .afterDeployment = markKesh3Targets,
};

// --- KESH 4, 5, 6 -----------------------------------------------------------------------------

void clearRoomCounts(Game& g) {
    g.s.progress.counterA = 0;
    g.s.progress.counterB = 0;
}

constexpr SetupPlan kKesh4 = {
    .vars = {.targetFlamer = 1, .blipsPerTurn = 2},
    .squads = {kWestFirst, secondSquad(RowsDownColumnsRight, kWest)},
    .squadCount = 2,
    .roster = kRosterTwoSquads,
    .arm = armMarine,
    .ownVariables = clearRoomCounts,
};

void clearEscapes(Game& g) {
    g.s.progress.winCount = 0;
}

constexpr SetupPlan kKesh5 = {
    .vars = {.blipsPerTurn = 2},
    .squads = {kWestFirst, secondSquad(RowsDownColumnsLeft, kEast)},
    .squadCount = 2,
    .roster = kRosterTwoSquads,
    .arm = armMarine,
    .ownVariables = clearEscapes,
};

constexpr SetupPlan kKesh6 = {
    .vars = {.targetObject = kObjectToxins, .blipsPerTurn = 2, .overFear = 1},
    .squads = {kWestFirst, secondSquad(RowsDownColumnsRight, kEast)},
    .squadCount = 2,
    .roster = kRosterTwoSquads,
    .arm = armMarine,
};

// --- KESH 2: a squad scattered by the drop -----------------------------------------------------

constexpr MissionVariables kKesh2Variables = {.blipsPerTurn = 2, .overFear = 2};

// Takes one start square away at random, counted over the used area row by row.
void removeRandomStartSquare(Game& g) {
    GameState& s = g.s;
    int count = 0;
    for (int y = s.board.minY; y <= s.board.maxY; ++y)
        for (int x = s.board.minX; x <= s.board.maxX; ++x)
            if (s.board.map.at(x, y, kLayerMarker) == kMarkerStartSquad1) ++count;
    int chosen = static_cast<int>(count * g.rng.next() + 1);
    for (int y = s.board.minY; y <= s.board.maxY; ++y) {
        for (int x = s.board.minX; x <= s.board.maxX; ++x) {
            if (s.board.map.at(x, y, kLayerMarker) != kMarkerStartSquad1 || --chosen > 0) continue;
            s.board.map.set(x, y, kLayerMarker, kMarkerNone);
            return;
        }
    }
}

// The k-th cell (1..9) of the 3 x 3 block around (x, y), counted column by column.
std::pair<int, int> blockCell(int x, int y, int k) {
    return {x + (k - 1) / 3 - 1, y + (k - 1) % 3 - 1};
}

// A marine can land on floor that holds no door and no unit.
bool canLandOn(const GameState& s, std::pair<int, int> cell) {
    auto [x, y] = cell;
    return floorAt(s, x, y) != 0 && doorStateAt(s, x, y) == kDoorNone &&
           occupantAt(s, x, y) == kOccupantNone;
}

// Lands marine `slot` somewhere in the block around the start square at (x, y), facing a random
// way. A block with no cell to land on leaves the marine off the board.
void dropMarine(Game& g, int slot, int x, int y) {
    GameState& s = g.s;
    bool anyCell = false;
    for (int k = 1; k <= 9; ++k) anyCell = anyCell || canLandOn(s, blockCell(x, y, k));
    s.board.map.set(x, y, kLayerMarker, kMarkerNone);
    if (!anyCell) return;
    g.rng.reseedFromClock();
    std::pair<int, int> cell;
    do {
        cell = blockCell(x, y, g.rng.die(9));
    } while (!canLandOn(s, cell));
    auto facing = static_cast<i16>(g.rng.die(4) - 1);
    deployMarine(s, slot, cell.first, cell.second, facing);
    armMarine(g, slot);
}

bool onBoard(const GameState& s, int slot) {
    return s.board.marines[static_cast<std::size_t>(slot)].onBoard != 0;
}

bool squadAllDown(const GameState& s) {
    for (int slot = 0; slot < kSquadSize; ++slot)
        if (!onBoard(s, slot)) return false;
    return true;
}

// Each remaining start square takes a marine of a random free slot, until all five are down or
// the squares run out (a square where nobody can land is used up all the same).
void scatterSquad(Game& g) {
    GameState& s = g.s;
    while (!squadAllDown(s)) {
        int slot = 0;
        do {
            slot = g.rng.die(kSquadSize) - 1;
        } while (onBoard(s, slot));
        auto squares = markerCells(s, kMarkerStartSquad1, RowsDownColumnsRight);
        if (squares.empty()) return;
        dropMarine(g, slot, squares.front().first, squares.front().second);
    }
}

}  // namespace

void setUpKesh1(Game& g) {
    runCommonSetup(g, kKesh1);
}

void setUpKesh2(Game& g) {
    GameState& s = g.s;
    assignMissionVariables(s, kKesh2Variables);
    s.turn.selectedMarine = 0;
    removeRandomStartSquare(g);
    scatterSquad(g);
    storeMarineNames(s);
    s.stats.marineCount = kRosterOneSquad;
    s.turn.commandPoints = static_cast<i16>(g.rng.die(6));
    s.turn.selectedMarine = 0;
    s.view.centerX = s.board.marines[0].x;
    s.view.centerY = s.board.marines[0].y;
    // No placement: the squad fights where it fell (the mission opens without placement).
    s.turn.marinePhase = 1;
}

void setUpKesh3(Game& g) {
    runCommonSetup(g, kKesh3);
}
void setUpKesh4(Game& g) {
    runCommonSetup(g, kKesh4);
}
void setUpKesh5(Game& g) {
    runCommonSetup(g, kKesh5);
}
void setUpKesh6(Game& g) {
    runCommonSetup(g, kKesh6);
}

}  // namespace vaskorr

// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the board: the four cell accessors, the target object's cell, occupants to records.
#include <gtest/gtest.h>

#include "state/game_state.h"
#include "state/map_access.h"

namespace vaskorr {
namespace {

// Each test gets a fresh GameState whose used area ends at column 20 and row 10, so cells past
// those limits still exist in the grid but lie outside the board as the accessors see it.
struct AccessorFixture : ::testing::Test {
    AccessorFixture() {
        s.board.maxX = 20;
        s.board.maxY = 10;
    }
    GameState s;
};

TEST_F(AccessorFixture, LocTileFoldsFloorStylesAndStopsAtTheUsedArea) {
    struct Case {
        int x, y, floor, expected;
    };
    // Each row writes a floor value and reads it back through floorAt: 7, 27 and 3 read as 1,
    // while 0, 1 and 2 come back as stored. (-1, 5), (21, 0) and (0, 11) fall outside 0..maxX or
    // 0..maxY and read 0 even where the grid holds the value.
    const Case cases[] =
        {
            {5, 5, 7, 1},   {5, 5, 2, 2},   {5, 5, 1, 1},  {5, 5, 0, 0},
            {5, 5, 27, 1},  {-1, 5, 1, 0},  {21, 0, 1, 0}, {0, 11, 1, 0},
            {20, 10, 3, 1}, {0, 0, -4, -4},  // a negative floor is stored as read: not above 2
        };
    for (const auto& c : cases) {
        s.board.map.set(c.x, c.y, kLayerFloor, c.floor);
        EXPECT_EQ(floorAt(s, c.x, c.y), c.expected) << c.x << "," << c.y << " floor " << c.floor;
    }
}

TEST_F(AccessorFixture, DoorOccupantAndFireLayers) {
    s.board.map.set(3, 3, kLayerDoor, -1);
    s.board.map.set(4, 3, kLayerDoor, kDoorOpen);
    s.board.map.set(3, 3, kLayerOccupant, kOccupantSkarrid);
    s.board.map.set(3, 3, kLayerFire, kFireFresh2);
    // A door value of -1 reads as 0, while kDoorOpen comes back unchanged.
    EXPECT_EQ(doorStateAt(s, 3, 3), 0);
    EXPECT_EQ(doorStateAt(s, 4, 3), kDoorOpen);
    EXPECT_EQ(occupantAt(s, 3, 3), kOccupantSkarrid);
    EXPECT_EQ(flameAt(s, 3, 3), kFireFresh2);
    // The lower bounds are 0, not the used area's minimum; beyond the maximum nothing is read.
    s.board.minX = 5;
    // Column 21 is inside the grid but past maxX of 20, so the blip written there reads as no
    // occupant.
    s.board.map.set(21, 3, kLayerOccupant, kOccupantBlip);
    EXPECT_EQ(occupantAt(s, 3, 3), kOccupantSkarrid);
    EXPECT_EQ(occupantAt(s, 21, 3), 0);
    // Extreme 16-bit coordinates read 0 rather than reaching outside the grid.
    EXPECT_EQ(flameAt(s, -32768, 32767), 0);
}

TEST_F(AccessorFixture, ObjectLocationTakesTheLowestColumnThenRow) {
    s.mission.targetObject = kObjectToxins;
    s.board.map.set(9, 2, kLayerObject, kObjectToxins);
    s.board.map.set(4, 8, kLayerObject, kObjectToxins);
    s.board.map.set(4, 6, kLayerObject, kObjectToxins);
    // Of (9, 2), (4, 8) and (4, 6), column 4 is the lowest, and row 6 is the lowest within it,
    // giving (4, 6).
    locateTargetObject(s);
    EXPECT_EQ(s.board.targetX, 4);
    EXPECT_EQ(s.board.targetY, 6);

    s.mission.targetObject = kObjectArchive;  // nowhere on the board: no cell, not some stale one
    locateTargetObject(s);
    EXPECT_EQ(s.board.targetX, -1);
    EXPECT_EQ(s.board.targetY, -1);

    // Empty cells hold 0 in the object layer, yet an object of 0 is never located.
    s.mission.targetObject = 0;
    locateTargetObject(s);
    EXPECT_EQ(s.board.targetX, -1);
    EXPECT_EQ(s.board.targetY, -1);
}

TEST_F(AccessorFixture, OccupantIndicesFromTheBoardNeverLeaveTheTables) {
    struct Case {
        i16 kind, index;
        bool marine, skarrid, blip;
    };
    // The tables hold 11 marines, 32 Skarrids and 27 blips. Index 10, 31 and 26 is each table's
    // last slot, and one past it or -1 finds nothing. Remains are none of the three kinds.
    const Case cases[] = {
        {kOccupantMarine, 10, true, false, false},   {kOccupantMarine, 11, false, false, false},
        {kOccupantMarine, -1, false, false, false},  {kOccupantSkarrid, 31, false, true, false},
        {kOccupantSkarrid, 32, false, false, false}, {kOccupantBlip, 26, false, false, true},
        {kOccupantBlip, 27, false, false, false},    {kOccupantRemains, 0, false, false, false},
    };
    // Each record stands at (1, 1), so a valid index matches the cell and only the accessor for
    // the cell's kind answers.
    s.board.marines[10] = MarineRecord{.onBoard = 1, .x = 1, .y = 1};
    s.board.skarrids[31] = SkarridRecord{.state = kSkarridOnBoard, .x = 1, .y = 1};
    s.board.blips[26] = BlipRecord{.state = kBlipOnBoard, .x = 1, .y = 1};
    for (const auto& c : cases) {
        s.board.map.set(1, 1, kLayerOccupant, c.kind);
        s.board.map.set(1, 1, kLayerIndex, c.index);
        EXPECT_EQ(marineAt(s, 1, 1) != nullptr, c.marine) << c.kind << "/" << c.index;
        EXPECT_EQ(skarridAt(s, 1, 1) != nullptr, c.skarrid) << c.kind << "/" << c.index;
        EXPECT_EQ(blipAt(s, 1, 1) != nullptr, c.blip) << c.kind << "/" << c.index;
    }
    // Column 60 is outside the 51-cell grid.
    EXPECT_EQ(marineAt(s, 60, 1), nullptr);
    // A cell naming a record that stands elsewhere, or is off the board, holds no unit.
    s.board.map.set(1, 1, kLayerOccupant, kOccupantMarine);
    s.board.map.set(1, 1, kLayerIndex, 10);
    s.board.marines[10].x = 2;
    EXPECT_EQ(marineAt(s, 1, 1), nullptr);
    s.board.marines[10].x = 1;
    s.board.marines[10].onBoard = 0;
    EXPECT_EQ(marineAt(s, 1, 1), nullptr);
}

TEST(Grid, CellsOutsideTheBoardReadEmptyAndIgnoreWrites) {
    MapGrid grid;
    // x and y run 0..50 and layers 0..10, so each of these writes is dropped and the grid stays
    // equal to a new one.
    for (auto [x, y, l] : {std::tuple{-1, 0, 0}, {51, 0, 0}, {0, 51, 0}, {0, 0, 11}, {0, 0, -1}}) {
        grid.set(x, y, l, 5);
        EXPECT_EQ(grid.at(x, y, l), 0);
    }
    EXPECT_EQ(grid, MapGrid{});
    grid.set(50, 50, 10, 70000);  // wraps like the game's 16-bit values
    // 70000 minus 65536 leaves 4464.
    EXPECT_EQ(grid.at(50, 50, 10), static_cast<i16>(70000 - 65536));
}

}  // namespace
}  // namespace vaskorr

// SPDX-License-Identifier: GPL-3.0-or-later
// The grid characters put the codes the game reads into a board, and the test helper builds
// boards from a few rows.
#include <gtest/gtest.h>

#include "scenario.h"

namespace vaskorr {
namespace {

using test::boardFromText;

// Five of a cell's layers read together, so each legend case can be compared field by field.
struct Cell {
    i16 floor, object, occupant, door, marker;
};

Cell cellAt(const MapImage& m, int x, int y) {
    return Cell{m.grid.at(x, y, kLayerFloor), m.grid.at(x, y, kLayerObject),
                m.grid.at(x, y, kLayerOccupant), m.grid.at(x, y, kLayerDoor),
                m.grid.at(x, y, kLayerMarker)};
}

// What the map makers' notes ask of each kind of cell, one character each.
TEST(MapTextLegend, CharactersGiveTheGameCodes) {
    struct Case {
        char ch;
        Cell want;
    };
    // Each character is compiled as a one-cell board and read at (0, 0). Every character that
    // stands on the floor sets floor 1, as '.' does, while ' ', '#', 'E', '=' and 'X' leave it 0;
    // '=' is an entry with an open door.
    const Case cases[] = {
        {' ', {0, 0, 0, 0, 0}},
        {'.', {1, 0, 0, 0, 0}},
        {'#', {0, 1, 0, 0, 0}},
        {'+', {1, 0, 0, kDoorClosed, 0}},
        {'/', {1, 0, 0, kDoorOpen, 0}},
        {'_', {1, 0, 0, kDoorDestroyed, 0}},
        {'E', {0, 0, 0, 0, kMarkerEntry}},
        {'=', {0, 0, 0, kDoorOpen, kMarkerEntry}},  // bulkhead
        {'X', {0, 0, 0, 0, kMarkerExit}},
        {'1', {1, 0, 0, 0, kMarkerStartSquad1}},
        {'2', {1, 0, 0, 0, kMarkerStartSquad2}},
        {'*', {1, 0, kOccupantBlip, 0, 0}},
        {'4', {1, 0, 4, 0, 0}},
        {'5', {1, 0, 5, 0, 0}},
        {'6', {1, 0, 6, 0, 0}},
        {'a', {1, 0, 10, 0, 0}},
        {'b', {1, 0, 11, 0, 0}},
        {'c', {1, 0, 12, 0, 0}},
        {'d', {1, 0, 13, 0, 0}},
        {'M', {1, kObjectDataUnit, 0, 0, 0}},
        {'D', {1, kObjectDamping, 0, 0, 0}},
        {'A', {1, kObjectArchive, 0, 0, 0}},
        {'T', {1, kObjectToxins, 0, 0, 0}},
        {'C', {1, kObjectConsole, 0, 0, 0}},
        {'(', {1, 78, 0, 0, 0}},
        {')', {1, 79, 0, 0, 0}},
        {'[', {1, 81, 0, 0, 0}},
        {']', {1, 80, 0, 0, 0}},
        {'%', {1, kObjectBlood, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("character '") + c.ch + "'");
        Cell got = cellAt(boardFromText(std::string(1, c.ch)), 0, 0);
        EXPECT_EQ(got.floor, c.want.floor);
        EXPECT_EQ(got.object, c.want.object);
        EXPECT_EQ(got.occupant, c.want.occupant);
        EXPECT_EQ(got.door, c.want.door);
        EXPECT_EQ(got.marker, c.want.marker);
    }
}

TEST(MapTextLegend, StylesAndOverridesApplyOverTheGrid) {
    // The styles row reaches the grid cell by cell. '.' at (0, 0) keeps floor-style 4, 'b' on the
    // wall at (1, 0) sets its object layer to 2 instead of wall-style 9, and 'z' on the floor at
    // (2, 0) gives style 26. Cell lines may set any layer, negative values and cells past the
    // drawn rows such as (40, 40) included.
    MapImage m = boardFromText(".#.", 2, 3,
                               "floor-style 4\nwall-style 9\n"
                               "styles\n|.bz|\n"
                               "cell 0 0 fire=2 spare10=-7\ncell 40 40 path=99\n");
    EXPECT_EQ(m.campaign, 2);
    EXPECT_EQ(m.mission, 3);
    EXPECT_EQ(m.grid.at(0, 0, kLayerFloor), 4);
    EXPECT_EQ(m.grid.at(1, 0, kLayerObject), 2);
    EXPECT_EQ(m.grid.at(2, 0, kLayerFloor), 26);
    EXPECT_EQ(m.grid.at(0, 0, kLayerFire), 2);
    EXPECT_EQ(m.grid.at(0, 0, kLayerSpare10), -7);
    EXPECT_EQ(m.grid.at(40, 40, kLayerPath), 99);
}

TEST(BoardText, RowsSetTheAreaAndShortRowsAreVoid) {
    // The raw string's opening newline is not a row, so '#####' is row 0. The widest row sets maxX
    // 4 and the three rows set maxY 2; (4, 2), past the end of the two-cell last row, reads as
    // void.
    MapImage m = boardFromText(R"(
#####
#.1+E
##)");
    EXPECT_EQ(m.version, 2);
    EXPECT_EQ(m.minX, 0);
    EXPECT_EQ(m.maxX, 4);
    EXPECT_EQ(m.minY, 0);
    EXPECT_EQ(m.maxY, 2);
    EXPECT_EQ(m.grid.at(2, 1, kLayerMarker), kMarkerStartSquad1);
    EXPECT_EQ(m.grid.at(3, 1, kLayerDoor), kDoorClosed);
    EXPECT_EQ(m.grid.at(4, 1, kLayerMarker), kMarkerEntry);
    EXPECT_EQ(m.grid.at(4, 2, kLayerObject), 0);
}

TEST(BoardText, BadRowsThrowWithTheCompilerMessage) {
    // The helper passes the compiler's refusal on as std::invalid_argument with the compiler's own
    // message; empty text is refused as well.
    EXPECT_THROW(boardFromText(""), std::invalid_argument);
    try {
        boardFromText("#?#");
        FAIL() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("unknown grid character '?'"), std::string::npos);
    }
}

}  // namespace
}  // namespace vaskorr

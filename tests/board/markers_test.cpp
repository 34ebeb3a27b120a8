// SPDX-License-Identifier: GPL-3.0-or-later
// Rings and small marks: which one a cell gets, the cut variants at the view's top and left edges,
// and where the overwatch and jam marks sit on the marine's back.
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "scenario.h"

namespace vaskorr {
namespace {

using namespace test;

// The view of pictureBoard() shows columns 4..34 and rows 6..23.
constexpr int kLeft = 4, kTop = 6;

// composeCell returns the whole cell picture; these helpers keep only its optional ring or small
// mark, both placed with pixel offsets.
std::optional<PlacedImage> ringOf(const GameState& s, int x, int y) {
    return composeCell(s, x, y).ring;
}
std::optional<PlacedImage> smallOf(const GameState& s, int x, int y) {
    return composeCell(s, x, y).small;
}

// Burning fire gives ring BigList 1, the target mark value 10 gives 5, and a selected marine gives
// 9, but only in the marine phase or while marines are being placed. Fire and the target mark both
// win over the selection. A ring of a cell away from the view edges is offset by (-8, -8).
TEST(Rings, WhichRingACellGets) {
    struct Case {
        const char* name;
        i16 fire;
        bool selected;
        i16 marinePhase;
        bool placing;
        std::optional<int> ring;
    };
    const Case cases[] = {
        {"nothing", kFireNone, false, 1, false, std::nullopt},
        {"burning 1", kFireBurning1, false, 1, false, 1},
        {"burning 2", kFireBurning2, false, 1, false, 1},
        {"fresh flame has no ring", kFireFresh2, false, 1, false, std::nullopt},
        {"target mark", 10, false, 1, false, 5},
        {"selected marine in the marine phase", kFireNone, true, 1, false, 9},
        {"selected marine while placing", kFireNone, true, 0, true, 9},
        {"selected marine in the Skarrid phase", kFireNone, true, 0, false, std::nullopt},
        {"unselected marine", kFireNone, false, 1, false, std::nullopt},
        {"fire wins over the selection", kFireBurning1, true, 1, false, 1},
        {"target mark wins over the selection", 10, true, 1, false, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameState s = pictureBoard();
        s.board.map.set(10, 10, kLayerFloor, 1);
        s.board.map.set(10, 10, kLayerFire, c.fire);
        placeMarine(s, 2, {10, 10}, kNorth, kWeaponKinter);
        // Record 3 is not the marine on the cell, so false leaves marine 2 unselected.
        s.turn.selectedMarine = c.selected ? 2 : 3;
        s.turn.marinePhase = c.marinePhase;
        s.turn.placingMarines = c.placing;
        std::optional<PlacedImage> expected;
        if (c.ring) expected = PlacedImage{bigImg(*c.ring), -8, -8};
        EXPECT_EQ(ringOf(s, 10, 10), expected);
    }
}

// On the view's top row or left column the ring is swapped for a cut picture, and the offset on
// the cut side becomes 0. Selection uses 12 for the top-left corner, 10 for the top, 11 for the
// left and 9 when whole. The fire ring is always 8 lower and the target ring 4 lower, so the
// top-left fire ring is 12 − 8 = 4.
TEST(Rings, CutAtTheTopAndLeftEdgesOfTheView) {
    GameState s = pictureBoard();
    s.turn.marinePhase = 1;
    struct Case {
        int x, y;
        PlacedImage selection;
    };
    const Case cases[] = {
        {kLeft, kTop, {bigImg(12), 0, 0}},             // "mselecttopleft" at the cell itself
        {kLeft + 5, kTop, {bigImg(10), -8, 0}},        // "mselecttop"
        {kLeft, kTop + 5, {bigImg(11), 0, -8}},        // "mselectleft"
        {kLeft + 30, kTop + 17, {bigImg(9), -8, -8}},  // bottom-right corner: whole
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        s.board.map.set(c.x, c.y, kLayerFloor, 1);
        placeMarine(s, 0, {c.x, c.y}, kEast, kWeaponKinter);
        EXPECT_EQ(ringOf(s, c.x, c.y), c.selection);
        // The board is reused across cases; only the cell of the current case is read, so layers
        // left behind by earlier cases do not matter. Clearing the occupant removes the marine, so
        // the ring that follows comes from the fire alone.
        s.board.map.set(c.x, c.y, kLayerOccupant, 0);
        s.board.map.set(c.x, c.y, kLayerFire, kFireBurning1);
        EXPECT_EQ(ringOf(s, c.x, c.y)->image.position, c.selection.image.position - 8);
        s.board.map.set(c.x, c.y, kLayerFire, 10);
        EXPECT_EQ(ringOf(s, c.x, c.y)->image.position, c.selection.image.position - 4);
    }
}

// With the centre at 33 the view covers columns 17..47 and rows 6..23. The cell (16, 10) lies left
// of it, (41, 10) is in view but beyond maxX 40, and (20, 5) and (20, 24) lie above and below it.
TEST(Rings, NoneOutsideTheViewOrTheUsedArea) {
    GameState s = pictureBoard();
    s.view.centerX = 33;  // view columns 17..47: the right part lies beyond maxXused 40
    for (auto [x, y] : {std::pair{16, 10}, {41, 10}, {20, 5}, {20, 24}}) {
        SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y));
        s.board.map.set(x, y, kLayerFloor, 1);
        s.board.map.set(x, y, kLayerFire, kFireBurning2);
        EXPECT_EQ(ringOf(s, x, y), std::nullopt);
    }
    s.board.map.set(17, 10, kLayerFire, kFireBurning2);
    // Column 17 is the view's left edge, so the burning ring uses the cut-left picture 11 − 8 = 3
    // with offset (0, -8).
    EXPECT_EQ(ringOf(s, 17, 10), (PlacedImage{bigImg(3), 0, -8}));
}

// The overwatch mark is SmallList 1 and the jam mark is SmallList 2. Each sits on the side away
// from the facing: north (8, 14), south (8, 2), east (2, 8), west (14, 8). Ready, exited and dead
// marines get no mark.
TEST(SmallMarks, OverwatchAndJamSitOnTheMarinesBack) {
    struct Case {
        const char* name;
        i16 facing;
        i16 state;
        std::optional<PlacedImage> mark;
    };
    const Case cases[] = {
        {"overwatch, north", kNorth, kWeaponOverwatch, PlacedImage{smallImg(1), 8, 14}},
        {"overwatch, east", kEast, kWeaponOverwatch, PlacedImage{smallImg(1), 2, 8}},
        {"overwatch, south", kSouth, kWeaponOverwatch, PlacedImage{smallImg(1), 8, 2}},
        {"overwatch, west", kWest, kWeaponOverwatch, PlacedImage{smallImg(1), 14, 8}},
        {"jammed, north", kNorth, kWeaponJammed, PlacedImage{smallImg(2), 8, 14}},
        {"jammed, west", kWest, kWeaponJammed, PlacedImage{smallImg(2), 14, 8}},
        {"ready", kSouth, kWeaponReady, std::nullopt},
        {"left by an exit", kSouth, kWeaponExited, std::nullopt},
        {"dead on overwatch", kFacingDead, kWeaponOverwatch, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameState s = pictureBoard();
        s.board.map.set(12, 12, kLayerFloor, 1);
        placeMarine(s, 1, {12, 12}, c.facing, kWeaponKinter).weaponState = c.state;
        EXPECT_EQ(smallOf(s, 12, 12), c.mark);
    }
}

TEST(SmallMarks, OnlyMarinesInViewCarryThem) {
    GameState s = pictureBoard();
    s.board.map.set(12, 12, kLayerFloor, 1);
    s.board.map.set(12, 12, kLayerOccupant, kOccupantSkarrid);
    s.board.map.set(12, 12, kLayerIndex, 1);
    // The mark is chosen from the unit named by the cell's occupant layer; a jammed marine record
    // that shares index 1 with this Skarrid does not make the Skarrid carry a mark.
    s.board.marines[1].weaponState = kWeaponJammed;  // record 1 of the marine table: not this unit
    EXPECT_EQ(smallOf(s, 12, 12), std::nullopt);

    // Column 2 lies left of the view's first column, 4, so even a jammed marine gets no mark
    // there.
    placeMarine(s, 1, {2, 12}, kNorth, kWeaponKinter).weaponState = kWeaponJammed;  // column 2
    EXPECT_EQ(smallOf(s, 2, 12), std::nullopt);
}

// The ring and the mark are worked out independently: the selection ring is cut at the left edge
// (picture 11, offset (0, -8)), while the mark keeps its uncut offset for facing south.
TEST(SmallMarks, ARingAndAMarkTogether) {
    GameState s = pictureBoard();
    s.turn.marinePhase = 1;
    s.turn.selectedMarine = 4;
    s.board.map.set(kLeft, 20, kLayerFloor, 1);
    placeMarine(s, 4, {kLeft, 20}, kSouth, kWeaponCannon).weaponState = kWeaponOverwatch;
    CellPicture p = composeCell(s, kLeft, 20);
    EXPECT_EQ(p.ring, (PlacedImage{bigImg(11), 0, -8}));
    EXPECT_EQ(p.small, (PlacedImage{smallImg(1), 8, 2}));
}

}  // namespace
}  // namespace vaskorr

// SPDX-License-Identifier: GPL-3.0-or-later
// The view window, its centre clamping, the redraw entry points and what they ask of the window,
// the blip animation, and scrolling by drag against a click.
#include <gtest/gtest.h>

#include "board/view.h"
#include "cli/recording_platform.h"
#include "scenario.h"

namespace vaskorr {
namespace {

using namespace test;

class ViewTest : public ::testing::Test {
  protected:
    ViewTest() { g.s = pictureBoard(); }

    cli::RecordingPlatform platform;
    RandomSource rng{1};
    Game g{platform, rng};
};

TEST(ViewWindow, MapsCellsToTheScreenAroundTheCentre) {
    GameState s = pictureBoard();
    ViewWindow v = ViewWindow::of(s);
    EXPECT_EQ(v.mapToScreen(20, 15), (ScreenCell{16, 9}));
    EXPECT_EQ(v.mapToScreen(4, 6), (ScreenCell{0, 0}));
    EXPECT_EQ(v.mapToScreen(34, 23), (ScreenCell{30, 17}));
    EXPECT_EQ(v.mapToScreen(0, 0), (ScreenCell{-4, -6}));  // no range check
    EXPECT_TRUE(v.shows(4, 6));
    EXPECT_TRUE(v.shows(34, 23));
    EXPECT_FALSE(v.shows(3, 10));
    EXPECT_FALSE(v.shows(35, 10));
    EXPECT_FALSE(v.shows(10, 5));
    EXPECT_FALSE(v.shows(10, 24));
    EXPECT_EQ(v.mapX(0), 4);
    EXPECT_EQ(v.mapY(17), 23);
}

TEST(ViewWindow, TheCentreIsClampedToWhatTheViewCanShow) {
    struct Case {
        int maxX, maxY, cx, cy, wantX, wantY;
    };
    const Case cases[] = {
        {50, 50, 5, 3, 13, 6},     // too far up-left
        {50, 50, 45, 47, 37, 44},  // too far down-right
        {50, 50, 25, 25, 25, 25},  // already fine
        {50, 50, 13, 6, 13, 6},    // the smallest centre
        {50, 50, 37, 44, 37, 44},  // the largest centre
        {20, 10, 16, 9, 7, 4},     // narrower than the view: past the low bound, the high wins
    };
    for (const Case& c : cases) {
        GameState s;
        s.board.maxX = static_cast<i16>(c.maxX);
        s.board.maxY = static_cast<i16>(c.maxY);
        s.view.centerX = static_cast<i16>(c.cx);
        s.view.centerY = static_cast<i16>(c.cy);
        clampViewCentre(s);
        EXPECT_EQ(s.view.centerX, c.wantX) << c.cx;
        EXPECT_EQ(s.view.centerY, c.wantY) << c.cy;
    }
}

TEST_F(ViewTest, DrawscrnClampsThenRedrawsScannerAndBoard) {
    g.s.view.centerX = 5;
    drawBoard(g);
    EXPECT_EQ(g.s.view.centerX, 13);
    EXPECT_EQ(platform.boardRedraws, 1);
    EXPECT_EQ(platform.scannerRedraws, 1);
}

TEST_F(ViewTest, DrawTileRedrawsAVisibleCellAndItsScannerDot) {
    drawTile(g, 10, 10);
    EXPECT_EQ(platform.cellRedraws, 1);
    EXPECT_EQ(platform.scannerRedraws, 1);
}

TEST_F(ViewTest, DrawTileOutOfViewOrAreaLeavesTheBoardButNotTheScanner) {
    drawTile(g, 2, 10);   // left of the view
    drawTile(g, 10, 30);  // below the view
    g.s.board.minX = 12;
    drawTile(g, 10, 10);  // in view, outside the used area
    EXPECT_EQ(platform.cellRedraws, 0);
    EXPECT_EQ(platform.scannerRedraws, 3);
}

TEST_F(ViewTest, DrawTileWaitsWithTheScannerWhileADoorOrAShotIsAnimated) {
    g.s.board.map.set(10, 10, kLayerDoor, kDoorMoving);
    g.s.board.map.set(11, 10, kLayerFire, kFireMuzzle);
    drawTile(g, 10, 10);
    drawTile(g, 11, 10);
    EXPECT_EQ(platform.cellRedraws, 2);
    EXPECT_EQ(platform.scannerRedraws, 0);
}

TEST_F(ViewTest, TheBlipAnimationCyclesFramesOfBlipsOnTheBoard) {
    auto& b = g.s.board.blips;
    b[0] = {.state = kBlipOnBoard, .x = 10, .y = 10, .frame = 1};
    b[1] = {.state = kBlipOnBoard, .x = 11, .y = 10, .frame = 3};
    b[2] = {.state = kBlipUsedUp, .x = 12, .y = 10, .frame = 1};
    b[3] = {.state = kBlipOnBoard, .x = 0, .y = 0, .frame = 2};  // out of view
    animationTick(g);
    EXPECT_EQ(b[0].frame, 2);
    EXPECT_EQ(b[1].frame, 1);
    EXPECT_EQ(b[2].frame, 1);
    EXPECT_EQ(b[3].frame, 3);
    EXPECT_EQ(platform.cellRedraws, 2);
    for (int tick = 0; tick < 5; ++tick) animationTick(g);
    EXPECT_EQ(b[0].frame, 1);  // six ticks: 1 2 3 1 2 3 1
    EXPECT_EQ(b[1].frame, 3);
}

TEST_F(ViewTest, AClickWithoutDragGoesToTheBoardClickHandler) {
    constexpr int kRight = 2, kCtrl = 2;
    auto click = releaseOverBoard(g, kRight, kCtrl, 100, 70);
    ASSERT_TRUE(click.has_value());
    EXPECT_EQ(*click, (BoardClick{kRight, kCtrl, {3, 2}}));
    EXPECT_EQ(g.s.view.scrollX, 100);
    EXPECT_EQ(g.s.view.scrollY, 70);
    EXPECT_EQ(releaseOverBoard(g, 1, 0, 991, 575)->cell, (ScreenCell{30, 17}));
}

constexpr int kDragDistance = 10;  // the desktop's usual start-drag distance

TEST_F(ViewTest, ADragScrollsTheMapWithTheMouseAndTheReleaseIsNoClick) {
    pressOnBoard(g, 200, 200);  // the anchor
    dragOverBoard(g, 1, 0, 220, 210, kDragDistance);
    EXPECT_EQ(g.s.view.centerX, 20);  // under a cell of movement: no scroll, but a drag
    EXPECT_TRUE(g.s.view.scrollPending);
    dragOverBoard(g, 1, 0, 240, 200, kDragDistance);  // 40 pixels to the right
    EXPECT_EQ(g.s.view.centerX, 19);
    EXPECT_EQ(g.s.view.centerY, 15);
    EXPECT_EQ(g.s.view.scrollX, 240);
    EXPECT_EQ(g.s.view.scrollY, 200);
    EXPECT_TRUE(g.s.view.scrollPending);
    EXPECT_EQ(platform.boardRedraws, 1);
    dragOverBoard(g, 1, 0, 200, 160, kDragDistance);  // 40 left and 40 up
    EXPECT_EQ(g.s.view.centerX, 20);
    EXPECT_EQ(g.s.view.centerY, 16);
    EXPECT_EQ(releaseOverBoard(g, 1, 0, 200, 160), std::nullopt);
    EXPECT_FALSE(g.s.view.scrollPending);
    EXPECT_TRUE(releaseOverBoard(g, 1, 0, 200, 160).has_value());  // the next release is a click
}

TEST_F(ViewTest, ExactlyOneCellOfDragMarksADragWithoutScrolling) {
    pressOnBoard(g, 100, 100);
    dragOverBoard(g, 1, 0, 132, 100, kDragDistance);
    EXPECT_TRUE(g.s.view.scrollPending);
    EXPECT_EQ(g.s.view.centerX, 20);
    EXPECT_EQ(g.s.view.scrollX, 100);
    EXPECT_EQ(releaseOverBoard(g, 1, 0, 132, 100), std::nullopt);
}

// A click is measured from its own press, wherever the last release was: a pixel of jitter far
// from it is still a click, and the view stays.
TEST_F(ViewTest, APressAndReleaseCloserThanTheDragDistanceIsAClick) {
    releaseOverBoard(g, 1, 0, 10, 10);  // an earlier click far away
    pressOnBoard(g, 500, 300);
    dragOverBoard(g, 1, 0, 501, 301, kDragDistance);
    dragOverBoard(g, 1, 0, 500 + kDragDistance - 1, 300, kDragDistance);
    EXPECT_EQ(g.s.view.centerX, 20);
    EXPECT_FALSE(g.s.view.scrollPending);
    auto click = releaseOverBoard(g, 1, 0, 501, 301);
    ASSERT_TRUE(click.has_value());
    EXPECT_EQ(click->cell, (ScreenCell{15, 9}));
}

TEST_F(ViewTest, MovingWithoutTheLeftButtonDoesNotScroll) {
    pressOnBoard(g, 100, 100);
    dragOverBoard(g, 0, 0, 300, 300, kDragDistance);
    dragOverBoard(g, 2, 0, 300, 300, kDragDistance);
    EXPECT_EQ(g.s.view.centerX, 20);
    EXPECT_FALSE(g.s.view.scrollPending);
}

}  // namespace
}  // namespace vaskorr

// SPDX-License-Identifier: GPL-3.0-or-later
#include "skarrid/animation.h"

#include "board/pause.h"
#include "board/view.h"

namespace vaskorr {
namespace {

// These Skarrid-side animations repaint the source and destination cells a fixed number of times,
// pausing after each repaint. The keep-in-view helpers move the view centre onto a unit once it
// has left the view. Moves clear the old cell's occupant and index layers before sliding.
constexpr double kSkarridFramePause = 0.01;
constexpr double kBlipFramePause = 0.04;
// A Skarrid slide takes one frame per 4 pixels of a cell, and a blip slide one per 8. A blip
// therefore uses half the frames, with four times the pause each.
constexpr int kSkarridSlideFrames = kCellPixels / 4;  // 4-pixel frames
constexpr int kBlipSlideFrames = kCellPixels / 8;     // 8-pixel frames
// An attack repaints 2 * kLungeFrames = 8 times.
constexpr int kLungeFrames = 4;                       // 4 pixels each, out to 16 and back

// Repaints the two cells of a sprite's way `frames` times with a pause after each; nothing when
// either cell lies out of view.
void frames(Game& g, int x1, int y1, int x2, int y2, int count, double seconds) {
    const ViewWindow view = ViewWindow::of(g.s);
    // A move from inside the view to outside it is skipped entirely, not drawn in part.
    if (!view.shows(x1, y1) || !view.shows(x2, y2)) return;
    for (int f = 0; f < count; ++f) {
        g.platform.redrawCell(x1, y1);
        g.platform.redrawCell(x2, y2);
        pause(g, seconds);
    }
}

void clearOccupant(Game& g, int x, int y) {
    g.s.board.map.set(x, y, kLayerOccupant, kOccupantNone);
    g.s.board.map.set(x, y, kLayerIndex, 0);
    drawTile(g, x, y);
}

bool outsideView(const GameState& s, int x, int y) {
    // The bounds are inclusive: with centre X 20, column 20 + kViewHalfWidth still counts as in
    // view.
    return x < s.view.centerX - kViewHalfWidth || x > s.view.centerX + kViewHalfWidth ||
           y < s.view.centerY - kViewHalfHeight || y > s.view.centerY + kViewHalfHeight;
}

void recentreOn(Game& g, int x, int y) {
    // The view recentres only after the unit leaves it, so moves within view never scroll the
    // board.
    if (!outsideView(g.s, x, y)) return;
    g.s.view.centerX = static_cast<i16>(x);
    g.s.view.centerY = static_cast<i16>(y);
    drawBoard(g);
}

}  // namespace

void animateSkarridMove(Game& g, int fromX, int fromY, int toX, int toY) {
    clearOccupant(g, fromX, fromY);
    frames(g, fromX, fromY, toX, toY, kSkarridSlideFrames, kSkarridFramePause);
}

void animateSkarridAttack(Game& g, int x, int y, int tx, int ty) {
    frames(g, x, y, tx, ty, 2 * kLungeFrames, kSkarridFramePause);
}

void animateBlipMove(Game& g, int fromX, int fromY, int toX, int toY) {
    clearOccupant(g, fromX, fromY);
    frames(g, fromX, fromY, toX, toY, kBlipSlideFrames, kBlipFramePause);
}

void keepSkarridInView(Game& g, int skarrid) {
    const int k = tableIndex(skarrid, kSkarridCount);
    // When tableIndex gives a negative index, the view is left as it is.
    if (k < 0) return;
    const SkarridRecord& r = g.s.board.skarrids[static_cast<std::size_t>(k)];
    recentreOn(g, r.x, r.y);
}

void keepBlipInView(Game& g, int blip) {
    const int k = tableIndex(blip, kBlipCount);
    if (k < 0) return;
    const BlipRecord& b = g.s.board.blips[static_cast<std::size_t>(k)];
    recentreOn(g, b.x, b.y);
}

}  // namespace vaskorr

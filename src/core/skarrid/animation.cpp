#include "skarrid/animation.h"

#include "turn/pause.h"
#include "turn/view.h"

namespace vaskorr {
namespace {

constexpr double kSkarridFramePause = 0.01;
constexpr double kBlipFramePause = 0.04;
constexpr int kSkarridSlideFrames = kCellPixels / 4;  // 4-pixel frames
constexpr int kBlipSlideFrames = kCellPixels / 8;     // 8-pixel frames
constexpr int kLungeFrames = 4;                       // 4 pixels each, out to 16 and back

// Repaints the two cells of a sprite's way `frames` times with a pause after each; nothing when
// either cell lies out of view.
void frames(Game& g, int x1, int y1, int x2, int y2, int count, double pause) {
    const ViewWindow view = ViewWindow::of(g.s);
    if (!view.shows(x1, y1) || !view.shows(x2, y2)) return;
    for (int f = 0; f < count; ++f) {
        g.platform.redrawCell(x1, y1);
        g.platform.redrawCell(x2, y2);
        SHSleep(g, pause);
    }
}

void clearOccupant(Game& g, int x, int y) {
    g.s.map.set(x, y, kLayerOccupant, kOccupantNone);
    g.s.map.set(x, y, kLayerIndex, 0);
    DrawTile(g, x, y);
}

bool outsideView(const GameState& s, int x, int y) {
    return x < s.CenterX - kViewHalfWidth || x > s.CenterX + kViewHalfWidth ||
           y < s.CenterY - kViewHalfHeight || y > s.CenterY + kViewHalfHeight;
}

void recentreOn(Game& g, int x, int y) {
    if (!outsideView(g.s, x, y)) return;
    g.s.CenterX = static_cast<i16>(x);
    g.s.CenterY = static_cast<i16>(y);
    Drawscrn(g);
}

}  // namespace

void AnimateSkarridMove(Game& g, int fromX, int fromY, int toX, int toY) {
    clearOccupant(g, fromX, fromY);
    frames(g, fromX, fromY, toX, toY, kSkarridSlideFrames, kSkarridFramePause);
}

void AnimateSkarridAttack(Game& g, int x, int y, int tx, int ty) {
    frames(g, x, y, tx, ty, 2 * kLungeFrames, kSkarridFramePause);
}

void AnimateBlipMove(Game& g, int fromX, int fromY, int toX, int toY) {
    clearOccupant(g, fromX, fromY);
    frames(g, fromX, fromY, toX, toY, kBlipSlideFrames, kBlipFramePause);
}

void MakeSkarridVisible(Game& g, int skarrid) {
    const int k = tableIndex(skarrid, kSkarridCount);
    if (k < 0) return;
    const SkarridRecord& r = g.s.skarrids[static_cast<std::size_t>(k)];
    recentreOn(g, r.x, r.y);
}

void MakeBlipVisible(Game& g, int blip) {
    const int k = tableIndex(blip, kBlipCount);
    if (k < 0) return;
    const BlipRecord& b = g.s.blips[static_cast<std::size_t>(k)];
    recentreOn(g, b.x, b.y);
}

}  // namespace vaskorr

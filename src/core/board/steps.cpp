// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/steps.h"

#include <cstdlib>

#include "board/pause.h"
#include "board/redraw.h"
#include "board/view.h"
#include "state/map_access.h"

namespace vaskorr {
namespace {

// The slide of a step: 4 pixels a frame, 0.005 s a frame.
constexpr int kSlidePixelsPerFrame = 4;
constexpr double kSlideFramePause = 0.005;

// A cell that a mover coming from a cell burning with `fromFire` may not enter: any unit or
// remains, no floor, a closed door, or a fire other than the mover's own.
bool impassable(const GameState& s, int x, int y, i16 fromFire) {
    i16 fire = flameAt(s, x, y);
    return occupantAt(s, x, y) >= kOccupantMarine || floorAt(s, x, y) == 0 ||
           doorStateAt(s, x, y) == kDoorClosed || (fire != kFireNone && fire != fromFire);
}

struct PixelPoint {
    int x, y;
};

// mapToScreen in pixels: where a cell lies on the board picture.
PixelPoint screenOf(const GameState& s, int x, int y) {
    const ScreenCell c = ViewWindow::of(s).mapToScreen(x, y);
    return {c.sx * kCellPixels, c.sy * kCellPixels};
}

// The frames of the slide between two cells. The window paints the sprite; each frame here has
// the two tiles redrawn and waits. No slide for a cell left of or above the view, nor for none.
void slideSprite(Game& g, int fromX, int fromY, int toX, int toY) {
    PixelPoint from = screenOf(g.s, fromX, fromY), to = screenOf(g.s, toX, toY);
    bool offView = from.x < 0 || from.y < 0 || to.x < 0 || to.y < 0;
    bool still = from.x == to.x && from.y == to.y;
    if (offView || still) return;
    for (int moved = kSlidePixelsPerFrame; moved <= kCellPixels; moved += kSlidePixelsPerFrame) {
        drawTile(g, fromX, fromY);
        drawTile(g, toX, toY);
        pause(g, kSlideFramePause);
    }
}

}  // namespace

i16 stepBlocked(const GameState& s, int fromX, int fromY, int toX, int toY) {
    // An exit square is open to a marine in its own phase, unless a unit stands on it.
    if (s.board.map.at(toX, toY, kLayerMarker) == kMarkerExit &&
        occupantAt(s, fromX, fromY) == kOccupantMarine && s.turn.marinePhase == 1)
        return occupantAt(s, toX, toY) >= kOccupantMarine ? i16{1} : i16{0};
    // A mover standing on a cell without floor is never blocked.
    if (floorAt(s, fromX, fromY) == 0) return 0;
    const i16 fromFire = flameAt(s, fromX, fromY);
    if (impassable(s, toX, toY, fromFire)) return 1;
    if (std::abs(toX - fromX) != 1 || std::abs(toY - fromY) != 1) return 0;
    // A diagonal step needs the side cell in the mover's column; the one in its row alone
    // never refuses it.
    if (!impassable(s, fromX, toY, fromFire)) return 0;
    return impassable(s, toX, fromY, fromFire) ? i16{2} : i16{1};
}

i16 frontX(int x, int facing) {
    return wrap16(x + (facing == kEast ? 1 : facing == kWest ? -1 : 0));
}

i16 frontY(int y, int facing) {
    return wrap16(y + (facing == kSouth ? 1 : facing == kNorth ? -1 : 0));
}

void animateMarineMove(Game& g, int fromX, int fromY, int toX, int toY) {
    GameState& s = g.s;
    // The marine is the one the old cell names.
    const i16 index = s.board.map.at(fromX, fromY, kLayerIndex);
    const int k = tableIndex(index, kMarineCount);
    // The window picks the sprite (weapon and facing) from the record.
    s.board.map.set(fromX, fromY, kLayerOccupant, kOccupantNone);
    s.board.map.set(fromX, fromY, kLayerIndex, 0);
    drawTile(g, fromX, fromY);
    redrawAround(g, fromX, fromY);
    slideSprite(g, fromX, fromY, toX, toY);
    // A carried object travels with its carrier.
    s.board.map.set(toX, toY, kLayerOccupant, kOccupantMarine);
    s.board.map.set(toX, toY, kLayerIndex, index);
    if (k >= 0 && s.board.marines[static_cast<std::size_t>(k)].cargo > 0) {
        s.board.objectX = static_cast<i16>(toX);
        s.board.objectY = static_cast<i16>(toY);
    }
    drawTile(g, toX, toY);
    redrawMarkersAround(g, toX, toY);
    redrawMarkersAround(g, fromX, fromY);
}

}  // namespace vaskorr

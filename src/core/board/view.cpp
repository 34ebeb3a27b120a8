// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/view.h"

#include <cstdlib>

#include "board/control_panel.h"
#include "board/selection.h"

namespace vaskorr {
namespace {

// The view may show up to three columns and rows of void beyond the top-left edges of the map,
// and up to one column and two rows beyond its bottom-right edges.
constexpr int kMinCentreX = 13;
constexpr int kMinCentreY = 6;

constexpr int kLeftButton = 1;
constexpr int kBlipFrames = 3;

// One axis of a drag: past a whole cell of movement the centre steps against the drag and the
// anchor follows the mouse.
void dragAxis(i16& centre, i16& anchor, int pos, int distance) {
    if (distance <= kCellPixels) return;
    centre = wrap16(pos <= anchor ? centre + 1 : centre - 1);
    anchor = wrap16(pos);
}

}  // namespace

void clampViewCentre(GameState& s) {
    if (s.view.centerX < kMinCentreX)
        s.view.centerX = kMinCentreX;
    else if (s.view.centerX > s.board.maxX - kMinCentreX)
        s.view.centerX = wrap16(s.board.maxX - kMinCentreX);
    if (s.view.centerY < kMinCentreY)
        s.view.centerY = kMinCentreY;
    else if (s.view.centerY > s.board.maxY - kMinCentreY)
        s.view.centerY = wrap16(s.board.maxY - kMinCentreY);
}

void drawBoard(Game& g) {
    clampViewCentre(g.s);
    drawScanner(g);
    refreshPanel(g);
    g.platform.redrawBoard();
}

void drawTile(Game& g, int x, int y) {
    const GameState& s = g.s;
    if (ViewWindow::of(s).shows(x, y) && inUsedArea(s, x, y)) g.platform.redrawCell(x, y);
    // A door or a shot being animated settles first; its scanner dot and the panel follow then.
    i16 door = s.board.map.at(x, y, kLayerDoor);
    i16 fire = s.board.map.at(x, y, kLayerFire);
    if (door == kDoorMoving || fire == kFireMuzzle) return;
    drawScannerCell(g, x, y);
    showMarineName(g);
    if (s.turn.marinePhase > 0) refreshPanel(g);
}

void drawScanner(Game& g) {
    g.platform.redrawScanner();
}

void drawScannerCell(Game& g, int, int) {
    g.platform.redrawScanner();
}

void animationTick(Game& g) {
    for (BlipRecord& b : g.s.board.blips) {
        if (b.state != kBlipOnBoard) continue;
        b.frame = wrap16(b.frame + 1);
        if (b.frame > kBlipFrames) b.frame = 1;
        drawTile(g, b.x, b.y);
    }
}

void pressOnBoard(Game& g, int px, int py) {
    g.s.view.scrollX = wrap16(px);
    g.s.view.scrollY = wrap16(py);
    g.s.view.scrollPending = false;
}

void dragOverBoard(Game& g, int button, int, int px, int py, int dragDistance) {
    if ((button & kLeftButton) == 0) return;
    GameState& s = g.s;
    int dx = std::abs(s.view.scrollX - px);
    int dy = std::abs(s.view.scrollY - py);
    if (!s.view.scrollPending && dx < dragDistance && dy < dragDistance) return;
    s.view.scrollPending = true;  // a drag from here on: the release is no click
    if (dx < kCellPixels && dy < kCellPixels) return;
    dragAxis(s.view.centerX, s.view.scrollX, px, dx);
    dragAxis(s.view.centerY, s.view.scrollY, py, dy);
    drawBoard(g);
}

std::optional<BoardClick> releaseOverBoard(Game& g, int button, int shift, int px, int py) {
    GameState& s = g.s;
    s.view.scrollX = wrap16(px);
    s.view.scrollY = wrap16(py);
    if (s.view.scrollPending) {
        s.view.scrollPending = false;
        return std::nullopt;
    }
    return BoardClick{button, shift, {px / kCellPixels, py / kCellPixels}};
}

}  // namespace vaskorr

// SPDX-License-Identifier: GPL-3.0-or-later
#include "scanner_picture.h"

#include <QPainter>
#include <algorithm>

#include "board/view.h"
#include "state/game_state.h"
#include "state/map_access.h"

namespace vaskorr::ui {
namespace {

using namespace scanner_colours;

// The cell's top-left pixel (px, py), its side s and its inset d. inset() shrinks the cell by d on
// every side: s = 6, d = 2 gives a 2 by 2 square at (px + 2, py + 2).
struct CellBox {
    int px, py, s, d;
    QRect whole() const { return {px, py, s, s}; }
    QRect inset() const { return {px + d, py + d, s - 2 * d, s - 2 * d}; }
};

// One point at the middle of the edge the arrow points to, and two short lines back from it.
void drawArrow(QPainter& painter, const CellBox& c, int direction, const QColor& colour) {
    const int mid = c.s / 2;
    // The arrow's arms are at least one pixel long, so the arrow still shows when the inset rounds
    // small.
    const int len = std::max(1, c.d);
    QPoint tip;
    QPoint back1, back2;
    // Directions follow entryDirection. The east and south tips sit on pixel s - 1 so they stay
    // inside the cell, and both arms run diagonally back into it; any other value draws nothing.
    switch (direction) {
        case 0:
            tip = {c.px + mid, c.py};
            back1 = tip + QPoint(-len, len);
            back2 = tip + QPoint(len, len);
            break;
        case 1:
            tip = {c.px + c.s - 1, c.py + mid};
            back1 = tip + QPoint(-len, -len);
            back2 = tip + QPoint(-len, len);
            break;
        case 2:
            tip = {c.px + mid, c.py + c.s - 1};
            back1 = tip + QPoint(-len, -len);
            back2 = tip + QPoint(len, -len);
            break;
        case 3:
            tip = {c.px, c.py + mid};
            back1 = tip + QPoint(len, -len);
            back2 = tip + QPoint(len, len);
            break;
        default:
            return;
    }
    painter.setPen(colour);
    painter.drawPoint(tip);
    painter.drawLine(tip, back1);
    painter.drawLine(tip, back2);
}

QColor occupantColour(int kind) {
    switch (kind) {
        case kOccupantMarine:
            return kMarine;
        case kOccupantSkarrid:
            return kSkarrid;
        case kOccupantBlip:
            return kBlip;
        default:
            // An invalid colour tells the caller that the cell has no occupant to paint.
            return {};
    }
}

void drawMarkers(QPainter& painter, const GameState& s, int x, int y, const CellBox& c) {
    const int marker = s.board.map.at(x, y, kLayerMarker);
    // Values below 1 mean no marker.
    if (marker < 1) return;
    const int direction = entryDirection(s, x, y);
    // The exit is tested first; an entry marker (up to kMarkerEntryLast) clears the floor to
    // background before its arrow, and any other value draws nothing.
    if (marker == kMarkerExit) {
        drawArrow(painter, c, direction, kExit);
    } else if (marker <= kMarkerEntryLast) {
        painter.fillRect(c.whole(), kBackground);
        drawArrow(painter, c, direction, kEntry);
    }
}

void drawUnitOrDoor(QPainter& painter, const GameState& s, int x, int y, const CellBox& c) {
    // A closed door hides any occupant; otherwise the occupant's colour fills the inset square.
    if (s.board.map.at(x, y, kLayerDoor) != kDoorClosed) {
        QColor colour = occupantColour(s.board.map.at(x, y, kLayerOccupant));
        if (colour.isValid()) painter.fillRect(c.inset(), colour);
        return;
    }
    // The bar runs across the corridor: east-west when the cell below has floor.
    if (s.board.map.at(x, y + 1, kLayerFloor) != 0)
        painter.fillRect(QRect(c.px, c.py + c.d, c.s, c.s - 2 * c.d), kClosedDoor);
    else
        painter.fillRect(QRect(c.px + c.d, c.py, c.s - 2 * c.d, c.s), kClosedDoor);
}

// Layers are painted in order, floor, markers, occupant or door, then fire, each over the one
// before.
void drawCell(QPainter& painter, const GameState& s, int x, int y, int scale, int inset) {
    const CellBox c{x * scale, y * scale, scale, inset};
    // Floor.
    if (s.board.map.at(x, y, kLayerFloor) != 0) painter.fillRect(c.whole(), kFloor);
    // Entry points and exits.
    drawMarkers(painter, s, x, y, c);
    // Units, or the bar of a closed door.
    drawUnitOrDoor(painter, s, x, y, c);
    // Fire over everything.
    const int fire = s.board.map.at(x, y, kLayerFire);
    // Only fire values 1 to 9 are drawn.
    if (fire >= 1 && fire <= 9) painter.fillRect(c.inset(), kFire);
}

}  // namespace

// North, east, south and west are tried in that order and the first side with floor wins, so floor
// to the east and south gives 1; with no floor beside the cell the answer is 0. The bounds tests
// keep the neighbour on the 0 to 49 grid.
int entryDirection(const GameState& s, int x, int y) {
    if (y > 0 && floorAt(s, x, y - 1) != 0) return 0;
    if (x < 49 && floorAt(s, x + 1, y) != 0) return 1;
    if (y < 49 && floorAt(s, x, y + 1) != 0) return 2;
    if (x > 0 && floorAt(s, x - 1, y) != 0) return 3;
    return 0;
}

void paintScanner(QPainter& painter, const GameState& s, int width) {
    const int scale = scannerScale(s, width);
    // The inset is a third of a cell, at least 1: scale 4 gives 1 and scale 6 gives 2.
    const int inset = std::max(1, scale / 3);
    painter.fillRect(QRect(0, 0, width, width), kBackground);
    painter.setPen(kViewBox);
    painter.setBrush(Qt::NoBrush);
    // The view box is 31 by 18 cells, its corner being the view centre less the half extents,
    // scaled to pixels.
    painter.drawRect((s.view.centerX - kViewHalfWidth) * scale,
                     (s.view.centerY - kViewHalfHeight) * scale, 31 * scale, 18 * scale);
    // Cells are painted after the view box, so cells with floor or units cover the box where they
    // overlap.
    for (int y = 0; y <= kGridMax; ++y)
        for (int x = 0; x <= kGridMax; ++x) drawCell(painter, s, x, y, scale, inset);
}

}  // namespace vaskorr::ui

// SPDX-License-Identifier: GPL-3.0-or-later
// Sliding blast doors, drawn once for the west side of a cell: two leaves meeting in the middle
// between housings set into the walls to the north and south. The states move the leaves.
#include <QPainterPath>

#include "canvas.h"
#include "fixtures.h"
#include "shapes.h"
#include "surface.h"
#include "units.h"

namespace vaskorr::art {

namespace {

const QColor kHousing(96, 99, 106);
const QColor kLeaf(136, 142, 150);
const double kLeafLeft = 8.5;
const double kLeafWidth = 7.0;

void housings(QPainter& p, double depth) {
    for (const QRectF& r : {QRectF(5.5, 0, 13, depth), QRectF(5.5, 32 - depth, 13, depth)}) {
        bevel(p, r, kHousing, 1.5);
        p.fillRect(r.adjusted(1.5, 1.5, -1.5, -1.5), shade(kHousing, 0.85));
    }
}

// The rails the leaves run in, set into the deck.
void track(QPainter& p) {
    for (double x : {kLeafLeft + 0.5, kLeafLeft + kLeafWidth - 1.3}) {
        p.fillRect(QRectF(x, 0, 0.8, 32), QColor(22, 22, 24));
        p.fillRect(QRectF(x + 0.8, 0, 0.6, 32), QColor(92, 96, 104));
    }
}

// One leaf from `from` to `to` (y), its hazard edge at the end nearer the middle.
void leaf(QPainter& p, double from, double to) {
    const double top = std::min(from, to);
    const double height = std::abs(to - from);
    lit(p, box(kLeafLeft, top, kLeafWidth, height, 0.6), kLeaf);
    const double edge = (to > from) ? to - 3.0 : to;
    hazardStripes(p, QRectF(kLeafLeft + 0.6, edge, kLeafWidth - 1.2, 3.0), 1.6);
    line(p, QPointF(kLeafLeft + 1.5, top + 1.5), QPointF(kLeafLeft + 1.5, top + height - 1.5),
         shade(kLeaf, 1.35), 0.8);
}

void closedDoor(QPainter& p) {
    track(p);
    leaf(p, 4.0, 16.0);
    leaf(p, 28.0, 16.0);
    housings(p, 5.0);
}

void movingDoor(QPainter& p) {
    track(p);
    leaf(p, 4.0, 10.5);
    leaf(p, 28.0, 21.5);
    housings(p, 5.0);
    for (double y : {12.5, 19.5}) {
        line(p, QPointF(kLeafLeft - 1.5, y), QPointF(kLeafLeft - 1.5, y + (y < 16 ? 2 : -2)),
             QColor(220, 220, 200), 0.8);
    }
}

void openDoor(QPainter& p) {
    track(p);
    leaf(p, 4.0, 7.5);
    leaf(p, 28.0, 24.5);
    housings(p, 5.0);
}

void destroyedDoor(QPainter& p) {
    track(p);
    stains(p, 505, 3, QColor(8, 6, 4, 170), 3.0, 6.0);
    p.setPen(QPen(shade(kLeaf, 0.5), 0.8));
    p.setBrush(shade(kLeaf, 0.8));
    p.drawPath(polygon({QPointF(kLeafLeft, 4), QPointF(kLeafLeft + kLeafWidth, 4),
                        QPointF(kLeafLeft + kLeafWidth + 2.5, 9), QPointF(kLeafLeft + 4, 12.5),
                        QPointF(kLeafLeft + 1.5, 8.5)}));
    p.drawPath(polygon({QPointF(kLeafLeft - 1.0, 28), QPointF(kLeafLeft + kLeafWidth, 28),
                        QPointF(kLeafLeft + kLeafWidth - 1.5, 22), QPointF(kLeafLeft + 2.5, 24.5),
                        QPointF(kLeafLeft - 2.5, 20.5)}));
    for (const QPointF& c : {QPointF(17, 15), QPointF(22, 18), QPointF(6, 17)}) {
        p.drawPath(polygon({c, c + QPointF(2.5, 0.8), c + QPointF(0.8, 2.2)}));
    }
    housings(p, 5.0);
    stains(p, 506, 2, QColor(12, 8, 6, 150), 2.0, 4.0);
}

}  // namespace

QImage doorSprite(DoorState state, DoorSide side) {
    QImage canvas = newCanvas(kCell, kCell);
    QPainter p;
    startPainter(p, canvas);
    switch (state) {
        case DoorState::Closed:
            closedDoor(p);
            break;
        case DoorState::Moving:
            movingDoor(p);
            break;
        case DoorState::Open:
            openDoor(p);
            break;
        case DoorState::Destroyed:
            destroyedDoor(p);
            break;
    }
    p.end();
    return turnedClockwise(toKeyed(canvas, true), side);
}

}  // namespace vaskorr::art

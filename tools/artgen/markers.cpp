// SPDX-License-Identifier: GPL-3.0-or-later
// Hatches and marks: the Skarrid entry (a forced-open hatch glowing red, its arrow pointing to
// the floor it opens onto), the marine exit (green-lit, its arrow pointing out), and the
// overwatch and jammed marks. Hatches are drawn facing north and turned.
#include <QPainterPath>
#include <QRadialGradient>

#include "canvas.h"
#include "fixtures.h"
#include "shapes.h"
#include "surface.h"

namespace vaskorr::art {

namespace {

const QColor kVoid(7, 8, 11);
const QColor kFrame(70, 68, 74);

// The heavy frame around a hatch opening, shared by entries and exits.
void hatchFrame(QPainter& p, const QColor& frame) {
    p.fillRect(QRectF(0, 0, 32, 32), shade(frame, 0.55));
    bevel(p, QRectF(2, 2, 28, 28), frame, 3.0);
    cornerRivets(p, QRectF(2, 2, 28, 28), 1.5, frame);
}

// A broad arrow head pointing north, its tip at `tipY`.
void chevron(QPainter& p, double tipY, const QColor& colour) {
    p.setPen(QPen(shade(colour, 0.4), 0.8));
    p.setBrush(colour);
    p.drawPath(polygon({QPointF(16, tipY), QPointF(23, tipY + 6), QPointF(20, tipY + 6),
                        QPointF(16, tipY + 3), QPointF(12, tipY + 6), QPointF(9, tipY + 6)}));
}

QImage entryNorth() {
    QImage canvas = newCanvas(kCell, kCell);
    QPainter p;
    startPainter(p, canvas);
    hatchFrame(p, kFrame);
    QRadialGradient glow(QPointF(16, 17), 11);
    glow.setColorAt(0.0, QColor(200, 40, 60));
    glow.setColorAt(0.6, QColor(80, 14, 40));
    glow.setColorAt(1.0, QColor(18, 6, 14));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawRect(QRectF(5, 5, 22, 22));
    // The hatch cover, torn back towards the south side.
    lit(p, polygon({QPointF(5, 27), QPointF(27, 27), QPointF(25, 22), QPointF(7, 23.5)}),
        QColor(100, 96, 104));
    hazardStripes(p, QRectF(7, 23.8, 18, 2.2), 1.6);
    for (int i = 0; i < 3; ++i) {
        line(p, QPointF(8 + i * 3.0, 6), QPointF(10 + i * 3.0, 12), QColor(230, 210, 190), 0.7);
    }
    chevron(p, 6.0, QColor(255, 80, 70));
    chevron(p, 13.0, QColor(190, 50, 60));
    p.end();
    return toOpaque(canvas, kVoid);
}

QImage exitNorth() {
    QImage canvas = newCanvas(kCell, kCell);
    QPainter p;
    startPainter(p, canvas);
    hatchFrame(p, QColor(66, 76, 70));
    QLinearGradient shaft(QPointF(16, 27), QPointF(16, 5));
    shaft.setColorAt(0.0, QColor(20, 60, 34));
    shaft.setColorAt(1.0, QColor(6, 18, 10));
    p.setPen(Qt::NoPen);
    p.setBrush(shaft);
    p.drawRect(QRectF(5, 5, 22, 22));
    for (double x : {6.0, 25.0}) p.fillRect(QRectF(x, 6, 1.2, 20), QColor(90, 230, 120));
    p.setPen(QPen(QColor(20, 70, 36), 0.8));
    p.setBrush(QColor(120, 245, 140));
    p.drawPath(polygon({QPointF(16, 5.5), QPointF(24, 14), QPointF(19.5, 14), QPointF(19.5, 25),
                        QPointF(12.5, 25), QPointF(12.5, 14), QPointF(8, 14)}));
    p.end();
    return toOpaque(canvas, kVoid);
}

}  // namespace

QImage entryHatch(int facing) {
    return turnedClockwise(entryNorth(), facing);
}

QImage exitHatch(int facing) {
    return turnedClockwise(exitNorth(), facing);
}

QImage overwatchMark() {
    QImage canvas = newCanvas(kSmall, kSmall);
    QPainter p;
    startPainter(p, canvas);
    const QColor amber(255, 196, 40);
    p.setPen(QPen(amber, 1.6));
    p.setBrush(QColor(40, 30, 8));
    p.drawEllipse(QPointF(8, 8), 5.4, 5.4);
    for (int k = 0; k < 4; ++k) {
        const QPointF d = k == 0   ? QPointF(0, -1)
                          : k == 1 ? QPointF(1, 0)
                          : k == 2 ? QPointF(0, 1)
                                   : QPointF(-1, 0);
        line(p, QPointF(8, 8) + d * 3.0, QPointF(8, 8) + d * 7.5, amber, 1.4);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 240, 180));
    p.drawEllipse(QPointF(8, 8), 1.3, 1.3);
    p.end();
    return toKeyed(canvas, true);
}

QImage jammedMark() {
    QImage canvas = newCanvas(kSmall, kSmall);
    QPainter p;
    startPainter(p, canvas);
    p.setPen(QPen(QColor(90, 10, 10), 1.0));
    p.setBrush(QColor(220, 40, 30));
    p.drawPath(polygon({QPointF(8, 1.2), QPointF(15, 14.2), QPointF(1, 14.2)}));
    p.fillRect(QRectF(7, 5, 2, 5.2), QColor(255, 240, 220));
    p.fillRect(QRectF(7, 11.2, 2, 1.8), QColor(255, 240, 220));
    p.end();
    return toKeyed(canvas, true);
}

}  // namespace vaskorr::art

// SPDX-License-Identifier: GPL-3.0-or-later
// Skarrid seen from above, facing north: a long ridged skull thrust forward, a hunched spiny
// back, four clawed arms and a segmented tail. Frame 2 spreads the claws and swings the tail.
// Also the blip: a radar contact that pulses through three frames.
#include <QPainterPath>
#include <cmath>

#include "canvas.h"
#include "shapes.h"
#include "surface.h"
#include "units.h"

namespace vaskorr::art {

namespace {

const QColor kCarapace(92, 60, 126);
const QColor kBone(226, 214, 186);
const QColor kSinew(58, 36, 78);
const QColor kRadar(90, 255, 130);

// A limb from shoulder to elbow to wrist, thick at the shoulder.
void limb(QPainter& p, QPointF shoulder, QPointF elbow, QPointF wrist, double width) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kSinew, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(shoulder, elbow);
    p.setPen(QPen(shade(kCarapace, 1.15), width * 0.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(elbow, wrist);
}

// Three hooked talons from the wrist, spread around `direction` (radians, 0 = east).
void talons(QPainter& p, QPointF wrist, double direction, double spread, double length) {
    // The three claws point at direction − spread, direction and direction + spread. Each is a
    // quadratic curve whose control point is 0.5 radian behind the claw, at 60% of its length, so
    // all three hook the same way.
    for (int k = -1; k <= 1; ++k) {
        const double a = direction + k * spread;
        const QPointF tip = wrist + QPointF(std::cos(a) * length, std::sin(a) * length);
        const QPointF bend =
            wrist + QPointF(std::cos(a - 0.5) * length * 0.6, std::sin(a - 0.5) * length * 0.6);
        QPainterPath claw(wrist);
        claw.quadTo(bend, tip);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kBone, 1.1, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(claw);
    }
}

// Segments are drawn from the tip (i = 4) forward, so each nearer segment covers the one behind
// it. Each step shrinks the x radius by 0.5 and darkens by 6%. The sideways shift grows with i²,
// so the tail curves: with sway 1, segment 4 moves 16 × 0.18 = 2.88 pixels.
void tail(QPainter& p, double sway) {
    for (int i = 4; i >= 0; --i) {
        const double y = 21.5 + i * 2.2;
        const double x = 16.0 + sway * i * i * 0.18;
        lit(p, ellipse(QPointF(x, y), 3.4 - i * 0.5, 1.6), shade(kCarapace, 1.0 - i * 0.06));
    }
    p.setPen(QPen(kBone, 1.2, Qt::SolidLine, Qt::RoundCap));
    // The sting moves 4 × sway at its base and a further 0.6 × sway at its point, so it carries on
    // along the tail's curve.
    const double tipX = 16.0 + sway * 4.0;
    p.drawLine(QPointF(tipX, 30.0), QPointF(tipX + sway * 0.6, 31.4));
}

void hindLegs(QPainter& p, double spread) {
    for (double side : {-1.0, 1.0}) {
        // In frame 2, spread is 1, which pushes each elbow and foot one pixel further out.
        limb(p, QPointF(16 + side * 3.5, 21), QPointF(16 + side * (8.5 + spread), 22),
             QPointF(16 + side * (9.5 + spread), 28.5), 2.4);
    }
}

void body(QPainter& p) {
    lit(p, ellipse(QPointF(16, 18.5), 5.4, 5.0), kCarapace);
    for (int i = 0; i < 3; ++i) {
        // Three bone spines run down the back at y 15, 17.6 and 20.2. Each is a small triangle
        // pointing north.
        const double y = 15.0 + i * 2.6;
        p.setPen(QPen(shade(kBone, 0.5), 0.6));
        p.setBrush(kBone);
        p.drawPath(polygon({QPointF(16, y - 1.2), QPointF(17.3, y + 1.4), QPointF(14.7, y + 1.4)}));
    }
}

void head(QPainter& p) {
    // Two mirrored cubic curves run from the snout tip at y 2.8 to the back of the skull at y
    // 14.2, both symmetric about x 16. A dark ridge, two red eyes at ±2.2 and two bone horns are
    // added, the horns rising from y 3.6 to 0.8.
    QPainterPath skull(QPointF(16, 2.8));
    skull.cubicTo(QPointF(21.5, 4.0), QPointF(20.5, 11.5), QPointF(16, 14.2));
    skull.cubicTo(QPointF(11.5, 11.5), QPointF(10.5, 4.0), QPointF(16, 2.8));
    lit(p, skull, shade(kCarapace, 1.2));
    line(p, QPointF(16, 5.5), QPointF(16, 13.5), shade(kCarapace, 0.6), 1.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 70, 60));
    for (double side : {-1.0, 1.0}) p.drawEllipse(QPointF(16 + side * 2.2, 5.6), 0.8, 0.8);
    for (double side : {-1.0, 1.0}) {
        line(p, QPointF(16 + side * 1.0, 3.6), QPointF(16 + side * 2.2, 0.8), kBone, 1.0);
    }
}

// A long hooked claw, curving inwards from the wrist; `side` is -1 left, +1 right.
void scythe(QPainter& p, QPointF wrist, double side, double reach) {
    // The tip is reach up and 0.55 × reach inward from the wrist. The outline leaves 1.2 pixels
    // outward of the wrist and returns 1 pixel inward of it, closing a curved blade. For example,
    // the closed right arm has its wrist at (25, 8) and reach 7, so the tip lands at (21.15, 1).
    const QPointF tip = wrist + QPointF(-side * reach * 0.55, -reach);
    QPainterPath claw(wrist + QPointF(side * 1.2, 0));
    claw.quadTo(wrist + QPointF(side * 1.6, -reach * 0.9), tip);
    claw.quadTo(wrist + QPointF(side * 0.2, -reach * 0.5), wrist - QPointF(side * 1.0, 0));
    claw.closeSubpath();
    p.setPen(QPen(shade(kBone, 0.45), 0.7));
    p.setBrush(kBone);
    p.drawPath(claw);
}

void arms(QPainter& p, int frame) {
    // Only frame 2 uses the open pose; every other frame number takes the closed positions. The
    // upper arms carry scythes and the lower arms carry talons. The talons point up and out by 0.5
    // radian from north on each side.
    const bool open = frame == 2;
    for (double side : {-1.0, 1.0}) {
        const QPointF wrist(16 + side * (open ? 11.5 : 9.0), open ? 9.5 : 8.0);
        limb(p, QPointF(16 + side * 4.5, 15), QPointF(16 + side * (open ? 12.0 : 11.0), 13.5),
             wrist, 2.8);
        scythe(p, wrist, side, open ? 8.5 : 7.0);
        const QPointF lowWrist(16 + side * (open ? 9.5 : 8.0), open ? 14.0 : 12.5);
        limb(p, QPointF(16 + side * 4, 19), QPointF(16 + side * 9.0, 18), lowWrist, 1.8);
        talons(p, lowWrist, -M_PI / 2 + side * 0.5, 0.35, 2.8);
    }
}

QImage northFacing(int frame) {
    QImage canvas = newCanvas(kCell, kCell);
    QPainter p;
    startPainter(p, canvas);
    // The parts are drawn back to front: tail, hind legs, arms, body, head. This way the body
    // hides the limb roots and the head overlaps the top of the body. Frame 2 swings the tail
    // right (+1), and all other frames swing it left.
    tail(p, frame == 2 ? 1.0 : -1.0);
    hindLegs(p, frame == 2 ? 1.0 : 0.0);
    arms(p, frame);
    body(p);
    head(p);
    p.end();
    return toKeyed(canvas, true);
}

}  // namespace

QImage skarridSprite(int facing, int frame) {
    return turnedClockwise(northFacing(frame), facing);
}

QImage blipSprite(int frame) {
    QImage canvas = newCanvas(kCell, kCell);
    QPainter p;
    startPainter(p, canvas);
    const QPointF c(16, 16);
    p.setBrush(Qt::NoBrush);
    // Four fixed ticks sit at east, south, west and north, between radius 12.5 and 15.5 from the
    // centre.
    for (int k = 0; k < 4; ++k) {
        const double a = k * M_PI / 2;
        const QPointF d(std::cos(a), std::sin(a));
        line(p, c + d * 12.5, c + d * 15.5, shade(kRadar, 0.55), 1.4);
    }
    // The ring grows by 3.2 and dims by 0.22 per frame. Frame 0 has radius 4.0 at brightness 1.15,
    // frame 1 has 7.2 at 0.93, and frame 2 has 10.4 at 0.71. A wide, dim stroke under a thin,
    // bright one gives the ring a halo.
    const double ring = 4.0 + frame * 3.2;
    const double bright = 1.15 - frame * 0.22;
    p.setPen(QPen(shade(kRadar, 0.5 * bright), 3.2));
    p.drawEllipse(c, ring, ring);
    p.setPen(QPen(shade(kRadar, bright), 1.4));
    p.drawEllipse(c, ring, ring);
    // Only from frame 2 does a faint inner ring trail 3.2 pixels inside. That lands at 7.2, which
    // is frame 1's radius.
    if (frame > 1) {
        p.setPen(QPen(shade(kRadar, 0.4), 1.0));
        p.drawEllipse(c, ring - 3.2, ring - 3.2);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(shade(kRadar, 0.6));
    p.drawEllipse(c, 3.6, 3.6);
    p.setBrush(QColor(220, 255, 225));
    p.drawEllipse(c, 2.0, 2.0);
    p.end();
    return toKeyed(canvas, true);
}

}  // namespace vaskorr::art

// SPDX-License-Identifier: GPL-3.0-or-later
// Marines seen from above, facing north: the helmet in the middle, broad shoulder guards, the
// backpack behind and the weapon held forward. The weapon decides the silhouette.
#include "canvas.h"
#include "shapes.h"
#include "surface.h"
#include "units.h"

namespace vaskorr::art {

namespace {

const QColor kArmour(182, 146, 64);
const QColor kSteel(128, 134, 144);
const QColor kDarkSteel(70, 74, 82);
const QColor kVisor(120, 240, 150);
const QColor kSergeantRed(186, 44, 32);
const QColor kBrass(212, 172, 76);
const QColor kTrim(70, 56, 30);

// The pack lies at y 20 to 28, behind a figure facing north, with two dark vents.
void backpack(QPainter& p) {
    lit(p, box(11, 20, 10, 8, 2), shade(kArmour, 0.7));
    for (double x : {13.0, 17.0}) p.fillRect(QRectF(x, 24.5, 2, 2.5), QColor(36, 30, 22));
}

// Shoulder guards at x 9.2 and 22.8, each trimmed along its lower edge in the colour passed in,
// and the torso box between them.
void body(QPainter& p, const QColor& trim) {
    for (double x : {9.2, 22.8}) {
        lit(p, ellipse(QPointF(x, 17), 4.4, 5.0), kArmour);
        line(p, QPointF(x - 2.8, 20.2), QPointF(x + 2.8, 20.2), trim, 1.2);
    }
    lit(p, box(11, 12.5, 10, 9, 3), shade(kArmour, 0.85));
}

// The outline ring, slightly larger than the shell, goes on after it; the visor sits near the top,
// on the facing side.
void helmet(QPainter& p, const QColor& shell) {
    lit(p, ellipse(QPointF(16, 16), 4.2, 4.4), shell);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(40, 30, 14), 1.0));
    p.drawEllipse(QPointF(16, 16), 4.4, 4.6);
    p.setPen(Qt::NoPen);
    p.setBrush(kVisor);
    p.drawRoundedRect(QRectF(13.4, 11.9, 5.2, 1.6), 0.8, 0.8);
}

// An armoured arm from the shoulder to a gauntlet at `hand`.
void arm(QPainter& p, QPointF shoulder, QPointF hand) {
    // A wide dark stroke under a narrower lighter one leaves a dark edge on each side of the arm.
    line(p, shoulder, hand, shade(kArmour, 0.55), 3.6);
    line(p, shoulder, hand, shade(kArmour, 0.85), 2.4);
    lit(p, ellipse(hand, 1.8, 1.8), shade(kArmour, 0.9));
}

// Drawn back to front, helmet last so it covers the arms' ends; the gun runs up the right side
// from y 1.2 to 16.7 with two dark muzzles at its top.
void stormKinter(QPainter& p) {
    backpack(p);
    body(p, kTrim);
    lit(p, box(19.2, 1.2, 3.8, 15.5, 0.8), kSteel);
    lit(p, box(22.6, 7.5, 2.2, 4.5, 0.4), kDarkSteel);
    p.fillRect(QRectF(19.9, 0.6, 1.0, 3.0), QColor(24, 26, 30));
    p.fillRect(QRectF(21.4, 0.6, 1.0, 3.0), QColor(24, 26, 30));
    arm(p, QPointF(22, 15), QPointF(21.1, 13.5));
    arm(p, QPointF(10.5, 14), QPointF(20, 8));
    helmet(p, shade(kArmour, 1.12));
}

void heavyFlamer(QPainter& p) {
    // Two fuel tanks, x 9.5 to 15.5 and 16.5 to 22.5, take the backpack's place.
    for (double x : {9.5, 16.5}) {
        lit(p, box(x, 20, 6, 10.5, 3), QColor(200, 70, 30));
        p.fillRect(QRectF(x + 0.5, 26, 5, 1.5), QColor(230, 190, 60));
    }
    body(p, kTrim);
    // The hose runs from the tanks round the right side up to the weapon at (23.5, 13).
    QPainterPath hose(QPointF(22, 25));
    hose.cubicTo(QPointF(29, 24), QPointF(28.5, 16), QPointF(23.5, 13));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(30, 28, 26), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(hose);
    lit(p, box(18.6, 4.5, 5.2, 12.5, 1.2), kSteel);
    lit(p,
        polygon({QPointF(19.0, 5.0), QPointF(17.2, 0.8), QPointF(25.2, 0.8), QPointF(23.4, 5.0)}),
        kDarkSteel);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 180, 60));
    p.drawEllipse(QPointF(21.2, 1.4), 1.8, 1.1);
    arm(p, QPointF(22, 15), QPointF(21.2, 14.5));
    arm(p, QPointF(10.5, 14), QPointF(20.5, 9));
    helmet(p, shade(kArmour, 1.12));
}

// Blade up and to the right, pistol on the left, red helmet; the brass crest goes on after the
// helmet so it shows on top.
void sergeant(QPainter& p) {
    backpack(p);
    body(p, kBrass);
    QPainterPath blade(QPointF(22.6, 10.6));
    blade.lineTo(28.0, 0.6);
    blade.lineTo(29.6, 1.5);
    blade.lineTo(24.6, 11.6);
    blade.closeSubpath();
    p.setPen(QPen(QColor(40, 120, 220), 1.0));
    p.setBrush(QColor(205, 240, 255));
    p.drawPath(blade);
    line(p, QPointF(21.0, 10.0), QPointF(26.4, 12.8), kBrass, 2.0);
    lit(p, box(7.6, 4.5, 3.2, 8.5, 0.6), kSteel);
    p.fillRect(QRectF(8.7, 3.0, 1.0, 2.0), QColor(24, 26, 30));
    arm(p, QPointF(21.5, 15), QPointF(23.4, 12.2));
    arm(p, QPointF(10, 15), QPointF(9.2, 12.5));
    helmet(p, kSergeantRed);
    line(p, QPointF(16, 13.8), QPointF(16, 20.2), kBrass, 1.3);
}

void assaultCannon(QPainter& p) {
    // A brass drum behind the body takes the backpack's place; a dotted belt links it to the
    // cannon.
    lit(p, ellipse(QPointF(16, 24.5), 6.0, 4.6), kBrass);
    line(p, QPointF(11, 24.5), QPointF(21, 24.5), shade(kBrass, 0.6), 1.0);
    body(p, kTrim);
    QPainterPath belt(QPointF(21, 25));
    belt.cubicTo(QPointF(28, 24), QPointF(28.5, 18), QPointF(25.5, 15));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kBrass, 2.2, Qt::DotLine));
    p.drawPath(belt);
    lit(p, box(17.6, 5.5, 8.2, 12.5, 1.5), kDarkSteel);
    lit(p, box(18.7, 0.4, 6.0, 6.2, 1.2), kSteel);
    // Three dark lines split the barrel block into separate barrels.
    for (double x : {20.2, 21.7, 23.2}) {
        line(p, QPointF(x, 0.4), QPointF(x, 6.4), QColor(28, 30, 34), 0.9);
    }
    lit(p, box(18.2, 5.0, 7.0, 1.8, 0.5), kSteel);
    arm(p, QPointF(22, 15.5), QPointF(22.5, 16));
    arm(p, QPointF(10.5, 14), QPointF(18.5, 10));
    helmet(p, shade(kArmour, 1.12));
}

QImage northFacing(MarineKind kind) {
    QImage canvas = newCanvas(kCell, kCell);
    QPainter p;
    startPainter(p, canvas);
    // Each MarineKind enumerator has its case; any other value leaves the canvas undrawn before
    // keying.
    switch (kind) {
        case MarineKind::StormKinter:
            stormKinter(p);
            break;
        case MarineKind::HeavyFlamer:
            heavyFlamer(p);
            break;
        case MarineKind::Sergeant:
            sergeant(p);
            break;
        case MarineKind::AssaultCannon:
            assaultCannon(p);
            break;
    }
    p.end();
    return toKeyed(canvas, true);
}

}  // namespace

QImage marineSprite(MarineKind kind, int facing) {
    // Every kind is drawn facing north once, then turned clockwise with facing as the turn.
    return turnedClockwise(northFacing(kind), facing);
}

}  // namespace vaskorr::art

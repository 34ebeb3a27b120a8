// SPDX-License-Identifier: GPL-3.0-or-later
// Muzzle flashes, flames and the 48 x 48 rings. Rings leave the cell's middle clear so the
// figure inside stays visible; the burning ring licks out past the cell's edges.
#include <QPainterPath>
#include <array>
#include <cmath>

#include "canvas.h"
#include "effects.h"
#include "shapes.h"
#include "surface.h"

namespace vaskorr::art {

namespace {

const QColor kFlameOuter(214, 64, 16);
const QColor kFlameMid(250, 150, 30);
const QColor kFlameCore(255, 236, 150);

// A flame tongue rising from its base towards the tip (any direction).
void tongue(QPainter& p, QPointF base, QPointF tip, double width, const QColor& colour) {
    const QPointF d = tip - base;
    const double len = std::hypot(d.x(), d.y());
    // n is the perpendicular to the base-to-tip direction, scaled to half the width, so base + n
    // and base - n are the tongue's two base corners.
    const QPointF n(-d.y() / len * width / 2, d.x() / len * width / 2);
    QPainterPath path(base + n);
    // Control points pushed out to 1.2 times the half-width bulge the sides outward before they
    // meet at the tip.
    path.quadTo(base + d * 0.5 + n * 1.2, tip);
    path.quadTo(base + d * 0.5 - n * 1.2, base - n);
    // The last curve closes the shape behind the base, with its control a quarter of the length
    // back, giving the tongue a rounded foot.
    path.quadTo(base - d * 0.25, base + n);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(path);
}

// A fire of layered tongues at the base point, leaning towards `up`.
void fire(QPainter& p, QPointF base, QPointF up, double size, std::uint32_t seed) {
    // side is up turned a quarter, so the three tongues spread across the direction of burning; up
    // is taken to be unit length, as both callers pass unit vectors.
    const QPointF side(-up.y(), up.x());
    const std::array<std::pair<QColor, double>, 3> layers = {
        {{kFlameOuter, 1.0}, {kFlameMid, 0.7}, {kFlameCore, 0.4}}};
    // Layers are drawn outer to inner, so the smaller, brighter core paints over the mid and outer
    // colours.
    for (const auto& [colour, scale] : layers) {
        for (int k = -1; k <= 1; ++k) {
            // The lean depends only on k and the seed, so the matching tongue in every layer leans
            // the same way, between -0.3 and 0.3 of its height.
            const double lean = (noise(k, 1, seed) - 0.5) * 0.6;
            // The centre tongue always has full height; the side tongues get 0.7 to 0.9 of it.
            const double h = size * scale * (k == 0 ? 1.0 : 0.7 + 0.2 * noise(k, 2, seed));
            const QPointF b = base + side * (k * size * 0.28 * scale);
            tongue(p, b, b + up * h + side * (lean * h), size * 0.45 * scale, colour);
        }
    }
}

void flameRing(QPainter& p) {
    const QPointF c(24, 24);
    for (int k = 0; k < 16; ++k) {
        // Sixteen fires spaced 22.5 degrees apart, offset by 0.2 rad, each pointing straight out
        // from the centre.
        const double a = k * 2.0 * M_PI / 16.0 + 0.2;
        const QPointF out(std::cos(a), std::sin(a));
        // The fixed seed 801 makes each radius (13 to 16) and size (9 to 12) the same on every
        // run, so the written bitmap is reproducible.
        const double r = 13.0 + 3.0 * noise(k, 3, 801);
        fire(p, c + out * r, out, 9.0 + 3.0 * noise(k, 4, 801),
             810u + static_cast<std::uint32_t>(k));
    }
}

void targetRing(QPainter& p) {
    const QPointF c(24, 24);
    const QColor red(236, 40, 30);
    p.setBrush(Qt::NoBrush);
    // A wide dark stroke under a narrow red one of the same shape gives the red a dark border on
    // any floor.
    p.setPen(QPen(QColor(90, 10, 10), 3.6));
    p.drawEllipse(c, 19, 19);
    p.setPen(QPen(red, 1.8));
    p.drawEllipse(c, 19, 19);
    for (int k = 0; k < 4; ++k) {
        const double a = k * M_PI / 2;
        const QPointF d(std::cos(a), std::sin(a));
        // Four ticks at 0, 90, 180 and 270 degrees run from radius 14 to 23.5, crossing the circle
        // at radius 19.
        line(p, c + d * 14.0, c + d * 23.5, QColor(90, 10, 10), 3.6);
        line(p, c + d * 14.0, c + d * 23.5, red, 1.8);
    }
}

void selectRing(QPainter& p) {
    const QColor green(90, 240, 120);
    const QColor dark(10, 60, 24);
    for (int k = 0; k < 4; ++k) {
        p.save();
        p.translate(24, 24);
        p.rotate(90.0 * k);
        // One corner bracket is drawn at the top left and rotated about the centre, which produces
        // all four corners.
        QPainterPath bracket(QPointF(-19, -9));
        bracket.lineTo(-19, -19);
        bracket.lineTo(-9, -19);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(dark, 4.4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.drawPath(bracket);
        p.setPen(QPen(green, 2.2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.drawPath(bracket);
        p.restore();
    }
}

QImage fullRing(Ring ring) {
    QImage canvas = newCanvas(kRing, kRing);
    QPainter p;
    startPainter(p, canvas);
    switch (ring) {
        case Ring::Flame:
            flameRing(p);
            break;
        case Ring::Target:
            targetRing(p);
            break;
        case Ring::Select:
            selectRing(p);
            break;
    }
    p.end();
    // Only the flame ring is outlined, since its tongues reach past the cell; the target and
    // select rings draw their own dark borders.
    return toKeyed(canvas, ring == Ring::Flame);
}

}  // namespace

QImage muzzleFlash(int facing) {
    QImage canvas = newCanvas(kCell, kCell);
    QPainter p;
    startPainter(p, canvas);
    // The flash is drawn pointing north from the bottom edge and turned afterwards, so one drawing
    // serves all four facings.
    const QPointF muzzle(20, 31);
    for (int k = -2; k <= 2; ++k) {
        // Five tongues fan out from straight up in 0.32 rad steps; the centre one is 26 long and 7
        // wide, the others 14 long and 4 wide.
        const double a = -M_PI / 2 + k * 0.32;
        const QPointF tip = muzzle + QPointF(std::cos(a), std::sin(a)) * (k == 0 ? 26.0 : 14.0);
        tongue(p, muzzle, tip, k == 0 ? 7.0 : 4.0, kFlameMid);
    }
    tongue(p, muzzle, muzzle + QPointF(0, -17), 4.0, kFlameCore);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 230));
    p.drawEllipse(muzzle + QPointF(0, -3), 3.0, 3.0);
    p.end();
    return turnedClockwise(toKeyed(canvas, false), facing);
}

QImage freshFlame(int strength) {
    QImage canvas = newCanvas(kCell, kCell);
    QPainter p;
    startPainter(p, canvas);
    // Strength 1 uses size 11 and any other value 17; only strengths above 1 add the third, higher
    // fire.
    const double size = strength == 1 ? 11.0 : 17.0;
    fire(p, QPointF(12, 26), QPointF(0, -1), size * 0.8,
         820u + static_cast<std::uint32_t>(strength));
    fire(p, QPointF(20, 27), QPointF(0, -1), size, 830u + static_cast<std::uint32_t>(strength));
    if (strength > 1) fire(p, QPointF(16, 20), QPointF(0, -1), size * 0.7, 840u);
    p.end();
    return toKeyed(canvas, true);
}

QImage transparentCell() {
    // Every pixel is the key colour, so the cell lays nothing over what is beneath it.
    QImage out(kCell, kCell, QImage::Format_RGB32);
    out.fill(kKeyColour);
    return out;
}

QImage ringSprite(Ring ring, RingCut cut) {
    const QImage full = fullRing(ring);
    const int left = (cut == RingCut::Left || cut == RingCut::TopLeft) ? kRingCut : 0;
    const int top = (cut == RingCut::Top || cut == RingCut::TopLeft) ? kRingCut : 0;
    // Crops away the top and/or left kRingCut pixels; TopLeft gives copy(8, 8, 40, 40). The full
    // ring is redrawn on every call.
    return full.copy(left, top, kRing - left, kRing - top);
}

}  // namespace vaskorr::art

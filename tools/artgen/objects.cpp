// SPDX-License-Identifier: GPL-3.0-or-later
// Single-cell mission objects, the blood stain and the death splatter.
#include <QRadialGradient>
#include <cmath>

#include "canvas.h"
#include "objects.h"
#include "shapes.h"
#include "surface.h"

namespace vaskorr::art {

namespace {

const QColor kCase(70, 74, 66);
const QColor kScreen(70, 210, 120);
const QColor kBlood(130, 16, 14);

// Paints on a fresh cell canvas and returns the keyed picture.
QImage keyedCell(const std::function<void(QPainter&)>& draw) {
    QImage canvas = newCanvas(kCell, kCell);
    QPainter p;
    startPainter(p, canvas);
    draw(p);
    p.end();
    return toKeyed(canvas, true);
}

// An irregular splash of the colour around a centre, with droplets.
void splash(QPainter& p, QPointF centre, double radius, const QColor& colour, std::uint32_t seed) {
    // The blob has 14 points at even angles of 2π/14 each. Each point's distance is radius × (0.55
    // + 0.6 × noise). For example, a noise value of 0.5 gives 0.85 × radius, which is 7.65 pixels
    // for the 9-pixel blood stain.
    QPolygonF blob;
    for (int k = 0; k < 14; ++k) {
        const double a = k * 2.0 * M_PI / 14.0;
        const double r = radius * (0.55 + 0.6 * noise(k, 1, seed));
        blob << centre + QPointF(std::cos(a) * r, std::sin(a) * r);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(blob);
    // Six round droplets of radius 1.2. Their angle comes from noise row 2 scaled by 2π, and their
    // distance is radius × (1.1 + 0.5 × noise row 3). The blob outline uses row 1, so it draws on
    // different noise values for the same seed.
    for (int k = 0; k < 6; ++k) {
        const double a = noise(k, 2, seed) * 2.0 * M_PI;
        const double r = radius * (1.1 + 0.5 * noise(k, 3, seed));
        p.drawEllipse(centre + QPointF(std::cos(a) * r, std::sin(a) * r), 1.2, 1.2);
    }
}

}  // namespace

// The case spans x 17..30 and y 19..29, which keeps it in the cell's lower right. The antenna runs
// from the case's top edge at y 19 up to y 15, so it rises above the case. The last line is a
// highlight along the case bottom in a lighter shade of kCase.
QImage dataUnit() {
    return keyedCell([](QPainter& p) {
        lit(p, box(17, 19, 13, 10, 1.5), kCase);
        p.fillRect(QRectF(19, 21, 6, 4), QColor(16, 30, 20));
        for (int i = 0; i < 3; ++i) p.fillRect(QRectF(19.5 + i * 2.0, 22, 1, 2), kScreen);
        p.fillRect(QRectF(26.5, 21.5, 2, 1.5), QColor(240, 60, 40));
        line(p, QPointF(28, 19), QPointF(30, 15), QColor(160, 160, 160), 0.9);
        line(p, QPointF(19, 27), QPointF(28, 27), shade(kCase, 1.5), 0.8);
    });
}

// The canister is a well-rounded box of 11 × 15 with a dark label band across it. The cap is drawn
// last, so it covers the canister's top edge: the cap spans y 13..16 and the canister starts at y
// 15.
QImage toxins() {
    return keyedCell([](QPainter& p) {
        lit(p, box(18, 15, 11, 15, 4), QColor(150, 160, 40));
        p.fillRect(QRectF(18.5, 19, 10, 5), QColor(30, 30, 20));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(170, 240, 60));
        for (int k = 0; k < 3; ++k) {
            // The angle is −π/2 + k·2π/3. So k = 0 puts a dot straight up at (23.5, 19.9), and k =
            // 1 and k = 2 put dots to the lower right and lower left. Together the three dots form
            // a trefoil centred on the label.
            const double a = -M_PI / 2 + k * 2 * M_PI / 3;
            p.drawEllipse(QPointF(23.5 + std::cos(a) * 1.6, 21.5 + std::sin(a) * 1.6), 1.2, 1.2);
        }
        lit(p, box(21, 13, 5, 3, 1), QColor(90, 90, 90));
    });
}

// Three dark slots sit 3.5 pixels apart, starting at y 19. Each slot's blue fill is 6 − i wide,
// which gives 6, 5 and 4 pixels.
QImage archive() {
    return keyedCell([](QPainter& p) {
        lit(p, box(16, 17, 14, 13, 1.2), QColor(76, 62, 100));
        for (int i = 0; i < 3; ++i) {
            p.fillRect(QRectF(18, 19 + i * 3.5, 10, 2.4), QColor(30, 24, 40));
            p.fillRect(QRectF(18.5, 19.6 + i * 3.5, 6 - i, 1.2), QColor(120, 170, 255));
        }
        rivet(p, QPointF(27, 19.5), QColor(160, 140, 90), 0.9);
    });
}

QImage console() {
    return keyedCell([](QPainter& p) {
        lit(p, box(5, 4, 22, 13, 2), QColor(60, 64, 70));
        p.fillRect(QRectF(7.5, 6, 17, 8.5), QColor(10, 26, 16));
        for (int i = 0; i < 4; ++i) {
            // Bar widths are 6 + (i × 5) mod 9. That gives 6, 11, 7 and 12 pixels, so the readout
            // looks like ragged lines of text.
            p.fillRect(QRectF(9, 7.5 + i * 1.8, 6 + (i * 5) % 9, 0.9), kScreen);
        }
        lit(p, polygon({QPointF(4, 18), QPointF(28, 18), QPointF(30, 27), QPointF(2, 27)}),
            QColor(80, 84, 90));
        // Two rows of seven keys. The second row is moved one pixel right and 3.2 pixels down,
        // which staggers it like a keyboard. The amber lamp is painted after the keys, so it lies
        // over the end of the first row.
        for (int r = 0; r < 2; ++r) {
            for (int c = 0; c < 7; ++c) {
                p.fillRect(QRectF(5.5 + c * 3.0 + r, 20 + r * 3.2, 2.0, 1.8), QColor(36, 38, 44));
            }
        }
        p.fillRect(QRectF(24.5, 20.2, 2, 1.6), QColor(230, 170, 40));
    });
}

QImage dampingControls() {
    return keyedCell([](QPainter& p) {
        lit(p, box(3, 6, 26, 20, 2), QColor(84, 80, 64));
        p.fillRect(QRectF(5, 8, 22, 16), QColor(40, 40, 36));
        // The four slider tracks sit at x 8, 13, 18 and 23. Each knob's height is 12 + 7 × noise,
        // taken with the fixed seed 601. Only the third knob (i == 2) is red.
        for (int i = 0; i < 4; ++i) {
            const double x = 8.0 + i * 5.0;
            p.fillRect(QRectF(x - 0.6, 10, 1.2, 11), QColor(16, 16, 16));
            const double knob = 12.0 + noise(i, 1, 601) * 7.0;
            lit(p, box(x - 2, knob, 4, 2.4, 0.6),
                i == 2 ? QColor(210, 60, 40) : QColor(200, 190, 160));
        }
        hazardStripes(p, QRectF(5, 22, 22, 2), 1.5);
    });
}

// Two splashes are drawn: the smaller, darker one is one pixel up and to the left, over the
// larger. Then two armour scraps and a grey shard are laid on top of the blood. Each splash has
// its own seed.
QImage bloodStain() {
    return keyedCell([](QPainter& p) {
        splash(p, QPointF(16, 17), 9.0, kBlood, 611);
        splash(p, QPointF(15, 16), 5.0, shade(kBlood, 0.7), 612);
        const QColor armour(150, 118, 52);
        lit(p, polygon({QPointF(9, 11), QPointF(14, 9), QPointF(15, 13), QPointF(10, 14)}), armour);
        lit(p, ellipse(QPointF(21, 21), 3.2, 2.6), armour);
        lit(p, polygon({QPointF(18, 9), QPointF(22, 10), QPointF(20, 12)}), QColor(70, 74, 80));
    });
}

// Three splashes of shrinking radius (11, 7 and 3.5) are drawn each over the last. This gives a
// green rim, a red middle and a pale core. The two round-capped strokes use the same colour as the
// Skarrid's bone.
QImage remains() {
    return keyedCell([](QPainter& p) {
        splash(p, QPointF(16, 16), 11.0, QColor(110, 150, 40), 621);
        splash(p, QPointF(16, 16), 7.0, QColor(150, 20, 20), 622);
        splash(p, QPointF(17, 15), 3.5, QColor(240, 220, 120), 623);
        p.setPen(QPen(QColor(226, 214, 186), 1.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(6, 9), QPointF(10, 12));
        p.drawLine(QPointF(25, 22), QPointF(22, 19));
    });
}

}  // namespace vaskorr::art

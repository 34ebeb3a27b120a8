// SPDX-License-Identifier: GPL-3.0-or-later
// Machines that span several cells: the control computer (three cells in a row), the air pump
// (a 2 x 2 turbine) and the cryogenic pod (a 2 x 2 cluster of four capsules). Each is painted
// whole and cut into cells, so the parts line up on the board.
#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

#include "canvas.h"
#include "objects.h"
#include "shapes.h"
#include "surface.h"

namespace vaskorr::art {

namespace {

const QColor kMachine(74, 80, 88);
const QColor kGlass(120, 200, 230);

// Paints the full multi-cell picture once on a fresh canvas and ends the painter before returning
// it.
QImage paintedWhole(int width, int height, const std::function<void(QPainter&)>& draw) {
    QImage canvas = newCanvas(width, height);
    QPainter p;
    startPainter(p, canvas);
    draw(p);
    p.end();
    return canvas;
}

// Cuts one kCell square out of the whole at a column and row counted from 0 and keys it on its
// own.
QImage cellOf(const QImage& whole, int column, int row) {
    return toKeyed(whole.copy(column * kCell, row * kCell, kCell, kCell), true);
}

void computerBank(QPainter& p) {
    lit(p, box(1, 2, 94, 13, 2), shade(kMachine, 0.8));
    // Each screen is {left x, width}; x 5, 36 and 69 put one screen in each third of the 96-unit
    // bank.
    const double screens[3][2] = {{5, 22}, {36, 24}, {69, 22}};
    for (const auto& s : screens) {
        p.fillRect(QRectF(s[0], 4, s[1], 9), QColor(8, 22, 14));
        for (int i = 0; i < 4; ++i) {
            // Line lengths come from noise keyed by the screen's left edge and line number; with
            // noise between 0 and 1 a line is 4 to width - 3 units long and ends inside its
            // screen.
            const double w = 4.0 + noise(static_cast<int>(s[0]), i, 701) * (s[1] - 7.0);
            p.fillRect(QRectF(s[0] + 2, 5.5 + i * 1.8, w, 0.9), QColor(80, 230, 130));
        }
    }
    p.fillRect(QRectF(44, 6, 8, 5), QColor(230, 170, 40, 200));
    lit(p, polygon({QPointF(2, 16), QPointF(94, 16), QPointF(95, 28), QPointF(1, 28)}), kMachine);
    // 28 keys at a 3.2-unit pitch from x 4 to about 92.6, alternating between two rows; c % 9 == 4
    // makes keys 4, 13 and 22 red.
    for (int c = 0; c < 28; ++c) {
        const QColor key = (c % 9 == 4) ? QColor(200, 60, 40) : QColor(34, 36, 42);
        p.fillRect(QRectF(4 + c * 3.2, 19 + (c % 2) * 3.5, 2.2, 2.0), key);
    }
    // The dividers at x 32 and 64 fall on the cuts between parts when kCell is 32.
    for (double x : {32.0, 64.0})
        line(p, QPointF(x, 2), QPointF(x, 28), shade(kMachine, 0.45), 1.2);
}

void pumpTurbine(QPainter& p) {
    const QPointF c(32, 32);
    // Four feed pipes on the diagonals, 31 units from the centre (32, 32), reaching towards the
    // corners of the 64-unit square.
    for (int k = 0; k < 4; ++k) {
        const double a = M_PI / 4 + k * M_PI / 2;
        pipe(p, c, c + QPointF(std::cos(a) * 31, std::sin(a) * 31), 7.0, QColor(96, 90, 70));
    }
    lit(p, ellipse(c, 26, 26), kMachine);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(14, 16, 18));
    p.drawEllipse(c, 21, 21);
    for (int k = 0; k < 8; ++k) {
        p.save();
        p.translate(c);
        p.rotate(45.0 * k);
        lit(p, polygon({QPointF(0, -3), QPointF(19, -7), QPointF(19.5, -1), QPointF(0, 2)}),
            QColor(120, 126, 132));
        p.restore();
    }
    lit(p, ellipse(c, 6, 6), QColor(150, 120, 50));
    // Twelve rivets every 30 degrees on radius 23.5, between the dark well (21) and the housing's
    // edge (26).
    for (int k = 0; k < 12; ++k) {
        const double a = k * M_PI / 6;
        rivet(p, c + QPointF(std::cos(a) * 23.5, std::sin(a) * 23.5), kMachine, 1.0);
    }
}

// The north-west capsule of the pod, its hub in the cell's south-east corner.
void podQuarter(QPainter& p, PodDamage damage) {
    // The hub is this cell's south-east corner, so the quarters meet at the centre of the 2 x 2
    // pod.
    const QPointF hub(32, 32);
    lit(p, ellipse(hub, 29, 29), shade(kMachine, 0.75));
    p.save();
    // The capsule is drawn in a frame centred at (17, 17) and turned 45 degrees, putting its long
    // axis on the diagonal towards the hub.
    p.translate(17, 17);
    p.rotate(45);
    lit(p, box(-6.5, -14, 13, 26, 6.5), QColor(150, 156, 166));
    const QRectF glass(-4.5, -11.5, 9, 19);
    // Shattered draws a dark empty frame with a green shape and three shards; otherwise the glass
    // is whole, with a crack added for Cracked.
    if (damage == PodDamage::Shattered) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(12, 20, 24));
        p.drawRoundedRect(glass, 4, 4);
        p.setBrush(QColor(60, 180, 90));
        p.drawEllipse(QPointF(0.5, 1), 3.5, 5);
        for (const QPointF& s : {QPointF(-3, -9), QPointF(3, -6), QPointF(-2, 5)}) {
            p.setBrush(kGlass);
            p.drawPath(polygon({s, s + QPointF(2.2, 0.6), s + QPointF(0.4, 2.0)}));
        }
    } else {
        QLinearGradient g(glass.topLeft(), glass.bottomRight());
        g.setColorAt(0.0, QColor(210, 245, 255));
        g.setColorAt(1.0, shade(kGlass, 0.7));
        p.setPen(QPen(QColor(60, 100, 120), 0.8));
        p.setBrush(g);
        p.drawRoundedRect(glass, 4, 4);
        lit(p, ellipse(QPointF(0, -6.5), 2.4, 2.4), QColor(96, 110, 124));
        lit(p, box(-2.6, -4, 5.2, 9, 2), QColor(96, 110, 124));
        if (damage == PodDamage::Cracked) {
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(QColor(20, 30, 40), 0.9));
            p.drawPolyline(QPolygonF(
                {QPointF(-4, -8), QPointF(-1, -5), QPointF(1, -7), QPointF(4, -2), QPointF(2, 3)}));
            p.drawLine(QPointF(-1, -5), QPointF(-3, 0));
        }
    }
    p.restore();
    lit(p, ellipse(hub, 7.5, 7.5), QColor(110, 116, 124));
    if (damage == PodDamage::Shattered) stains(p, 731, 2, QColor(10, 8, 6, 190), 3.0, 5.0);
}

}  // namespace

// part counts from 1: part 1 is column 0 and part 3 column 2. The whole bank is repainted on every
// call.
QImage controlComputer(int part) {
    const QImage whole = paintedWhole(3 * kCell, kCell, computerBank);
    return cellOf(whole, part - 1, 0);
}

QImage airPump(int part) {
    const QImage whole = paintedWhole(2 * kCell, 2 * kCell, pumpTurbine);
    // Parts 1 to 4 run across then down: part 3 gives column 2 % 2 = 0 and row 2 / 2 = 1, the
    // south-west cell.
    return cellOf(whole, (part - 1) % 2, (part - 1) / 2);
}

QImage cryoQuarter(int quarter, PodDamage damage) {
    // Only the north-west quarter is painted; the others come from turning it clockwise with
    // quarter as the turn.
    const QImage nw = paintedWhole(kCell, kCell, [damage](QPainter& p) { podQuarter(p, damage); });
    return turnedClockwise(toKeyed(nw, true), quarter);
}

}  // namespace vaskorr::art

// SPDX-License-Identifier: GPL-3.0-or-later
// The 26 wall styles: every one is a raised block (bevelled, lighter than the deck) with the
// fittings of a different part of the ship on its face.
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <cmath>

#include "canvas.h"
#include "surface.h"
#include "tiles.h"

namespace vaskorr::art {

namespace {

// Base colours for the styles in kWalls. Each is passed three ways: to the bevel frame in
// wallTile, to the style's draw function, and to finishSurface as the ground colour.
const QColor kHull(78, 81, 86);
const QColor kBrown(88, 72, 56);
const QColor kMoss(70, 78, 66);
const QColor kNavy(66, 75, 90);
const QColor kSand(88, 84, 76);
// The face lies 3 px inside the 32 x 32 cell, from 3 to 29 on each axis. wallTile frames the cell
// with a bevel 3 px wide, so the face fills exactly what lies inside that frame.
const QRectF kFace(3, 3, 26, 26);

using Draw = void (*)(QPainter&, const QColor&);

// One wall style. draw paints the face onto the already bevelled cell, and grain is passed on to
// finishSurface.
struct WallStyle {
    QColor base;
    int grain;
    Draw draw;
};

void bulkhead(QPainter& p, const QColor& c) {
    plate(p, kFace, shade(c, 0.92));
    // This seam runs across the whole face, from its left edge (x = 3) to its right edge (x = 29),
    // and splits the face into two halves.
    line(p, QPointF(3, 16), QPointF(29, 16), shade(c, 0.6));
    cornerRivets(p, kFace, 2.5, c);
}

// Three vertical pipes run from the face's top edge (y = 3) to its bottom edge (y = 29). A band at
// y = 11 is drawn after them, so it crosses over the pipes, with a thin 0.8 px strip along the top
// of the band.
void pipesUp(QPainter& p, const QColor& c) {
    p.fillRect(kFace, shade(c, 0.45));
    pipe(p, QPointF(8, 3), QPointF(8, 29), 7.0, QColor(120, 104, 84));
    pipe(p, QPointF(16.5, 3), QPointF(16.5, 29), 5.0, shade(c, 1.1));
    pipe(p, QPointF(24, 3), QPointF(24, 29), 7.0, QColor(86, 104, 110));
    p.fillRect(QRectF(3, 11, 26, 2.5), shade(c, 0.8));
    p.fillRect(QRectF(3, 11, 26, 0.8), shade(c, 1.4));
}

void pipesAcross(QPainter& p, const QColor& c) {
    p.fillRect(kFace, shade(c, 0.45));
    pipe(p, QPointF(3, 9), QPointF(29, 9), 8.0, shade(c, 1.15));
    pipe(p, QPointF(3, 18), QPointF(29, 18), 4.0, QColor(130, 90, 50));
    pipe(p, QPointF(3, 24.5), QPointF(29, 24.5), 5.0, shade(c, 0.95));
}

void ventGrille(QPainter& p, const QColor& c) {
    plate(p, kFace, c);
    // The 18 x 18 grille is centred on the face, running from 7 to 25 on each axis.
    slats(p, QRectF(7, 7, 18, 18), 6, false, shade(c, 0.9));
    cornerRivets(p, kFace, 2.0, c);
}

void girder(QPainter& p, const QColor& c) {
    p.fillRect(kFace, shade(c, 0.5));
    plate(p, QRectF(3, 5, 26, 5), shade(c, 1.1));
    plate(p, QRectF(3, 22, 26, 5), shade(c, 1.1));
    p.fillRect(QRectF(3, 10, 26, 12), shade(c, 0.7));
    // Diagonal braces between the two flanges. Their x values step by 9, so the three start at x =
    // 4, 13 and 22.
    for (int i = 0; i < 3; ++i) {
        line(p, QPointF(4 + i * 9.0, 21), QPointF(12 + i * 9.0, 11), shade(c, 1.2), 2.0);
    }
}

void machinery(QPainter& p, const QColor& c) {
    plate(p, kFace, shade(c, 0.8));
    for (const QPointF& d : {QPointF(10, 11), QPointF(21, 11)}) {
        p.setPen(QPen(shade(c, 0.4), 1.0));
        p.setBrush(QColor(180, 176, 150));
        p.drawEllipse(d, 4.0, 4.0);
        // The needle runs from the dial's centre, offset by (2.4, -2), so it ends up and to the
        // right.
        line(p, d, d + QPointF(2.4, -2.0), QColor(160, 30, 20), 1.0);
    }
    p.fillRect(QRectF(7, 19, 18, 6), QColor(20, 24, 22));
    p.fillRect(QRectF(8, 21, 3, 2), QColor(200, 50, 30));
    p.fillRect(QRectF(13, 21, 3, 2), QColor(90, 200, 80));
    p.fillRect(QRectF(18, 21, 5, 2), QColor(210, 170, 50));
}

void conduits(QPainter& p, const QColor& c) {
    p.fillRect(kFace, shade(c, 0.35));
    const std::array<QColor, 6> colours = {QColor(140, 50, 40), QColor(60, 60, 64),
                                           QColor(50, 90, 140), QColor(150, 130, 50),
                                           QColor(60, 60, 64),  QColor(70, 120, 60)};
    // Pipe centres are 4.2 px apart: 5.5, 9.7, 13.9, 18.1, 22.3 and 26.5. Each pipe is 3.6 px
    // thick, which leaves 0.6 px gaps between neighbours.
    for (int i = 0; i < 6; ++i) {
        pipe(p, QPointF(5.5 + i * 4.2, 3), QPointF(5.5 + i * 4.2, 29), 3.6, colours[i]);
    }
    // The two clamp bands are drawn after the pipes, so they lie over them.
    for (double y : {8.0, 22.0}) plate(p, QRectF(3, y, 26, 3), c);
}

void heavyRivets(QPainter& p, const QColor& c) {
    plate(p, kFace, c);
    // t takes the values 6, 10, 14, 18, 22 and 26. That gives six rivets along each side at x or y
    // = 6 and 26, and each corner rivet is drawn twice: (6, 6), for example, comes from both
    // QPointF(t, 6) and QPointF(6, t) when t = 6.
    for (int i = 0; i < 6; ++i) {
        const double t = 6.0 + i * 4.0;
        for (const QPointF& r : {QPointF(t, 6), QPointF(t, 26), QPointF(6, t), QPointF(26, t)}) {
            rivet(p, r, c, 1.0);
        }
    }
    plate(p, QRectF(10, 10, 12, 12), shade(c, 1.1));
}

void rustedPlating(QPainter& p, const QColor& c) {
    plate(p, QRectF(3, 3, 13, 26), c);
    plate(p, QRectF(16, 3, 13, 26), shade(c, 0.9));
    // Each streak starts at y = 5 and has x = 6 + noise × 20 and length 8 + noise × 14. The fixed
    // seeds 301 and 302 make the same streaks and stains on every run.
    for (int i = 0; i < 4; ++i) {
        const double x = 6.0 + noise(i, 1, 301) * 20.0;
        const double len = 8.0 + noise(i, 2, 301) * 14.0;
        line(p, QPointF(x, 5), QPointF(x, 5 + len), QColor(130, 66, 30, 150), 1.6);
    }
    stains(p, 302, 3, QColor(140, 70, 30, 110), 3.0, 6.0);
}

void hazardWall(QPainter& p, const QColor& c) {
    plate(p, kFace, c);
    hazardStripes(p, QRectF(5, 9, 22, 14), 3.0);
    line(p, QPointF(5, 9), QPointF(27, 9), shade(c, 0.5));
}

void warningLamp(QPainter& p, const QColor& c) {
    plate(p, kFace, shade(c, 0.85));
    // A glow of radius 11 fades to full transparency at its rim. NoPen is set before the ellipses
    // and stays in force, so none of them gets an outline.
    QRadialGradient glow(QPointF(16, 16), 11);
    glow.setColorAt(0.0, QColor(255, 170, 60, 200));
    glow.setColorAt(1.0, QColor(255, 120, 30, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QPointF(16, 16), 11, 11);
    p.setBrush(QColor(60, 50, 40));
    p.drawEllipse(QPointF(16, 16), 5.0, 5.0);
    p.setBrush(QColor(255, 190, 90));
    p.drawEllipse(QPointF(16, 16), 3.4, 3.4);
    p.setBrush(QColor(255, 240, 200));
    p.drawEllipse(QPointF(15, 15), 1.2, 1.2);
}

void crates(QPainter& p, const QColor& c) {
    p.fillRect(kFace, shade(c, 0.4));
    // Two crates, each with a cross drawn from corner to corner 1 px inside its edges. The second
    // crate is drawn later and overlaps the first by 1 px at y 16..17.
    for (const QRectF& r : {QRectF(4, 4, 14, 13), QRectF(12, 16, 16, 12)}) {
        plate(p, r, c);
        line(p, r.topLeft() + QPointF(1, 1), r.bottomRight() - QPointF(1, 1), shade(c, 0.6), 1.5);
        line(p, r.topRight() + QPointF(-1, 1), r.bottomLeft() + QPointF(1, -1), shade(c, 0.6), 1.5);
    }
}

void hullBreach(QPainter& p, const QColor& c) {
    p.fillRect(kFace, shade(c, 0.55));
    for (int i = 0; i < 6; ++i) {
        const QPointF ctr(6 + noise(i, 1, 331) * 20, 6 + noise(i, 2, 331) * 20);
        const double r = 3.5 + noise(i, 3, 331) * 3.5;
        QPolygonF rock;
        // Each rock is a hexagon whose vertex angles (k × 60°, plus noise) and radii (0.7..1.1 ×
        // r) are jittered. Separate seeds (331, 332, 333) keep the position, angle and radius
        // values apart.
        for (int k = 0; k < 6; ++k) {
            const double a = k * M_PI / 3.0 + noise(i, k, 332);
            const double rr = r * (0.7 + 0.4 * noise(i, k + 9, 333));
            rock << ctr + QPointF(std::cos(a) * rr, std::sin(a) * rr);
        }
        p.setPen(QPen(shade(c, 0.4), 0.8));
        p.setBrush(shade(c, 0.85 + 0.35 * noise(i, 4, 331)));
        p.drawPolygon(rock);
    }
}

// The base colour is ignored; this style always uses its own resin colour.
void resinWall(QPainter& p, const QColor&) {
    const QColor resin(74, 44, 70);
    p.fillRect(kFace, shade(resin, 0.7));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 7; ++i) {
        QPainterPath ridge(QPointF(3 + noise(i, 1, 341) * 26, 3));
        // Each ridge runs from the face's top edge to its bottom edge, with control points at y =
        // 12 and y = 20. It is stroked wide with round caps, then repeated thin and offset by
        // (1.2, 0.6) to draw a shadow line.
        ridge.cubicTo(QPointF(noise(i, 2, 341) * 32, 12), QPointF(noise(i, 3, 341) * 32, 20),
                      QPointF(3 + noise(i, 4, 341) * 26, 29));
        p.setPen(QPen(shade(resin, 1.6), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(ridge);
        p.setPen(QPen(shade(resin, 0.5), 0.8));
        p.drawPath(ridge.translated(1.2, 0.6));
    }
    stains(p, 342, 3, QColor(150, 170, 60, 90), 1.5, 3.0);
}

void serverRack(QPainter& p, const QColor& c) {
    plate(p, kFace, shade(c, 0.45));
    for (int row = 0; row < 6; ++row) {
        // Rows sit 4 px apart (y = 5.5 .. 25.5) and are 3 px tall, which leaves 1 px gaps.
        const double y = 5.5 + row * 4.0;
        p.fillRect(QRectF(5, y, 22, 3), QColor(26, 28, 32));
        for (int k = 0; k < 4; ++k) {
            // A lamp is lit when its first noise value exceeds 0.45. A lit lamp is amber when its
            // second value exceeds 0.7, otherwise green; an unlit lamp is dim.
            const bool on = noise(row, k, 351) > 0.45;
            const QColor lamp =
                noise(row, k, 352) > 0.7 ? QColor(230, 170, 40) : QColor(80, 220, 110);
            p.fillRect(QRectF(7 + k * 5.0, y + 1.0, 1.5, 1.0), on ? lamp : QColor(40, 50, 44));
        }
    }
}

void coolantTanks(QPainter& p, const QColor& c) {
    p.fillRect(kFace, shade(c, 0.45));
    for (const QPointF& t : {QPointF(10, 10), QPointF(22, 10), QPointF(10, 22), QPointF(22, 22)}) {
        // The gradient centre is shifted 1.5 px up and to the left of the tank's centre, so the
        // bright side faces the top left, matching the bevel's light.
        QRadialGradient g(t - QPointF(1.5, 1.5), 6);
        g.setColorAt(0.0, shade(c, 1.6));
        g.setColorAt(1.0, shade(c, 0.7));
        p.setPen(QPen(shade(c, 0.3), 0.8));
        p.setBrush(g);
        p.drawEllipse(t, 5.4, 5.4);
        p.setBrush(QColor(60, 120, 140));
        p.drawEllipse(t, 1.8, 1.8);
    }
}

void crossGirder(QPainter& p, const QColor& c) {
    p.fillRect(kFace, shade(c, 0.4));
    line(p, QPointF(4, 4), QPointF(28, 28), shade(c, 1.1), 5.0);
    line(p, QPointF(28, 4), QPointF(4, 28), shade(c, 1.0), 5.0);
    // The top and bottom bars are drawn after the diagonals, so they cover the brace ends.
    p.fillRect(QRectF(3, 3, 26, 3), shade(c, 1.2));
    p.fillRect(QRectF(3, 26, 26, 3), shade(c, 0.9));
    rivet(p, QPointF(16, 16), c, 2.0);
}

void hullRibs(QPainter& p, const QColor& c) {
    p.fillRect(kFace, shade(c, 0.55));
    for (int i = 0; i < 3; ++i) {
        const double y = 6.0 + i * 9.0;
        QPainterPath rib(QPointF(3, y + 3));
        // The control point sits 5 px above the end points, so each rib arches upward. Ribs are at
        // y = 6, 15 and 24, and a thin copy 2.4 px lower is drawn as a shadow.
        rib.quadTo(QPointF(16, y - 2), QPointF(29, y + 3));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(shade(c, 1.3), 4.0));
        p.drawPath(rib);
        p.setPen(QPen(shade(c, 0.6), 1.0));
        p.drawPath(rib.translated(0, 2.4));
    }
}

void damagedPlate(QPainter& p, const QColor& c) {
    plate(p, kFace, c);
    // The jitter's second noise argument is r × 10, which is 45 for the first hole and 32 for the
    // second, so the two holes get different outlines.
    for (const auto& [ctr, r] :
         {std::pair{QPointF(11, 12), 4.5}, std::pair{QPointF(21, 21), 3.2}}) {
        QPolygonF hole;
        for (int k = 0; k < 8; ++k) {
            const double a = k * M_PI / 4.0;
            const double rr = r * (0.6 + 0.6 * noise(k, static_cast<int>(r * 10), 361));
            hole << ctr + QPointF(std::cos(a) * rr, std::sin(a) * rr);
        }
        p.setPen(QPen(shade(c, 1.5), 1.0));
        p.setBrush(QColor(10, 10, 12));
        p.drawPolygon(hole);
    }
    scratches(p, 362, 4, shade(c, 0.55));
}

void honeycomb(QPainter& p, const QColor& c) {
    plate(p, kFace, shade(c, 0.75));
    p.save();
    // The clip is the face inset by 1 px, so the hexagons, which spill past the face, cannot cover
    // the plate's rim. restore() removes the clip again.
    p.setClipRect(kFace.adjusted(1, 1, -1, -1));
    for (int row = 0; row < 5; ++row) {
        for (int col = 0; col < 5; ++col) {
            // Odd rows are shifted half a column (3.25 px) to interlock. Vertices at 30° + k × 60°
            // give each hexagon a point at the top and bottom.
            const QPointF ctr(3 + col * 6.5 + (row % 2) * 3.25, 3 + row * 5.6);
            QPolygonF hex;
            for (int k = 0; k < 6; ++k) {
                const double a = (60.0 * k + 30.0) * M_PI / 180.0;
                hex << ctr + QPointF(std::cos(a) * 3.3, std::sin(a) * 3.3);
            }
            p.setPen(QPen(shade(c, 0.45), 0.9));
            p.setBrush(shade(c, 1.15));
            p.drawPolygon(hex);
        }
    }
    p.restore();
}

void fanUnit(QPainter& p, const QColor& c) {
    plate(p, kFace, c);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(16, 17, 19));
    p.drawEllipse(QPointF(16, 16), 10, 10);
    for (int k = 0; k < 5; ++k) {
        // save and restore bracket each blade, so every rotation of 72° × k starts from an
        // untransformed painter rather than adding to the last one.
        p.save();
        p.translate(16, 16);
        p.rotate(72.0 * k);
        p.setBrush(shade(c, 0.9));
        QPainterPath blade(QPointF(0, 0));
        blade.quadTo(QPointF(6, -4), QPointF(9, 0));
        blade.quadTo(QPointF(5, 1), QPointF(0, 0));
        p.drawPath(blade);
        p.restore();
    }
    p.setBrush(shade(c, 1.4));
    p.drawEllipse(QPointF(16, 16), 2.0, 2.0);
}

void lockers(QPainter& p, const QColor& c) {
    for (int i = 0; i < 3; ++i) {
        // Three doors, each 8.67 px wide (about 26 / 3), cover the face from x = 3 to 29. Their
        // shade factors are 0.95, 1.0 and 1.05.
        const QRectF door(3 + i * 8.67, 3, 8.67, 26);
        plate(p, door, shade(c, 0.95 + 0.05 * i));
        slats(p, QRectF(door.left() + 2, 6, door.width() - 4, 5), 3, false, shade(c, 0.8));
        p.fillRect(QRectF(door.right() - 3, 16, 1.2, 4), shade(c, 1.6));
    }
}

void scorchedWall(QPainter& p, const QColor& c) {
    // Reuses the bulkhead face and adds dark soot stains and faint orange stains over it.
    bulkhead(p, c);
    stains(p, 381, 4, QColor(10, 8, 6, 200), 4.0, 10.0);
    stains(p, 382, 2, QColor(150, 70, 20, 60), 2.0, 4.0);
}

void iced(QPainter& p, const QColor&) {
    const QColor frost(116, 138, 152);
    plate(p, kFace, shade(frost, 0.7));
    stains(p, 391, 5, QColor(190, 214, 228, 120), 3.0, 6.0);
    for (int i = 0; i < 5; ++i) {
        const QPointF a(5 + noise(i, 1, 392) * 22, 5 + noise(i, 2, 392) * 22);
        // Three strokes 4.4 px long cross at 0°, 60° and 120°, making a six-pointed frost star.
        for (int k = 0; k < 3; ++k) {
            const double ang = k * M_PI / 3.0;
            const QPointF d(std::cos(ang) * 2.2, std::sin(ang) * 2.2);
            line(p, a - d, a + d, QColor(235, 245, 250), 0.7);
        }
    }
}

void reactorShield(QPainter& p, const QColor& c) {
    plate(p, kFace, shade(c, 0.6));
    for (int i = 0; i < 3; ++i) {
        const double y = 8.0 + i * 7.0;
        // A translucent halo 20 x 4 px with an opaque bar 18 x 2 px drawn inside it.
        p.fillRect(QRectF(6, y - 1, 20, 4), QColor(40, 120, 50, 80));
        p.fillRect(QRectF(7, y, 18, 2), QColor(120, 230, 100));
    }
    cornerRivets(p, kFace, 2.0, c);
}

void gildedPlate(QPainter& p, const QColor&) {
    const QColor brass(140, 112, 60);
    plate(p, kFace, QColor(60, 52, 44));
    bevel(p, QRectF(5, 5, 22, 22), brass, 1.5);
    // The brass bevel runs from 5 to 27 and is 1.5 px wide. This fill starts at 6.5 and covers
    // exactly the area inside that frame.
    p.fillRect(QRectF(6.5, 6.5, 19, 19), QColor(52, 44, 36));
    p.setPen(QPen(brass, 1.3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(16, 16), 5.5, 5.5);
    for (int k = 0; k < 8; ++k) {
        const double a = k * M_PI / 4.0;
        line(p, QPointF(16 + std::cos(a) * 5.5, 16 + std::sin(a) * 5.5),
             QPointF(16 + std::cos(a) * 8.0, 16 + std::sin(a) * 8.0), brass, 1.6);
    }
    p.setBrush(shade(brass, 1.3));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(16, 16), 2.0, 2.0);
}

const std::array<WallStyle, kSurfaceStyles> kWalls = {{
    {kHull, 4, bulkhead},      {kHull, 3, pipesUp},      {kNavy, 3, pipesAcross},
    {kHull, 3, ventGrille},    {kBrown, 4, girder},      {kMoss, 3, machinery},
    {kHull, 3, conduits},      {kSand, 4, heavyRivets},  {kBrown, 6, rustedPlating},
    {kHull, 3, hazardWall},    {kHull, 3, warningLamp},  {kBrown, 4, crates},
    {kBrown, 6, hullBreach},   {kHull, 4, resinWall},    {kNavy, 2, serverRack},
    {kMoss, 3, coolantTanks},  {kHull, 4, crossGirder},  {kSand, 4, hullRibs},
    {kHull, 5, damagedPlate},  {kNavy, 3, honeycomb},    {kMoss, 3, fanUnit},
    {kNavy, 3, lockers},       {kHull, 6, scorchedWall}, {kHull, 3, iced},
    {kMoss, 3, reactorShield}, {kSand, 3, gildedPlate},
}};

}  // namespace

QImage wallTile(int style) {
    const WallStyle& s = kWalls.at(static_cast<std::size_t>(style));
    QImage canvas = newCanvas(kCell, kCell);
    QPainter painter;
    startPainter(painter, canvas);
    // The 3 px bevel frame is drawn without antialiasing so its edges stay on whole pixels. The
    // face is then drawn with antialiasing turned on.
    painter.setRenderHint(QPainter::Antialiasing, false);
    bevel(painter, QRectF(0, 0, 32, 32), s.base, 3.0);
    painter.setRenderHint(QPainter::Antialiasing, true);
    s.draw(painter, s.base);
    // The painter is ended before its canvas is handed on to finishSurface.
    painter.end();
    // The grain seed is 200 + style, so each wall style gets its own fixed grain.
    return finishSurface(canvas, s.base, s.grain, 200u + static_cast<std::uint32_t>(style));
}

QImage voidTile() {
    QImage canvas = newCanvas(kCell, kCell);
    const QColor ground(7, 8, 11);
    QImage out = toOpaque(canvas, ground);
    // Three faint star pixels, at positions fixed by seed 999, are set directly on the opaque
    // image.
    for (int i = 0; i < 3; ++i) {
        const int x = static_cast<int>(noise(i, 1, 999) * kCell);
        const int y = static_cast<int>(noise(i, 2, 999) * kCell);
        out.setPixel(x, y, qRgb(24, 26, 32));
    }
    return out;
}

}  // namespace vaskorr::art

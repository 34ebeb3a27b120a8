// SPDX-License-Identifier: GPL-3.0-or-later
// The 26 deck styles. All share a dark steel range and the same light (from the top left);
// each has one pattern of its own so rooms can be told apart.
#include <QPainterPath>
#include <array>
#include <cmath>

#include "canvas.h"
#include "surface.h"
#include "tiles.h"

namespace vaskorr::art {

namespace {

// The shared palette; kPit, the darkest, fills the holes and gaps under gratings, drains and
// vents, and several kFloors entries reuse these values as their ground colour.
const QColor kSteel(50, 53, 58);
const QColor kGunmetal(40, 44, 50);
const QColor kRust(62, 45, 34);
const QColor kOlive(46, 50, 38);
const QColor kBlueSteel(38, 45, 56);
const QColor kPit(13, 14, 16);

using Draw = void (*)(QPainter&);

// One deck style: ground and grain go to finishSurface with a seed of 100 plus the style's index,
// after draw has painted the pattern onto the 32 x 32 canvas.
struct FloorStyle {
    QColor ground;
    int grain;
    Draw draw;
};

// Splits the cell into four 16 x 16 plates, riveted at their corners; i % 2 picks the column and i
// / 2 the row, so i = 3 gives the plate at (16, 16).
void quarterPlates(QPainter& p, const QColor& base) {
    for (int i = 0; i < 4; ++i) {
        const QRectF r((i % 2) * 16.0, (i / 2) * 16.0, 16.0, 16.0);
        plate(p, r, base);
        cornerRivets(p, r, 2.5, base);
    }
}

void deckPlates(QPainter& p) {
    quarterPlates(p, kSteel);
}

// An 8 x 8 grid of 4-unit cells, each holding one short diagonal centred at (4x + 2, 4y + 2); the
// direction flips with the parity of x + y, so neighbours form the zig-zag of a tread plate.
void treadPlate(QPainter& p) {
    plate(p, QRectF(0, 0, 32, 32), kGunmetal);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const QPointF c(x * 4.0 + 2.0, y * 4.0 + 2.0);
            const QPointF d = ((x + y) % 2 == 0) ? QPointF(1.2, -1.2) : QPointF(1.2, 1.2);
            // The dark copy, half a unit down and right and drawn first, lies under the bright one
            // as its shadow, matching light from the top left.
            line(p, c - d + QPointF(0.5, 0.5), c + d + QPointF(0.5, 0.5), shade(kGunmetal, 0.55));
            line(p, c - d, c + d, shade(kGunmetal, 1.6));
        }
    }
}

void grating(QPainter& p) {
    // Gaps first, then bars over them: 8 vertical and 8 horizontal bars, 1.5 units wide every 4
    // units; the vertical ones get the lighter tone so the two directions read apart.
    p.fillRect(QRectF(0, 0, 32, 32), kPit);
    for (int i = 0; i < 8; ++i) {
        p.fillRect(QRectF(i * 4.0, 0, 1.5, 32), shade(kSteel, 1.1));
        p.fillRect(QRectF(0, i * 4.0, 32, 1.5), kSteel);
    }
    // Two brighter 2-unit rails at y 0 and 16 split the grating into two panels per cell.
    p.fillRect(QRectF(0, 0, 32, 2), shade(kSteel, 1.3));
    p.fillRect(QRectF(0, 16, 32, 2), shade(kSteel, 1.3));
}

void hexMesh(QPainter& p) {
    p.fillRect(QRectF(0, 0, 32, 32), shade(kBlueSteel, 0.5));
    QPainterPath hexes;
    for (int row = 0; row < 5; ++row) {
        for (int col = 0; col < 5; ++col) {
            // Odd rows shift by half a column (4 units), giving the offset rows of a honeycomb;
            // the 5 x 5 grid reaches x 36 and y 32, so hexes on the right and bottom run past the
            // cell and are cut off there.
            const QPointF c(col * 8.0 + (row % 2) * 4.0, row * 8.0);
            QPolygonF hex;
            for (int k = 0; k < 6; ++k) {
                // Vertices start at 30 degrees and step by 60, so each hex has a corner straight
                // up and one straight down.
                const double a = (60.0 * k + 30.0) * M_PI / 180.0;
                hex << c + QPointF(std::cos(a) * 4.3, std::sin(a) * 4.3);
            }
            // Repeating the first vertex closes the outline, so drawPath strokes all six sides.
            hex << hex.first();
            hexes.addPolygon(hex);
        }
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(shade(kBlueSteel, 1.35), 1.3));
    p.drawPath(hexes);
}

void weldedPlate(QPainter& p) {
    plate(p, QRectF(0, 0, 32, 32), kSteel, 1.0);
    // Two weld seams: a full-width one at y 20.5 and a shorter one at x 11.5 that stops where it
    // meets it.
    line(p, QPointF(0, 20.5), QPointF(32, 20.5), shade(kSteel, 0.6), 1.2);
    line(p, QPointF(11.5, 0), QPointF(11.5, 20.5), shade(kSteel, 0.6), 1.2);
    // Sixteen 1-unit dashes, one every 2 units, just below the horizontal seam form its bead.
    for (int i = 0; i < 16; ++i) {
        p.fillRect(QRectF(i * 2.0, 21.3, 1.0, 0.8), shade(kSteel, 1.3));
    }
    scratches(p, 11, 5, shade(kSteel, 1.3));
}

void ribbed(QPainter& p) {
    p.fillRect(QRectF(0, 0, 32, 32), shade(kGunmetal, 0.7));
    // Eight ribs at a 4-unit pitch: a 2-unit band with a 0.8-unit highlight along its top edge.
    for (int i = 0; i < 8; ++i) {
        p.fillRect(QRectF(0, i * 4.0, 32, 2.0), shade(kGunmetal, 1.2));
        p.fillRect(QRectF(0, i * 4.0, 32, 0.8), shade(kGunmetal, 1.6));
    }
}

void checker(QPainter& p) {
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            const QColor c = ((x + y) % 2 == 0) ? QColor(44, 46, 48) : QColor(30, 31, 34);
            plate(p, QRectF(x * 8.0, y * 8.0, 8.0, 8.0), c, 0.7);
        }
    }
}

void rustPlates(QPainter& p) {
    quarterPlates(p, kRust);
    stains(p, 23, 4, QColor(110, 58, 28, 110), 3.0, 7.0);
}

void gratingOverPipes(QPainter& p) {
    p.fillRect(QRectF(0, 0, 32, 32), kPit);
    // The pipes run from y -2 to 34, past both edges, so their ends never show inside the cell.
    pipe(p, QPointF(9, -2), QPointF(9, 34), 6.0, QColor(96, 64, 40));
    pipe(p, QPointF(22, -2), QPointF(22, 34), 4.0, QColor(70, 80, 88));
    // Eleven 1.2-unit slats every 3 units (y 0 to 30) are laid over the pipes, then two frame bars
    // at x 0 and 15.5.
    for (int i = 0; i < 11; ++i) p.fillRect(QRectF(0, i * 3.0, 32, 1.2), shade(kSteel, 1.05));
    p.fillRect(QRectF(0, 0, 1.2, 32), kSteel);
    p.fillRect(QRectF(15.5, 0, 1.2, 32), kSteel);
}

void guideLines(QPainter& p) {
    for (int i = 0; i < 2; ++i) plate(p, QRectF(0, i * 16.0, 32, 16), kGunmetal);
    p.fillRect(QRectF(3, 0, 2, 32), QColor(150, 120, 40));
    p.fillRect(QRectF(27, 0, 2, 32), QColor(150, 120, 40));
    // Dark marks at y 6, 14, 22 and 30 on the left line and at y 2, 10, 18 and 26 on the right, so
    // the two lines' marks are staggered by 4 units.
    for (int i = 0; i < 4; ++i) p.fillRect(QRectF(3, i * 8.0 + 6.0, 2, 2), QColor(30, 28, 24));
    for (int i = 0; i < 4; ++i) p.fillRect(QRectF(27, i * 8.0 + 2.0, 2, 2), QColor(30, 28, 24));
}

void drainTiles(QPainter& p) {
    quarterPlates(p, shade(kOlive, 0.95));
    p.setPen(Qt::NoPen);
    p.setBrush(shade(kOlive, 1.3));
    // A lighter disc of radius 6.5 under a dark hole of radius 5.2 leaves a 1.3-unit rim; five
    // bars 2 units apart, centred on y 15.85, cross the hole as a grille.
    p.drawEllipse(QPointF(16, 16), 6.5, 6.5);
    p.setBrush(kPit);
    p.drawEllipse(QPointF(16, 16), 5.2, 5.2);
    for (int i = -2; i <= 2; ++i) p.fillRect(QRectF(11, 15.4 + i * 2.0, 10, 0.9), kOlive);
}

void fanVent(QPainter& p) {
    plate(p, QRectF(0, 0, 32, 32), kGunmetal);
    cornerRivets(p, QRectF(0, 0, 32, 32), 3.0, kGunmetal);
    p.setPen(Qt::NoPen);
    p.setBrush(kPit);
    p.drawEllipse(QPointF(16, 16), 10, 10);
    // Six blades 60 degrees apart; save and restore around each translate and rotate keep the
    // turns from adding up, so blade k is turned exactly 60 k degrees about the centre.
    for (int k = 0; k < 6; ++k) {
        p.save();
        p.translate(16, 16);
        p.rotate(60.0 * k);
        p.setBrush(shade(kGunmetal, 1.2));
        p.drawPolygon(QPolygonF({QPointF(0, -1), QPointF(9, -3), QPointF(8.5, 1), QPointF(0, 1)}));
        p.restore();
    }
    p.setBrush(shade(kGunmetal, 1.5));
    p.drawEllipse(QPointF(16, 16), 2.2, 2.2);
}

void medicalTiles(QPainter& p) {
    // The lighter fill shows only as grout: each 6.8-unit tile sits 0.8 in from its 8-unit cell,
    // leaving 1.2-unit lines between tiles.
    p.fillRect(QRectF(0, 0, 32, 32), QColor(62, 70, 76));
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            p.fillRect(QRectF(x * 8.0 + 0.8, y * 8.0 + 0.8, 6.8, 6.8), QColor(42, 50, 58));
        }
    }
    stains(p, 41, 3, QColor(20, 24, 26, 90), 3.0, 6.0);
}

void cableTrench(QPainter& p) {
    plate(p, QRectF(0, 0, 10, 32), kSteel);
    plate(p, QRectF(22, 0, 10, 32), kSteel);
    // The trench spans x 10 to 22 between the two 10-unit plates; the four cables, 2.4 apart from
    // x 12.5 to 19.7, stay inside it.
    p.fillRect(QRectF(10, 0, 12, 32), kPit);
    const std::array<QColor, 4> cables = {QColor(120, 40, 30), QColor(40, 70, 110),
                                          QColor(90, 90, 40), QColor(60, 60, 64)};
    for (int i = 0; i < 4; ++i) {
        pipe(p, QPointF(12.5 + i * 2.4, 0), QPointF(12.5 + i * 2.4, 32), 2.2, cables[i]);
    }
    rivet(p, QPointF(5, 8), kSteel);
    rivet(p, QPointF(27, 24), kSteel);
}

void perforated(QPainter& p) {
    plate(p, QRectF(0, 0, 32, 32), kBlueSteel);
    p.setPen(Qt::NoPen);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            p.setBrush(shade(kBlueSteel, 0.35));
            p.drawEllipse(QPointF(x * 4.0 + 2.0, y * 4.0 + 2.0), 1.0, 1.0);
        }
    }
}

void studdedMatting(QPainter& p) {
    p.fillRect(QRectF(0, 0, 32, 32), QColor(30, 30, 30));
    p.setPen(Qt::NoPen);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 6; ++x) {
            // A pitch of 5.333 spreads six studs over 32 units; odd rows move 2.6 to the right, so
            // their last stud, near x 31.9, is cut by the cell's edge.
            const QPointF c(x * 5.333 + 2.6 + (y % 2) * 2.6, y * 5.333 + 2.6);
            wrapped(p, [&] {
                p.setBrush(QColor(58, 58, 56));
                p.drawEllipse(c, 1.5, 1.5);
                p.setBrush(QColor(80, 80, 76));
                p.drawEllipse(c - QPointF(0.4, 0.4), 0.7, 0.7);
            });
        }
    }
}

void crackedCeramite(QPainter& p) {
    p.fillRect(QRectF(0, 0, 32, 32), QColor(58, 56, 52));
    stains(p, 57, 5, QColor(36, 34, 30, 120), 3.0, 8.0);
    // The crack runs from (2, 5) to (30, 29); moveTo starts a new subpath at its vertex (12, 16),
    // so the branch to (8, 24) leaves from there and is not joined to the crack's end.
    QPainterPath crack(QPointF(2, 5));
    for (const QPointF& pt :
         {QPointF(9, 9), QPointF(12, 16), QPointF(20, 18), QPointF(25, 27), QPointF(30, 29)}) {
        crack.lineTo(pt);
    }
    crack.moveTo(12, 16);
    crack.lineTo(8, 24);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(20, 19, 18), 1.2));
    p.drawPath(crack);
}

void bioStained(QPainter& p) {
    quarterPlates(p, kSteel);
    stains(p, 67, 5, QColor(70, 100, 30, 120), 2.5, 6.5);
    stains(p, 68, 2, QColor(120, 150, 40, 90), 1.5, 2.5);
}

void lightStrips(QPainter& p) {
    for (int i = 0; i < 2; ++i) plate(p, QRectF(i * 16.0, 0, 16, 32), shade(kBlueSteel, 0.8));
    for (int i = 0; i < 2; ++i) {
        // Strips near y 7 and 23: a translucent 4-unit glow starting one unit above a bright
        // 2-unit core, so it shows one unit on each side of it.
        const double y = 7.0 + i * 16.0;
        p.fillRect(QRectF(0, y - 1.0, 32, 4.0), QColor(30, 60, 90, 90));
        p.fillRect(QRectF(0, y, 32, 2.0), QColor(70, 120, 165));
    }
}

void resinGrowth(QPainter& p) {
    quarterPlates(p, shade(kGunmetal, 0.9));
    stains(p, 71, 4, QColor(58, 30, 52, 200), 4.0, 9.0);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 5; ++i) {
        // Each vein starts at a, ends at b and bends towards c; when noise stays between 0 and 1,
        // b lies within 8 units of a on each axis and c within 5.
        const QPointF a(noise(i, 1, 72) * 32, noise(i, 2, 72) * 32);
        const QPointF b = a + QPointF(noise(i, 3, 72) * 16 - 8, noise(i, 4, 72) * 16 - 8);
        const QPointF c = a + QPointF(noise(i, 5, 72) * 10 - 5, noise(i, 6, 72) * 10 - 5);
        wrapped(p, [&] {
            QPainterPath vein(a);
            vein.quadTo(c, b);
            p.setPen(QPen(QColor(96, 52, 86), 1.4));
            p.drawPath(vein);
        });
    }
}

void meshOverMachinery(QPainter& p) {
    p.fillRect(QRectF(0, 0, 32, 32), kPit);
    p.fillRect(QRectF(3, 4, 12, 9), QColor(40, 38, 34));
    p.fillRect(QRectF(18, 14, 11, 14), QColor(36, 40, 44));
    pipe(p, QPointF(0, 22), QPointF(18, 22), 3.0, QColor(70, 56, 40));
    p.setPen(QPen(shade(kSteel, 1.1), 1.0));
    // Two families of 45-degree lines, 4 units apart; with i from -8 to 7 their tops run from x
    // -32 to 28 (0 to 60 for the other slope), enough to cross the whole cell.
    for (int i = -8; i < 8; ++i) {
        p.drawLine(QPointF(i * 4.0, 0), QPointF(i * 4.0 + 32, 32));
        p.drawLine(QPointF(i * 4.0 + 32, 0), QPointF(i * 4.0, 32));
    }
}

void rubble(QPainter& p) {
    quarterPlates(p, shade(kSteel, 0.9));
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 7; ++i) {
        const QPointF c(noise(i, 1, 81) * 32, noise(i, 2, 81) * 32);
        const double r = 1.2 + noise(i, 3, 81) * 2.2;
        wrapped(p, [&] {
            p.setBrush(QColor(24, 23, 22));
            // A darker quad shifted down and right, drawn first, is the chunk's shadow under the
            // lighter one; sizes run from 1.2 to 3.4 units when noise stays between 0 and 1.
            p.drawPolygon(QPolygonF({c + QPointF(-r, 0.8), c + QPointF(0.5, -r + 0.8),
                                     c + QPointF(r + 0.6, 1.2), c + QPointF(0, r + 0.8)}));
            p.setBrush(QColor(84, 82, 78));
            p.drawPolygon(QPolygonF(
                {c + QPointF(-r, 0), c + QPointF(0, -r), c + QPointF(r, 0.4), c + QPointF(0, r)}));
        });
    }
}

void scorched(QPainter& p) {
    quarterPlates(p, kGunmetal);
    stains(p, 91, 4, QColor(8, 6, 4, 190), 4.0, 9.0);
    stains(p, 92, 2, QColor(90, 50, 20, 70), 2.0, 4.0);
}

void crossBraced(QPainter& p) {
    plate(p, QRectF(0, 0, 32, 32), kOlive);
    // Two corner-to-corner braces, each with its shadow 0.8 down and right drawn first; the centre
    // rivet sits where they cross.
    for (const auto& [a, b] :
         {std::pair{QPointF(2, 2), QPointF(30, 30)}, std::pair{QPointF(30, 2), QPointF(2, 30)}}) {
        line(p, a + QPointF(0.8, 0.8), b + QPointF(0.8, 0.8), shade(kOlive, 0.5), 3.0);
        line(p, a, b, shade(kOlive, 1.3), 3.0);
    }
    cornerRivets(p, QRectF(0, 0, 32, 32), 2.0, kOlive);
    rivet(p, QPointF(16, 16), kOlive, 1.8);
}

void herringbone(QPainter& p) {
    p.fillRect(QRectF(0, 0, 32, 32), shade(kRust, 0.6));
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            // The parity of x + y turns the pair of strips: horizontal 8 x 4 strips in one cell,
            // vertical 4 x 8 in its neighbours; the second strip of each pair gets factor 1.05
            // against 0.9 for the first.
            const bool along = (x + y) % 2 == 0;
            const QRectF cell(x * 8.0, y * 8.0, 8.0, 8.0);
            for (int k = 0; k < 2; ++k) {
                const QRectF r = along ? QRectF(cell.left(), cell.top() + k * 4.0, 8.0, 4.0)
                                       : QRectF(cell.left() + k * 4.0, cell.top(), 4.0, 8.0);
                plate(p, r, shade(kRust, 0.9 + 0.15 * k), 0.7);
            }
        }
    }
}

void armouredPlate(QPainter& p) {
    plate(p, QRectF(0, 0, 32, 32), shade(kSteel, 1.05), 1.2);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(shade(kSteel, 0.55), 1.4));
    // The ring is drawn twice, a dark one 0.4 down and right and a light one on the centre, so it
    // reads as raised; the eight rivets sit inside it on radius 7.2.
    p.drawEllipse(QPointF(16.4, 16.4), 10, 10);
    p.setPen(QPen(shade(kSteel, 1.4), 1.0));
    p.drawEllipse(QPointF(16, 16), 10, 10);
    for (int k = 0; k < 8; ++k) {
        const double a = k * M_PI / 4.0;
        rivet(p, QPointF(16 + std::cos(a) * 7.2, 16 + std::sin(a) * 7.2), kSteel, 1.0);
    }
}

// The index here is the style number floorTile takes and also enters the seed, so reordering
// entries changes both which pattern a style gets and its finishing.
const std::array<FloorStyle, kSurfaceStyles> kFloors = {{
    {kSteel, 4, deckPlates},
    {kGunmetal, 3, treadPlate},
    {kPit, 2, grating},
    {kBlueSteel, 3, hexMesh},
    {kSteel, 5, weldedPlate},
    {kGunmetal, 3, ribbed},
    {kGunmetal, 3, checker},
    {kRust, 6, rustPlates},
    {kPit, 2, gratingOverPipes},
    {kGunmetal, 4, guideLines},
    {kOlive, 4, drainTiles},
    {kGunmetal, 4, fanVent},
    {QColor(42, 50, 58), 3, medicalTiles},
    {kSteel, 4, cableTrench},
    {kBlueSteel, 3, perforated},
    {QColor(30, 30, 30), 3, studdedMatting},
    {QColor(58, 56, 52), 7, crackedCeramite},
    {kSteel, 5, bioStained},
    {kBlueSteel, 3, lightStrips},
    {kGunmetal, 5, resinGrowth},
    {kPit, 2, meshOverMachinery},
    {kSteel, 5, rubble},
    {kGunmetal, 6, scorched},
    {kOlive, 4, crossBraced},
    {kRust, 4, herringbone},
    {kSteel, 4, armouredPlate},
}};

}  // namespace

QImage floorTile(int style) {
    // A negative style cast to size_t becomes huge, so at() throws std::out_of_range for it as for
    // any style past the table.
    const FloorStyle& s = kFloors.at(static_cast<std::size_t>(style));
    QImage canvas = newCanvas(kCell, kCell);
    QPainter painter;
    startPainter(painter, canvas);
    s.draw(painter);
    // The painter is ended before the canvas is passed on. Example: style 7 draws rustPlates, then
    // finishes on ground kRust with grain 6 and seed 107.
    painter.end();
    return finishSurface(canvas, s.ground, s.grain, 100u + static_cast<std::uint32_t>(style));
}

}  // namespace vaskorr::art

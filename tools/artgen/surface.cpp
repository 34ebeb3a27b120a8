// SPDX-License-Identifier: GPL-3.0-or-later
#include "surface.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

#include "canvas.h"

namespace vaskorr::art {

// The drawing is repeated nine times, shifted by a whole cell in every direction. Anything that
// crosses a cell edge therefore reappears at the opposite edge, and the cell tiles without seams.
// save/restore stops the shifts from adding up, and the callback must paint with this same
// painter.
void wrapped(QPainter& painter, const std::function<void()>& draw) {
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            painter.save();
            painter.translate(dx * kCell, dy * kCell);
            draw();
            painter.restore();
        }
    }
}

// The four rim strips are painted in order: top lightest, left lighter, bottom darker, right
// darkest. Because of this order, the bottom and right strips cover the ends of the first two. For
// a 10 × 10 rect with rim 2, inner.bottom() is 8, so the bottom strip covers y 8..10.
void plate(QPainter& painter, const QRectF& rect, const QColor& base, double rim) {
    painter.fillRect(rect, base);
    const QRectF inner = rect.adjusted(rim, rim, -rim, -rim);
    painter.fillRect(QRectF(rect.left(), rect.top(), rect.width(), rim), shade(base, 1.35));
    painter.fillRect(QRectF(rect.left(), rect.top(), rim, rect.height()), shade(base, 1.25));
    painter.fillRect(QRectF(rect.left(), inner.bottom(), rect.width(), rim), shade(base, 0.6));
    painter.fillRect(QRectF(inner.right(), rect.top(), rim, rect.height()), shade(base, 0.65));
}

// The four trapezoids fill the band between the outer rect and the rect inset by width, with the
// top brightest and the bottom darkest. The inner rect is left unpainted, so whatever was filled
// beneath shows through. The pen stays NoPen and the brush stays set after return, so later
// outlines need their own pen.
void bevel(QPainter& painter, const QRectF& rect, const QColor& base, double width) {
    const QRectF r = rect;
    const QRectF in = r.adjusted(width, width, -width, -width);
    auto side = [&painter](const QPolygonF& poly, const QColor& colour) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawPolygon(poly);
    };
    side(QPolygonF({r.topLeft(), r.topRight(), in.topRight(), in.topLeft()}), shade(base, 1.45));
    side(QPolygonF({r.topLeft(), in.topLeft(), in.bottomLeft(), r.bottomLeft()}), shade(base, 1.2));
    side(QPolygonF({r.bottomLeft(), in.bottomLeft(), in.bottomRight(), r.bottomRight()}),
         shade(base, 0.55));
    side(QPolygonF({r.topRight(), r.bottomRight(), in.bottomRight(), in.topRight()}),
         shade(base, 0.7));
}

// A dark disc shifted 0.4 down and right forms the shadow. A smaller bright disc shifted 0.3 up
// and left forms the highlight. This also leaves the pen as NoPen.
void rivet(QPainter& painter, QPointF centre, const QColor& base, double radius) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade(base, 0.45));
    painter.drawEllipse(centre + QPointF(0.4, 0.4), radius, radius);
    painter.setBrush(shade(base, 1.5));
    painter.drawEllipse(centre - QPointF(0.3, 0.3), radius * 0.6, radius * 0.6);
}

void cornerRivets(QPainter& painter, const QRectF& rect, double inset, const QColor& base) {
    // The rivets sit at the corners of the rect shrunk by inset. For hatchFrame's rect (2, 2, 28,
    // 28) with inset 1.5, they land at 3.5 and 28.5 on each axis.
    const QRectF r = rect.adjusted(inset, inset, -inset, -inset);
    for (const QPointF& p : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()}) {
        rivet(painter, p, base);
    }
}

void pipe(QPainter& painter, QPointF a, QPointF b, double thickness, const QColor& base) {
    const QPointF d = b - a;
    const double length = std::hypot(d.x(), d.y());
    // A zero-length pipe returns before the normal is computed, since that step divides by the
    // length.
    if (length <= 0.0) return;
    const QPointF normal(-d.y() / length * thickness / 2.0, d.x() / length * thickness / 2.0);
    // The gradient runs across the pipe, from one edge to the other, using the half-thickness
    // normal. It goes dark, then bright at 35%, then base, then darkest, which reads as a
    // cylinder. The flat cap ends the stroke exactly at a and b.
    QLinearGradient g(a + normal, a - normal);
    g.setColorAt(0.0, shade(base, 0.45));
    g.setColorAt(0.35, shade(base, 1.5));
    g.setColorAt(0.55, base);
    g.setColorAt(1.0, shade(base, 0.35));
    painter.setPen(QPen(QBrush(g), thickness, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(a, b);
}

void slats(QPainter& painter, const QRectF& rect, int count, bool vertical, const QColor& base) {
    painter.fillRect(rect, shade(base, 0.3));
    // The rect is split into count equal spans. Each slat covers 60% of its span, starting 20% in,
    // so the dark ground shows in the gaps. For width 10 and count 5, the first slat starts at 0.4
    // and is 1.2 wide. A 0.7-pixel glint marks each slat's leading edge.
    const double span = (vertical ? rect.width() : rect.height()) / count;
    for (int i = 0; i < count; ++i) {
        const double from = i * span + span * 0.2;
        const QRectF slat = vertical
                                ? QRectF(rect.left() + from, rect.top(), span * 0.6, rect.height())
                                : QRectF(rect.left(), rect.top() + from, rect.width(), span * 0.6);
        painter.fillRect(slat, base);
        const QRectF glint = vertical ? QRectF(slat.left(), slat.top(), 0.7, slat.height())
                                      : QRectF(slat.left(), slat.top(), slat.width(), 0.7);
        painter.fillRect(glint, shade(base, 1.4));
    }
}

void hazardStripes(QPainter& painter, const QRectF& rect, double stripe) {
    painter.save();
    painter.setClipRect(rect);
    painter.fillRect(rect, QColor(24, 22, 18));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(178, 142, 36));
    // The stripes are parallelograms leaning 45 degrees, with a horizontal shift equal to the
    // height. One starts every 2 × stripe from −reach to reach, so the clipped rect is covered
    // whatever its shape. save/restore drops the clip, pen and brush afterwards.
    const double reach = rect.width() + rect.height();
    for (double s = -reach; s < reach; s += stripe * 2.0) {
        const double x = rect.left() + s;
        painter.drawPolygon(
            QPolygonF({QPointF(x, rect.bottom()), QPointF(x + stripe, rect.bottom()),
                       QPointF(x + stripe + rect.height(), rect.top()),
                       QPointF(x + rect.height(), rect.top())}));
    }
    painter.restore();
}

void stains(QPainter& painter, std::uint32_t seed, int count, const QColor& colour,
            double minRadius, double maxRadius) {
    for (int i = 0; i < count; ++i) {
        // The centre is taken from noise rows 1 and 2 scaled to the cell. The radius is min +
        // noise row 3 × (max − min). Each stain fades to transparent at its edge and is drawn
        // through wrapped, so a stain that crosses an edge carries on at the opposite side.
        const QPointF c(noise(i, 1, seed) * kCell, noise(i, 2, seed) * kCell);
        const double r = minRadius + noise(i, 3, seed) * (maxRadius - minRadius);
        QRadialGradient g(c, r);
        g.setColorAt(0.0, colour);
        g.setColorAt(1.0, withAlpha(colour, 0));
        wrapped(painter, [&] {
            painter.setPen(Qt::NoPen);
            painter.setBrush(g);
            painter.drawEllipse(c, r, r);
        });
    }
}

void scratches(QPainter& painter, std::uint32_t seed, int count, const QColor& colour) {
    for (int i = 0; i < count; ++i) {
        // Scratches use noise rows 4..7, while stains use rows 1..3. The angle is noise × 6.283
        // and the length is 3 + 7 × noise. Each stroke is drawn through wrapped, so it tiles
        // across cell edges.
        const QPointF a(noise(i, 4, seed) * kCell, noise(i, 5, seed) * kCell);
        const double angle = noise(i, 6, seed) * 6.283;
        const double len = 3.0 + noise(i, 7, seed) * 7.0;
        const QPointF b = a + QPointF(std::cos(angle) * len, std::sin(angle) * len);
        wrapped(painter, [&] { line(painter, a, b, colour, 0.8); });
    }
}

void line(QPainter& painter, QPointF a, QPointF b, const QColor& colour, double width) {
    // The flat cap ends the stroke exactly at a and b. The pen stays set after return.
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(a, b);
}

QImage finishSurface(const QImage& canvas, const QColor& ground, int grain, std::uint32_t seed) {
    // The canvas is flattened onto the ground colour before grain is added. It is flattened again
    // afterwards, so the grained image goes through the same step as the painted one.
    QImage out = toOpaque(canvas, ground);
    addGrain(out, grain, seed);
    return toOpaque(out, ground);
}

}  // namespace vaskorr::art

// SPDX-License-Identifier: GPL-3.0-or-later
#include "shapes.h"

#include <QPolygonF>
#include <QRadialGradient>
#include <algorithm>

#include "canvas.h"

namespace vaskorr::art {

// The gradient's centre sits 35% across and 30% down the shape's bounding box. Its radius is the
// box's longer side, so the far corner always falls in the 0.7..1.0 darkening band. For example,
// in a 10 × 6 box the far corner lies 7.7 from the centre, which is t ≈ 0.77.
void lit(QPainter& painter, const QPainterPath& shape, const QColor& base) {
    const QRectF r = shape.boundingRect();
    QRadialGradient g(r.topLeft() + QPointF(r.width() * 0.35, r.height() * 0.3),
                      std::max(r.width(), r.height()));
    g.setColorAt(0.0, shade(base, 1.3));
    g.setColorAt(0.7, base);
    g.setColorAt(1.0, shade(base, 0.6));
    painter.setPen(QPen(shade(base, 0.45), 0.8));
    painter.setBrush(g);
    painter.drawPath(shape);
}

QPainterPath ellipse(QPointF centre, double rx, double ry) {
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    return path;
}

QPainterPath box(double x, double y, double w, double h, double radius) {
    QPainterPath path;
    path.addRoundedRect(QRectF(x, y, w, h), radius, radius);
    return path;
}

QPainterPath polygon(std::initializer_list<QPointF> points) {
    QPainterPath path;
    path.addPolygon(QPolygonF(points));
    // addPolygon leaves the subpath open. Closing it joins the last point to the first, so the
    // outline pen also strokes the final edge.
    path.closeSubpath();
    return path;
}

}  // namespace vaskorr::art

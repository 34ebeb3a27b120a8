// SPDX-License-Identifier: GPL-3.0-or-later
// Small shape helpers for figures and objects: paths, and filling a path lit from the top left.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>

namespace vaskorr::art {

// Fills the shape with a light-to-dark gradient (light from the top left) and a dark rim.
void lit(QPainter& painter, const QPainterPath& shape, const QColor& base);

// An ellipse path.
QPainterPath ellipse(QPointF centre, double rx, double ry);

// A rounded rectangle path.
QPainterPath box(double x, double y, double w, double h, double radius = 1.0);

// A closed polygon path through the points.
QPainterPath polygon(std::initializer_list<QPointF> points);

}  // namespace vaskorr::art

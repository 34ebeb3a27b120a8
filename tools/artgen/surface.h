// SPDX-License-Identifier: GPL-3.0-or-later
// Pieces shared by the floor and wall styles: plates, rivets, pipes, grilles, stains. Every
// piece that may cross a cell's edge is drawn wrapped, so equal cells side by side join up.
#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <cstdint>
#include <functional>

namespace vaskorr::art {

// Runs the drawing nine times, shifted by a cell in each direction, so it tiles seamlessly.
void wrapped(QPainter& painter, const std::function<void()>& draw);

// A flat plate with a lit top-left rim and a shadowed bottom-right rim.
void plate(QPainter& painter, const QRectF& rect, const QColor& base, double rim = 1.0);

// A raised bevel frame around a rectangle (light from the top left).
void bevel(QPainter& painter, const QRectF& rect, const QColor& base, double width);

// A rivet head: a dark dot with a bright glint.
void rivet(QPainter& painter, QPointF centre, const QColor& base, double radius = 1.1);

// Rivets in the four corners of a rectangle, `inset` pixels in.
void cornerRivets(QPainter& painter, const QRectF& rect, double inset, const QColor& base);

// A round pipe from a to b, shaded across its width.
void pipe(QPainter& painter, QPointF a, QPointF b, double thickness, const QColor& base);

// Parallel slats inside a rectangle, with dark gaps between them.
void slats(QPainter& painter, const QRectF& rect, int count, bool vertical, const QColor& base);

// Yellow and black warning stripes filling a rectangle.
void hazardStripes(QPainter& painter, const QRectF& rect, double stripe);

// Soft stains scattered by the seed (wrapped), for grime, rust or scorching.
void stains(QPainter& painter, std::uint32_t seed, int count, const QColor& colour,
            double minRadius, double maxRadius);

// Thin dark scratches scattered by the seed (wrapped).
void scratches(QPainter& painter, std::uint32_t seed, int count, const QColor& colour);

// A thin straight line between two points, one pixel wide by default.
void line(QPainter& painter, QPointF a, QPointF b, const QColor& colour, double width = 1.0);

// The common last step of a surface: flatten over the ground colour and add grain.
QImage finishSurface(const QImage& canvas, const QColor& ground, int grain, std::uint32_t seed);

}  // namespace vaskorr::art

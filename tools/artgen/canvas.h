// SPDX-License-Identifier: GPL-3.0-or-later
// Canvases, colour helpers and the steps every bitmap goes through before it is written:
// sprites are painted with antialiasing on a transparent canvas, then flattened either onto the
// transparency key (pictures laid over a cell) or onto a solid ground (cells drawn whole).
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <cstdint>
#include <functional>

namespace vaskorr::art {

// The one colour the board treats as "see through": pure magenta. No drawn pixel ever has it.
inline constexpr QRgb kKeyColour = 0xFFFF00FFu;

// Size of a board cell, of the rings that frame one, and of the small weapon-state marks.
inline constexpr int kCell = 32;
inline constexpr int kRing = 48;
inline constexpr int kRingCut = 8;
inline constexpr int kSmall = 16;

// A transparent canvas of the given size, ready for a painter.
QImage newCanvas(int width, int height);

// A painter on the canvas with antialiasing switched on.
void startPainter(QPainter& painter, QImage& canvas);

// Runs the drawing with the painter's frame turned clockwise by `quarterTurns` x 90 degrees about
// the centre of a square canvas, so a piece drawn once can be laid in any of four directions.
void drawTurned(QPainter& painter, int quarterTurns, const std::function<void()>& draw);

// Flattens a painted sprite onto the key colour. Pixels less than half covered become the key;
// the rest are blended over a near-black rim, and with `outline` every key pixel touching the
// sprite becomes that rim, which keeps small figures readable on any floor.
QImage toKeyed(const QImage& sprite, bool outline);

// Flattens a painted picture over a solid ground (floors, walls, hatches, the void).
QImage toOpaque(const QImage& picture, QColor ground);

// The picture with its key-colour pixels made fully transparent, for laying over another.
QImage keyToAlpha(const QImage& keyed);

// An exact quarter-turn rotation, clockwise, pixel for pixel.
QImage turnedClockwise(const QImage& image, int quarterTurns);

// Deterministic value noise in [0, 1) for pixel (x, y) under a seed.
double noise(int x, int y, std::uint32_t seed);

// Adds per-pixel brightness grain of +-amount to every opaque pixel (used on surfaces).
void addGrain(QImage& image, int amount, std::uint32_t seed);

// The colour scaled in brightness (factor above 1 lightens, below darkens), alpha kept.
QColor shade(const QColor& colour, double factor);

// The colour with the given alpha (0..255).
QColor withAlpha(const QColor& colour, int alpha);

// Linear mix of two colours, t = 0 gives a, t = 1 gives b.
QColor mix(const QColor& a, const QColor& b, double t);

}  // namespace vaskorr::art

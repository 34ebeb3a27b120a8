// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas.h"

#include <algorithm>
#include <cmath>

namespace vaskorr::art {

namespace {

// The rim that antialiased edges fade into and the outline drawn around figures.
const QColor kRim(14, 12, 10);

// Comparison ignores the alpha byte: the OR forces it to 255, so a fully transparent magenta such
// as 0x00FF00FF still counts as the key.
bool isKey(QRgb pixel) {
    return (pixel | 0xFF000000u) == kKeyColour;
}

// A drawn colour that happens to equal the key is nudged off it.
QRgb avoidKey(QRgb pixel) {
    // The replacement differs from the key only in its red and blue values, so it looks the same
    // but is never read back as see-through.
    return isKey(pixel) ? qRgb(250, 0, 250) : pixel;
}

int clampByte(double value) {
    // Rounds to nearest with halves away from zero, then clamps to a byte; for example 255.6
    // becomes 256 and then 255, and -0.4 becomes 0.
    return std::clamp(static_cast<int>(std::lround(value)), 0, 255);
}

}  // namespace

QImage newCanvas(int width, int height) {
    // Premultiplied ARGB is the format QPainter draws into fastest; toKeyed converts it back to
    // straight alpha before reading colours.
    QImage canvas(width, height, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    return canvas;
}

void startPainter(QPainter& painter, QImage& canvas) {
    painter.begin(&canvas);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

void drawTurned(QPainter& painter, int quarterTurns, const std::function<void()>& draw) {
    // Only the width is read, so the turn is about (half, half); on a square canvas each quarter
    // turn maps the canvas onto itself.
    const double half = painter.device()->width() / 2.0;
    painter.save();
    painter.translate(half, half);
    painter.rotate(90.0 * quarterTurns);
    painter.translate(-half, -half);
    draw();
    painter.restore();
}

QImage toKeyed(const QImage& sprite, bool outline) {
    // Straight (non-premultiplied) alpha keeps each pixel's true colour, so the rim blend below is
    // not darkened twice by coverage.
    const QImage straight = sprite.convertToFormat(QImage::Format_ARGB32);
    QImage out(straight.size(), QImage::Format_RGB32);
    for (int y = 0; y < straight.height(); ++y) {
        for (int x = 0; x < straight.width(); ++x) {
            const QRgb p = straight.pixel(x, y);
            const double a = qAlpha(p) / 255.0;
            // Pixels under half coverage are dropped, which keeps antialiased fringes from leaving
            // a halo of faint pixels around the key.
            if (a < 0.5) {
                out.setPixel(x, y, kKeyColour);
                continue;
            }
            // With a between 0.5 and 1, a half-covered edge pixel comes out halfway between rim
            // and colour, and a fully covered pixel keeps its own colour.
            const QColor c = mix(kRim, QColor(qRed(p), qGreen(p), qBlue(p)), a);
            out.setPixel(x, y, avoidKey(c.rgb()));
        }
    }
    if (!outline) return out;
    // Neighbours are tested on this frozen copy so rim pixels written in this pass do not count as
    // sprite, keeping the outline one pixel wide; only the four edge neighbours count, not
    // diagonals.
    const QImage solid = out;
    for (int y = 0; y < out.height(); ++y) {
        for (int x = 0; x < out.width(); ++x) {
            if (!isKey(solid.pixel(x, y))) continue;
            const bool touches = (x > 0 && !isKey(solid.pixel(x - 1, y))) ||
                                 (y > 0 && !isKey(solid.pixel(x, y - 1))) ||
                                 (x + 1 < out.width() && !isKey(solid.pixel(x + 1, y))) ||
                                 (y + 1 < out.height() && !isKey(solid.pixel(x, y + 1)));
            if (touches) out.setPixel(x, y, kRim.rgb());
        }
    }
    return out;
}

QImage toOpaque(const QImage& picture, QColor ground) {
    QImage out(picture.size(), QImage::Format_RGB32);
    // The ground goes down first and the picture is composited over it, so partly covered pixels
    // blend into the ground rather than into black.
    out.fill(ground);
    QPainter painter(&out);
    painter.drawImage(0, 0, picture);
    painter.end();
    for (int y = 0; y < out.height(); ++y) {
        // Blending can land exactly on magenta, which would read as transparent, so every pixel is
        // pushed off the key.
        for (int x = 0; x < out.width(); ++x) out.setPixel(x, y, avoidKey(out.pixel(x, y)));
    }
    return out;
}

QImage keyToAlpha(const QImage& keyed) {
    QImage out = keyed.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        for (int x = 0; x < out.width(); ++x) {
            // Key pixels become 0, transparent black; every other pixel keeps the full alpha it
            // got from the RGB32 source.
            if (isKey(out.pixel(x, y))) out.setPixel(x, y, 0u);
        }
    }
    return out;
}

QImage turnedClockwise(const QImage& image, int quarterTurns) {
    // Reduces any count, negative included, to 0..3; for example -1 becomes 3 and 5 becomes 1.
    const int turns = ((quarterTurns % 4) + 4) % 4;
    QImage result = image;
    for (int t = 0; t < turns; ++t) {
        QImage next(result.height(), result.width(), result.format());
        for (int y = 0; y < result.height(); ++y) {
            for (int x = 0; x < result.width(); ++x) {
                // Pixel (x, y) moves to (height-1-y, x); on a 32 x 32 image the top-left pixel (0,
                // 0) lands at (31, 0), the top-right corner, which is a clockwise turn.
                next.setPixel(result.height() - 1 - y, x, result.pixel(x, y));
            }
        }
        // Width and height swap on each turn, so a 40 x 48 image comes out 48 x 40 after one or
        // three turns.
        result = next;
    }
    return result;
}

double noise(int x, int y, std::uint32_t seed) {
    std::uint32_t h = seed * 0x9E3779B1u;
    h ^= static_cast<std::uint32_t>(x) * 0x85EBCA77u;
    h ^= static_cast<std::uint32_t>(y) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    // The low 24 bits divided by 2^24 give a value from 0 up to just below 1, and the same (x, y,
    // seed) always gives the same value.
    return (h & 0xFFFFFFu) / static_cast<double>(0x1000000u);
}

void addGrain(QImage& image, int amount, std::uint32_t seed) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // Fully transparent pixels keep their zero alpha and colour, so grain never shows
            // through empty areas.
            if (qAlpha(p) == 0) continue;
            // Maps noise from [0, 1) to an offset in [-amount, amount), added equally to all three
            // channels so only brightness changes.
            const double d = (noise(x, y, seed) * 2.0 - 1.0) * amount;
            image.setPixel(x, y,
                           qRgba(clampByte(qRed(p) + d), clampByte(qGreen(p) + d),
                                 clampByte(qBlue(p) + d), qAlpha(p)));
        }
    }
}

QColor shade(const QColor& colour, double factor) {
    // Each channel is scaled and then clamped, so a large factor saturates at 255 instead of
    // wrapping; alpha passes through unscaled.
    return QColor(clampByte(colour.red() * factor), clampByte(colour.green() * factor),
                  clampByte(colour.blue() * factor), colour.alpha());
}

QColor withAlpha(const QColor& colour, int alpha) {
    QColor c = colour;
    c.setAlpha(std::clamp(alpha, 0, 255));
    return c;
}

QColor mix(const QColor& a, const QColor& b, double t) {
    // t is not limited to 0..1; values outside that range extrapolate and are then clamped per
    // channel by clampByte.
    return QColor(clampByte(a.red() + (b.red() - a.red()) * t),
                  clampByte(a.green() + (b.green() - a.green()) * t),
                  clampByte(a.blue() + (b.blue() - a.blue()) * t),
                  clampByte(a.alpha() + (b.alpha() - a.alpha()) * t));
}

}  // namespace vaskorr::art

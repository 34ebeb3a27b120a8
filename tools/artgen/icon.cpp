// SPDX-License-Identifier: GPL-3.0-or-later
#include "icon.h"

#include <QDir>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "canvas.h"

namespace vaskorr::art {

namespace {

// All drawing happens on a 256-unit square, scaled to the requested size.
constexpr double kUnits = 256.0;

const QColor kHull(52, 58, 62);
const QColor kScreen(10, 34, 22);
const QColor kTrace(92, 220, 128);
const QColor kBlip(236, 92, 48);

// A rounded plate filling the 256-unit square but for a 12-unit margin, lighter at the top than
// the bottom, with a rivet near each corner.
void drawHullPlate(QPainter& p) {
    QLinearGradient metal(0, 16, 0, 240);
    metal.setColorAt(0.0, shade(kHull, 1.5));
    metal.setColorAt(1.0, shade(kHull, 0.7));
    p.setPen(QPen(shade(kHull, 0.4), 6));
    p.setBrush(metal);
    p.drawRoundedRect(QRectF(12, 12, 232, 232), 40, 40);
    p.setPen(Qt::NoPen);
    p.setBrush(shade(kHull, 0.55));
    for (const QPointF& rivet :
         {QPointF(36, 36), QPointF(220, 36), QPointF(36, 220), QPointF(220, 220)})
        p.drawEllipse(rivet, 7, 7);
}

void drawScreen(QPainter& p) {
    QRadialGradient glow(QPointF(128, 128), 96);
    glow.setColorAt(0.0, shade(kScreen, 1.8));
    glow.setColorAt(1.0, kScreen);
    p.setPen(QPen(shade(kHull, 0.35), 8));
    p.setBrush(glow);
    p.drawEllipse(QPointF(128, 128), 96, 96);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(kTrace, 110), 5));
    p.drawEllipse(QPointF(128, 128), 60, 60);
    p.drawLine(QPointF(128, 38), QPointF(128, 218));
    p.drawLine(QPointF(38, 128), QPointF(218, 128));
}

// The sweep: a wedge fading behind its leading edge, which points up and to the right.
void drawSweep(QPainter& p) {
    // Qt's conical gradient starts at 45 degrees and runs counter-clockwise; it fades to nothing
    // by 0.22 of a turn, about 79 degrees, so the 80-degree wedge from 45 to 125 degrees fades
    // across its width behind the edge.
    QConicalGradient fade(QPointF(128, 128), 45);
    fade.setColorAt(0.0, withAlpha(kTrace, 200));
    fade.setColorAt(0.22, withAlpha(kTrace, 0));
    fade.setColorAt(1.0, withAlpha(kTrace, 0));
    QPainterPath wedge(QPointF(128, 128));
    wedge.arcTo(QRectF(36, 36, 184, 184), 45, 80);
    wedge.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(fade);
    p.drawPath(wedge);
    p.setPen(QPen(kTrace, 7, Qt::SolidLine, Qt::RoundCap));
    const double edge = 45.0 * M_PI / 180.0;
    // y is subtracted because image y grows downward, so the edge ends near (191.6, 64.4), up and
    // to the right.
    p.drawLine(QPointF(128, 128), QPointF(128 + 90 * std::cos(edge), 128 - 90 * std::sin(edge)));
}

void drawBlips(QPainter& p) {
    p.setPen(QPen(shade(kBlip, 0.5), 4));
    p.setBrush(kBlip);
    p.drawEllipse(QPointF(172, 92), 15, 15);
    p.drawEllipse(QPointF(92, 170), 12, 12);
    p.setBrush(shade(kBlip, 1.2));
    p.drawEllipse(QPointF(160, 168), 10, 10);
}

}  // namespace

QImage drawIcon(int size) {
    // Painting is done in premultiplied ARGB and converted to plain ARGB32 before the image is
    // returned.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // At size 48 the factor is 0.1875, so the 12-unit margin becomes 2.25 pixels.
    p.scale(size / kUnits, size / kUnits);
    drawHullPlate(p);
    drawScreen(p);
    drawSweep(p);
    drawBlips(p);
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

bool writeIcons(const QString& themeFolder, const QString& name, QString* error) {
    for (int size : kIconSizes) {
        // Both %2 take the size: for 48 the file is themeFolder/48x48/apps/name.png.
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(themeFolder).arg(size);
        const QString path = folder + '/' + name + QStringLiteral(".png");
        // Icons already written at smaller sizes stay on disk; a null error just skips the
        // message.
        if (!QDir().mkpath(folder) || !drawIcon(size).save(path, "png")) {
            if (error) *error = QStringLiteral("cannot write %1").arg(path);
            return false;
        }
    }
    return true;
}

}  // namespace vaskorr::art

// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_style.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>

namespace vaskorr::ui {
namespace {

// The overflow arrow, a double chevron pointing right in the button text colour, painted at any
// size when the icon is drawn, so nothing is made before the button shows.
class OverflowArrowEngine : public QIconEngine {
  public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        const QPalette palette = QGuiApplication::palette();
        const QColor ink = palette.color(
            mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active, QPalette::ButtonText);
        const qreal side = qMin(rect.width(), rect.height());
        const QRectF box(rect.x() + (rect.width() - side) / 2, rect.y() + (rect.height() - side) / 2,
                         side, side);
        QPainterPath chevrons;
        for (const qreal left : {0.25, 0.5}) {
            chevrons.moveTo(box.x() + box.width() * left, box.y() + box.height() * 0.3);
            chevrons.lineTo(box.x() + box.width() * (left + 0.2), box.y() + box.height() * 0.5);
            chevrons.lineTo(box.x() + box.width() * left, box.y() + box.height() * 0.7);
        }
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(ink, qMax<qreal>(1.0, side / 10), Qt::SolidLine, Qt::RoundCap,
                             Qt::RoundJoin));
        painter->drawPath(chevrons);
        painter->restore();
    }

    // Qt's own pixmap() paints over whatever the new pixmap holds: a clear one is made here.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap picture(size);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        paint(&painter, picture.rect(), mode, state);
        return picture;
    }

    QIconEngine* clone() const override { return new OverflowArrowEngine; }
    QString key() const override { return QStringLiteral("VaskorrOverflowArrow"); }
};

}  // namespace

QIcon WindowStyle::standardIcon(StandardPixmap which, const QStyleOption* option,
                                const QWidget* widget) const {
    if (which == SP_ToolBarHorizontalExtensionButton) return QIcon(new OverflowArrowEngine);
    return QProxyStyle::standardIcon(which, option, widget);
}

}  // namespace vaskorr::ui

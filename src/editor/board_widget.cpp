// SPDX-License-Identifier: GPL-3.0-or-later
#include "board_widget.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "cell_painter.h"
#include "drawing_state.h"
#include "state/game_state.h"

namespace vaskorr::editor {
namespace {

// This semi-transparent black dims the cells outside the used area, while the game's picture still
// shows through.
const QColor kOutsideShade(0, 0, 0, 150);
const QColor kGridLine(255, 255, 255, 28);
const QColor kAreaFrame(230, 200, 40);
const QColor kBandFrame(255, 255, 255);
const QColor kMarkFrame(255, 40, 40);

}  // namespace

// Mouse tracking makes moves arrive with no button held, which feeds hovered() and the paste
// preview. The paint is opaque because paintEvent fills its whole rectangle first.
BoardWidget::BoardWidget(ToolSession& tools, QWidget* parent)
    : QWidget(parent), tools_(tools), drawn_(std::make_unique<GameState>()) {
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(sizeHint());
}

BoardWidget::~BoardWidget() = default;

void BoardWidget::setCellPixels(int pixels) {
    // Sizes outside 8..64 are pulled to the nearest bound, so 100 gives 64, and the widget is
    // resized to match.
    cellPixels_ = std::clamp(pixels, 8, 64);
    resize(sizeHint());
    update();
}

QSize BoardWidget::sizeHint() const {
    return {kGridSize * cellPixels_, kGridSize * cellPixels_};
}

CellPos BoardWidget::cellAt(QPoint point) const {
    // Each axis is clamped, so a point past the right or bottom edge maps to the border cell.
    return {std::clamp(point.x() / cellPixels_, 0, kGridMax),
            std::clamp(point.y() / cellPixels_, 0, kGridMax)};
}

QRect BoardWidget::cellRect(CellPos c) const {
    return {c.x * cellPixels_, c.y * cellPixels_, cellPixels_, cellPixels_};
}

void BoardWidget::markCell(std::optional<CellPos> c) {
    marked_ = c;
    update();
}

void BoardWidget::paintEvent(QPaintEvent* event) {
    const MapImage& map = tools_.shown();
    // drawn_ is refilled from the session's shown map on every paint, centred on the middle of the
    // used area. The cell pictures therefore always follow the latest edit.
    showMap(*drawn_, map, (map.minX + map.maxX) / 2, (map.minY + map.maxY) / 2);
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::black);
    const CellPos first = cellAt(event->rect().topLeft());
    // Only the cells within the rectangle being repainted are drawn.
    const CellPos last = cellAt(event->rect().bottomRight());
    for (int y = first.y; y <= last.y; ++y)
        for (int x = first.x; x <= last.x; ++x) paintCell(painter, {x, y});
    paintFrames(painter);
}

void BoardWidget::paintCell(QPainter& painter, CellPos c) {
    const QRect r = cellRect(c);
    paintMapCell(painter, *drawn_, c, r);
    const MapImage& map = tools_.shown();
    if (c.x < map.minX || c.x > map.maxX || c.y < map.minY || c.y > map.maxY)
        painter.fillRect(r, kOutsideShade);
    // Grid lines appear only at 16 pixels and up. Only the right and bottom edges are drawn, so
    // each line between two neighbouring cells is drawn once.
    if (cellPixels_ >= 16) {
        painter.setPen(kGridLine);
        painter.drawLine(r.topRight(), r.bottomRight());
        painter.drawLine(r.bottomLeft(), r.bottomRight());
    }
}

void BoardWidget::paintFrames(QPainter& painter) {
    painter.setBrush(Qt::NoBrush);
    auto frame = [&](const CellRect& a) {
        return QRect(a.x0 * cellPixels_, a.y0 * cellPixels_, a.width() * cellPixels_,
                     a.height() * cellPixels_);
    };
    painter.setPen(QPen(kAreaFrame, 2));
    painter.drawRect(frame(areaOf(tools_.shown())));
    if (auto band = tools_.band()) {
        painter.setPen(QPen(kBandFrame, 2, Qt::DashLine));
        painter.drawRect(frame(*band));
    }
    if (marked_) {
        painter.setPen(QPen(kMarkFrame, 3));
        // The frame is inset by one pixel so that the 3-pixel pen stays within the marked cell.
        painter.drawRect(cellRect(*marked_).adjusted(1, 1, -1, -1));
    }
}

void BoardWidget::mousePressEvent(QMouseEvent* event) {
    // A right press cancels the tool's gesture and emits no edited().
    if (event->button() == Qt::RightButton) {
        tools_.cancel();
        update();
        return;
    }
    if (event->button() != Qt::LeftButton) return;
    tools_.press(cellAt(event->position().toPoint()));
    update();
    emit edited();
}

void BoardWidget::mouseMoveEvent(QMouseEvent* event) {
    const CellPos c = cellAt(event->position().toPoint());
    emit hovered(c);
    // With no left button held, only the Paste tool follows the pointer, to show where the copy
    // would land.
    if (!(event->buttons() & Qt::LeftButton)) {
        if (tools_.tool() != Tool::Paste) return;
        tools_.hover(c);
        update();
        return;
    }
    // A drag that did not begin with a press in this widget is ignored.
    if (!tools_.inGesture()) return;
    tools_.drag(c);
    update();
}

void BoardWidget::leaveEvent(QEvent*) {
    // Leaving mid-gesture keeps the gesture, so the drag can come back in and finish.
    if (tools_.inGesture()) return;
    tools_.cancel();  // the copied area shown under the pointer goes with it
    update();
}

void BoardWidget::mouseReleaseEvent(QMouseEvent* event) {
    // Only a left release that ends a gesture reaches the tool and emits edited().
    if (event->button() != Qt::LeftButton || !tools_.inGesture()) return;
    tools_.release(cellAt(event->position().toPoint()));
    update();
    emit edited();
}

}  // namespace vaskorr::editor

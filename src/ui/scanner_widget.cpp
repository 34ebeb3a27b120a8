// SPDX-License-Identifier: GPL-3.0-or-later
#include "scanner_widget.h"

#include <QMouseEvent>
#include <QPainter>

#include "scanner_picture.h"
#include "state/game_state.h"

namespace vaskorr::ui {

// The widget keeps a reference to the state, which must outlive it. Its fixed size makes one
// scanner unit one pixel, and it is marked opaque because paintScanner fills the whole area every
// time.
ScannerWidget::ScannerWidget(const GameState& state, QWidget* parent)
    : QWidget(parent), state_(state) {
    setObjectName("pictScanner");
    setFixedSize(kSize, kSize);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setToolTip("Scanner: left click to look there, right click to move the scanner");
}

void ScannerWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintScanner(painter, state_, kSize);
}

void ScannerWidget::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // Buttons other than left and right are passed on as 0.
    const int button = event->button() == Qt::LeftButton    ? kMouseLeft
                       : event->button() == Qt::RightButton ? kMouseRight
                                                            : 0;
    emit released(button, at.x(), at.y());
}

}  // namespace vaskorr::ui

// SPDX-License-Identifier: GPL-3.0-or-later
#include "scanner_pane.h"

#include <QMouseEvent>
#include <QPainter>

#include "board/scanner.h"
#include "drawing_state.h"
#include "scanner_picture.h"

namespace vaskorr::editor {
namespace {

constexpr int kSide = 204;  // the game's scanner size, in pixels

}  // namespace

// The GameState lives on the heap. The destructor is defined in this file because the header only
// declares the type.
ScannerPane::ScannerPane(QWidget* parent) : QWidget(parent), drawn_(std::make_unique<GameState>()) {
    setFixedSize(kSide, kSide);
    setCursor(Qt::PointingHandCursor);
    setToolTip(tr("The whole map; a click shows that part of the board"));
}

ScannerPane::~ScannerPane() = default;

void ScannerPane::setMap(const MapImage& map, CellPos centre) {
    // The map is loaded into the private GameState, centred on `centre`, and the pane is then
    // repainted.
    showMap(*drawn_, map, centre.x, centre.y);
    update();
}

void ScannerPane::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    ui::paintScanner(painter, *drawn_, kSide);
}

void ScannerPane::mousePressEvent(QMouseEvent* event) {
    // The pixel is turned into a cell by integer division and clamped to the grid. With a scale of
    // 4, a click at pixel 10 gives cell 2.
    const int scale = scannerScale(*drawn_, kSide);
    const QPoint p = event->position().toPoint();
    emit cellClicked(
        {std::clamp(p.x() / scale, 0, kGridMax), std::clamp(p.y() / scale, 0, kGridMax)});
}

}  // namespace vaskorr::editor

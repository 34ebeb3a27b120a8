// SPDX-License-Identifier: GPL-3.0-or-later
#include "board_scale.h"

#include <algorithm>
#include <cmath>

#include "board/view.h"

namespace vaskorr::ui {
namespace {

// A cell is never drawn smaller than one device pixel, so a placement always maps back.
constexpr double kTiniestCell = 1.0;

}  // namespace

// The drawn rectangle keeps the board's proportions, so its width alone gives the factor for both
// axes. For example, a drawn width of 1984 over a kBoardWidth of 992 gives 2.
double BoardPlacement::scale() const {
    return drawn.width() / kBoardWidth;
}

QPoint BoardPlacement::toBoard(QPointF widgetPoint) const {
    // Flooring rather than truncating sends a point just left of or above the board to -1, not 0.
    // Without it, the first column and row of the margin would count as board pixels.
    const QPointF board = (widgetPoint - drawn.topLeft()) / scale();
    return {static_cast<int>(std::floor(board.x())), static_cast<int>(std::floor(board.y()))};
}

// QRect::contains takes the right and bottom edges as width-1 and height-1, so x == kBoardWidth is
// already off the board.
bool BoardPlacement::onBoard(QPoint boardPixel) {
    return QRect(0, 0, kBoardWidth, kBoardHeight).contains(boardPixel);
}

// toAlignedRect rounds the edges outwards, so a widget rectangle that covers part of a board pixel
// still includes that whole pixel.
QRect BoardPlacement::toBoard(const QRect& widgetRect) const {
    const double s = scale();
    return QRectF((widgetRect.x() - drawn.x()) / s, (widgetRect.y() - drawn.y()) / s,
                  widgetRect.width() / s, widgetRect.height() / s)
        .toAlignedRect();
}

QRect BoardPlacement::toWidget(const QRect& boardRect) const {
    const double s = scale();
    return QRectF(drawn.x() + boardRect.x() * s, drawn.y() + boardRect.y() * s,
                  boardRect.width() * s, boardRect.height() * s)
        .toAlignedRect();
}

// Works in device pixels and only converts back to logical pixels at the end, so crisp cells land
// on whole device pixels. A devicePixelRatio of zero or less is treated as 1.
BoardPlacement placeBoard(QSize widget, double devicePixelRatio, int scale) {
    const double ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    const double deviceWidth = widget.width() * ratio;
    const double deviceHeight = widget.height() * ratio;
    double cell = std::min(deviceWidth / kViewColumns, deviceHeight / kViewRows);
    // A whole scale only caps the cell. A widget too small for that scale still gets the fitting,
    // smaller cell.
    if (scale > kScaleFit) cell = std::min(cell, double(kCellPixels) * scale * ratio);
    BoardPlacement placement;
    placement.smooth = cell < kCellPixels;
    // A crisp cell is floored to whole device pixels. If kCellPixels is 32, a 1000 x 600 widget at
    // ratio 1 gives min(32.26, 33.3), floored to 32, so the board is 992 x 576 with a 4-pixel
    // margin left and 12 above.
    placement.deviceCell = placement.smooth ? std::max(cell, kTiniestCell) : std::floor(cell);
    const double width = placement.deviceCell * kViewColumns;
    const double height = placement.deviceCell * kViewRows;
    // The corner on a whole device pixel keeps every crisp cell the same width.
    const double left = std::max(0.0, std::floor((deviceWidth - width) / 2));
    // The zero floor only matters when the board is larger than the widget, which happens when
    // kTiniestCell holds the cell above the fit. The board then starts at the corner and is cut
    // off right and below.
    const double top = std::max(0.0, std::floor((deviceHeight - height) / 2));
    placement.drawn = QRectF(left / ratio, top / ratio, width / ratio, height / ratio);
    return placement;
}

// kScaleFit and any scale below 1 give the size at scale 1.
QSize boardSizeAt(int scale) {
    return QSize(kBoardWidth, kBoardHeight) * std::max(scale, 1);
}

// Returns an empty list when even scale 1 does not fit. Scales are tried upwards and the first
// that fails ends the loop.
QList<int> wholeScalesThatFit(QSize available, QSize around) {
    QList<int> scales;
    for (int scale = 1;; ++scale) {
        const QSize needed = boardSizeAt(scale) + around;
        if (needed.width() > available.width() || needed.height() > available.height())
            return scales;
        scales << scale;
    }
}

}  // namespace vaskorr::ui

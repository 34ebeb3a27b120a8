// SPDX-License-Identifier: GPL-3.0-or-later
// How the board picture (the 31 x 18 cells of the view, 992 x 576 pixels) is laid into a widget
// of any size. The whole view always shows; only the size of a cell on the screen changes. From
// 32 device pixels up a cell is a whole number of device pixels and the art is drawn nearest
// neighbour, so it stays crisp; a smaller cell is scaled smoothly and the board fits exactly.
// Pure functions of sizes: the board widget paints and maps the mouse with them.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace vaskorr::ui {

// The board as large as its widget allows. Any other scale is a whole number of screen pixels
// per board pixel: 1, 2, 3...
inline constexpr int kScaleFit = 0;

// The smallest cell the window's layout leaves the board, in screen pixels.
inline constexpr int kSmallestCell = 10;

// Where the board lands in its widget, in the widget's own (logical) pixels.
struct BoardPlacement {
    QRectF drawn;            // centred; the spare room around it is letterboxed
    double deviceCell = 32;  // the side of a cell in device pixels
    bool smooth = false;     // smaller than the art: scaled smoothly, not nearest neighbour

    // Widget pixels per board pixel.
    double scale() const;
    // The board pixel under a widget point; off the board in the margins.
    QPoint toBoard(QPointF widgetPoint) const;
    // Whether a board pixel lies on the board picture.
    static bool onBoard(QPoint boardPixel);
    // The board pixels a widget rectangle touches, not cut to the board.
    QRect toBoard(const QRect& widgetRect) const;
    // The widget pixels a rectangle of board pixels covers, rounded outwards.
    QRect toWidget(const QRect& boardRect) const;
};

// The placement in a widget of `widget` logical pixels of `devicePixelRatio` device pixels each,
// at `scale` (kScaleFit, or a whole scale that shrinks as the fit does when the widget is too
// small for it).
BoardPlacement placeBoard(QSize widget, double devicePixelRatio, int scale);

// The size of the board at whole scale `scale`, in screen pixels.
QSize boardSizeAt(int scale);

// The whole scales 1, 2, ... at which the board, with `around` beside and below it for the rest
// of the window, fits in `available`.
QList<int> wholeScalesThatFit(QSize available, QSize around);

}  // namespace vaskorr::ui

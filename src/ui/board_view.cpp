// SPDX-License-Identifier: GPL-3.0-or-later
#include "board_view.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "board/cell_picture.h"
#include "board/overlay.h"
#include "turn/tooltips.h"

namespace vaskorr::ui {
namespace {

// A ring reaches this far beyond its cell.
constexpr int kRingReach = 8;

// The cell grown by kRingReach on every side, so a repaint of a cell also covers a ring that
// spills into its neighbours.
QRect markerArea(ScreenCell cell) {
    return cellRect(cell).adjusted(-kRingReach, -kRingReach, kRingReach, kRingReach);
}

void drawPlaced(QPainter& painter, const ImageLists& images, const QRect& cell,
                const std::optional<PlacedImage>& placed) {
    if (!placed) return;
    // The placed image is offset by dx, dy from the cell's top-left corner.
    painter.drawImage(cell.topLeft() + QPoint(placed->dx, placed->dy), images.image(placed->image));
}

// Mouse buttons and shift keys as the board procedures number them.
int buttonCode(Qt::MouseButtons buttons) {
    // Bits added together, so left and right held together give 3.
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
           (buttons & Qt::MiddleButton ? 4 : 0);
}
int shiftCode(Qt::KeyboardModifiers modifiers) {
    // Bits added together, so Shift and Ctrl held together give 3.
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
           (modifiers & Qt::AltModifier ? 4 : 0);
}

}  // namespace

QRect cellRect(ScreenCell cell) {
    // Screen cell (sx, sy) starts at sx * kCellPixels, sy * kCellPixels in board pixels.
    return {cell.sx * kCellPixels, cell.sy * kCellPixels, kCellPixels, kCellPixels};
}

// Draws in two passes: every cell's images first, then every cell's markers. A ring that reaches
// into a neighbour is therefore drawn over it, not covered by it. The marker pass tests the wider
// markerArea, so it also redraws rings of cells outside the region that reach into it.
void paintBoard(QPainter& painter, const GameState& s, const ImageLists& images,
                const QRect& region) {
    const ViewWindow view = ViewWindow::of(s);
    painter.fillRect(region, Qt::black);  // under a cell that no rule draws
    for (int sy = 0; sy < kViewRows; ++sy) {
        for (int sx = 0; sx < kViewColumns; ++sx) {
            const QRect cell = cellRect({sx, sy});
            if (!cell.intersects(region)) continue;
            for (const ImageRef& image : cellImages(s, view.mapX(sx), view.mapY(sy)))
                painter.drawImage(cell.topLeft(), images.image(image));
        }
    }
    // One CellPicture is reused for every cell and handed to cellMarkers to fill.
    CellPicture marks;
    for (int sy = 0; sy < kViewRows; ++sy) {
        for (int sx = 0; sx < kViewColumns; ++sx) {
            if (!markerArea({sx, sy}).intersects(region)) continue;
            cellMarkers(s, view, view.mapX(sx), view.mapY(sy), marks);
            drawPlaced(painter, images, cellRect({sx, sy}), marks.ring);
            drawPlaced(painter, images, cellRect({sx, sy}), marks.small);
        }
    }
}

void paintOverlay(QPainter& painter, const GameState& s, const QRect& region, bool sightZone) {
    static const QColor kStartSquare(80, 255, 80, 70);
    static const QColor kSeen(120, 170, 255, 40);
    static const QColor kInFire(255, 200, 60, 60);
    const ViewWindow view = ViewWindow::of(s);
    const bool placing = s.turn.placingMarines;
    // Nothing is shaded unless marines are being placed or the sight zone is asked for. While
    // placing, only start squares are shaded and the sight zone is skipped.
    if (!placing && !sightZone) return;
    for (int sy = 0; sy < kViewRows; ++sy) {
        for (int sx = 0; sx < kViewColumns; ++sx) {
            const QRect cell = cellRect({sx, sy});
            if (!cell.intersects(region)) continue;
            const int x = view.mapX(sx), y = view.mapY(sy);
            if (placing) {
                if (openStartSquare(s, x, y)) painter.fillRect(cell, kStartSquare);
                // This skips the sight-zone shading below for every cell while placing.
                continue;
            }
            switch (zoneShade(s, x, y)) {
                case ZoneShade::Seen:
                    painter.fillRect(cell, kSeen);
                    break;
                case ZoneShade::InFire:
                    painter.fillRect(cell, kInFire);
                    break;
                case ZoneShade::None:
                    break;
            }
        }
    }
}

void paintCursor(QPainter& painter, const GameState& s, const QRect& region, Cell cell) {
    const ViewWindow view = ViewWindow::of(s);
    if (!view.shows(cell.x, cell.y)) return;
    // The inset keeps the 2-pixel dashed pen inside the cell's own square.
    const QRect frame = cellRect(view.mapToScreen(cell.x, cell.y)).adjusted(1, 1, -2, -2);
    if (!frame.intersects(region)) return;
    painter.setPen(QPen(Qt::white, 2, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame);
}

QImage renderBoard(const GameState& s, const ImageLists& images) {
    // The board alone, with no overlay shading and no cursor.
    QImage picture(kBoardWidth, kBoardHeight, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&picture);
    paintBoard(painter, s, images, picture.rect());
    return picture;
}

BoardView::BoardView(Game& game, const ImageLists& images, QWidget* parent)
    : QWidget(parent), game_(game), images_(images) {
    setObjectName("map");
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setFocusPolicy(Qt::NoFocus);
    // paintEvent fills every widget pixel it is given, first with black and then with the board,
    // so Qt need not erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Empty functions install the default runner and busy test.
    setHandlerRunner({}, {});
    connect(&animTimer_, &QTimer::timeout, this, &BoardView::animTimerTick);
    // The blip timer runs from construction, and each tick goes through animTimerTick.
    animTimer_.start(kBlipFrameMs);
}

QImage BoardView::blankCanvas() {
    QImage canvas(kBoardWidth, kBoardHeight, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::black);
    return canvas;
}

void BoardView::adoptCanvas(QImage canvas) {
    // A canvas of any other size or format is dropped, and paintEvent then makes its own blank
    // one.
    if (canvas.size() == QSize(kBoardWidth, kBoardHeight) &&
        canvas.format() == QImage::Format_ARGB32_Premultiplied)
        picture_ = std::move(canvas);
}

void BoardView::setHandlerRunner(HandlerRunner run, std::function<bool()> busy) {
    // Empty arguments fall back to calling runHandler on this view's game, and to a busy test that
    // is always false.
    runner_ = run ? std::move(run) : [this](const std::function<void(Game&)>& handler) {
        runHandler(game_, [&] { handler(game_); });
    };
    busy_ = busy ? std::move(busy) : [] { return false; };
}

void BoardView::redrawCell(int x, int y) {
    const ViewWindow view = ViewWindow::of(game_.s);
    // Only the marker area of the cell is repainted, mapped to widget pixels and rounded outwards
    // by toWidget.
    if (view.shows(x, y)) update(placement().toWidget(markerArea(view.mapToScreen(x, y))));
}

void BoardView::setScale(int scale) {
    // Repaints only on a real change of scale.
    if (scale_ == scale) return;
    scale_ = scale;
    update();
}

BoardPlacement BoardView::placement() const {
    // Computed afresh from the current size and device pixel ratio each time, so a resize or a
    // screen change needs no handler of its own.
    return placeBoard(size(), devicePixelRatioF(), scale_);
}

QSize BoardView::sizeHint() const {
    // The hint is the board at one screen pixel per board pixel.
    return boardSizeAt(1);
}

QSize BoardView::minimumSizeHint() const {
    // Each of the view's cells gets kSmallestCell pixels at the least.
    return {kViewColumns * kSmallestCell, kViewRows * kSmallestCell};
}

void BoardView::paintEvent(QPaintEvent* event) {
    // Makes the canvas lazily when none was adopted or a bad one was dropped.
    if (picture_.isNull()) picture_ = blankCanvas();
    const BoardPlacement place = placement();
    // A smoothly scaled screen pixel also reads the board pixels beside the ones it covers.
    const QRect region = place.toBoard(event->rect()).adjusted(-1, -1, 1, 1) & picture_.rect();
    // Only the board pixels behind the dirty widget area are repainted into picture_. The rest
    // keeps what earlier paints drew, so any change to the state needs an update of the cells it
    // touches.
    if (!region.isEmpty()) {
        QPainter painter(&picture_);
        painter.setClipRect(region);
        // Until the art is installed, picture_ is shown as it is: black for a blank canvas.
        if (images_.loaded()) {
            paintBoard(painter, game_.s, images_, region);
            paintOverlay(painter, game_.s, region, sightZone_);
            if (cursor_) paintCursor(painter, game_.s, region, *cursor_);
        }
    }
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::black);  // the margins around the board
    // The pixel art stays crisp whenever a cell has at least its own pixels: nearest neighbour.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, place.smooth);
    // picture_ is stretched to the placement's drawn rectangle, and the margins keep the black
    // fill.
    painter.drawImage(place.drawn, picture_);
}

void BoardView::setSightZoneShown(bool shown) {
    if (sightZone_ == shown) return;
    sightZone_ = shown;
    update();
}

void BoardView::setCursorCell(std::optional<Cell> cell) {
    if (cursor_ == cell) return;
    // Both the old and the new cursor cell are queued for repaint. The paint runs later and
    // already reads the new cursor_.
    for (const std::optional<Cell>& c : {cursor_, cell})
        if (c) redrawCell(c->x, c->y);
    cursor_ = cell;
}

bool BoardView::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QWidget::event(event);
    auto* help = static_cast<QHelpEvent*>(event);
    const BoardPlacement place = placement();
    const QPoint p = place.toBoard(help->pos());
    // For a point in the left or top margin this division rounds towards zero and names a wrong
    // cell. That cell is only used when onBoard has passed and a tip was found.
    const ScreenCell cell{p.x() / kCellPixels, p.y() / kCellPixels};
    const ViewWindow view = ViewWindow::of(game_.s);
    const std::string tip = BoardPlacement::onBoard(p)
                                ? cellTip(game_.s, view.mapX(cell.sx), view.mapY(cell.sy))
                                : std::string();
    if (tip.empty())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), QString::fromStdString(tip), this,
                           place.toWidget(cellRect(cell)));
    // The tooltip event counts as handled whether or not a tip was shown.
    return true;
}

void BoardView::mousePressEvent(QMouseEvent* event) {
    const QPoint p = boardPixel(event);
    // A press hands the core only the board pixel.
    run([=](Game& g) { pressOnBoard(g, p.x(), p.y()); });
}

void BoardView::mouseMoveEvent(QMouseEvent* event) {
    const int button = buttonCode(event->buttons());
    const int shift = shiftCode(event->modifiers());
    const QPoint p = boardPixel(event);
    // The platform's drag distance is in screen pixels.
    const int distance = std::max(
        1, static_cast<int>(std::ceil(QApplication::startDragDistance() / placement().scale())));
    run([=](Game& g) { dragOverBoard(g, button, shift, p.x(), p.y(), distance); });
}

void BoardView::mouseReleaseEvent(QMouseEvent* event) {
    // On release, button() names the button that was let go, which buttons() no longer contains.
    const int button = buttonCode(event->button());
    const int shift = shiftCode(event->modifiers());
    const QPoint p = boardPixel(event);
    // A click in the margins around the board is no click on a cell; it may still end a drag.
    const bool onBoard = BoardPlacement::onBoard(p);
    // onBoard is taken before the handler runs, from the pixel of the release.
    run([=, this](Game& g) {
        auto click = releaseOverBoard(g, button, shift, p.x(), p.y());
        if (click && onBoard) handOffClick(g, *click);
    });
}

QPoint BoardView::boardPixel(const QMouseEvent* event) const {
    return placement().toBoard(event->position());
}

void BoardView::run(const std::function<void(Game&)>& handler) {
    // depth_ counts runs of this widget's handlers, including nested ones, so animTimerTick can
    // skip a tick that falls inside one.
    ++depth_;
    runner_(handler);
    --depth_;
}

// The one place a click on the board leaves for the marine actions.
void BoardView::handOffClick(Game& g, const BoardClick& click) {
    // The view is taken from the state as it stands after the release, and it maps the clicked
    // screen cell to map coordinates.
    const ViewWindow view = ViewWindow::of(g.s);
    if (onClick_)
        onClick_(g, click.button, click.shift, view.mapX(click.cell.sx), view.mapY(click.cell.sy));
}

void BoardView::animTimerTick() {
    // A tick is dropped, not queued, while a handler of this view runs or the window reports one
    // busy.
    if (depth_ > 0 || busy_()) return;
    run(animationTick);
}

}  // namespace vaskorr::ui

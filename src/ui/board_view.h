// SPDX-License-Identifier: GPL-3.0-or-later
// The board picture `map`: 31 x 18 cells around the view centre, each blitted from the pictures
// the core composes for it (turn/cell_picture.h), scaled to the widget's size (board_scale.h).
// The widget only reads the state to paint; its mouse handlers and the blip timer hand everything
// to the core's board procedures, in pixels of the 992 x 576 board whatever the scale.
#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>

#include "board/view.h"
#include "board_scale.h"
#include "image_lists.h"
#include "state/game.h"

class QPainter;

namespace vaskorr::ui {

// Paints the view cells that meet `region` (pixels of the 992 x 576 board), then the rings and
// marks that reach into it, as the state stands.
void paintBoard(QPainter& painter, const GameState& s, const ImageLists& images,
                const QRect& region);

// Shades over the cells that meet `region`: the start squares open to the selected marine while
// the squads are placed, and, with `sightZone`, the cells the selected marine sees and those his
// weapon can hit.
void paintOverlay(QPainter& painter, const GameState& s, const QRect& region, bool sightZone);

// A frame around map cell `cell` when the view shows it: the keyboard's board cursor.
void paintCursor(QPainter& painter, const GameState& s, const QRect& region, Cell cell);

// The whole board picture at its own size, one pixel per pixel.
QImage renderBoard(const GameState& s, const ImageLists& images);

// The pixels of a screen cell within the board picture.
QRect cellRect(ScreenCell cell);

class BoardView : public QWidget {
    Q_OBJECT

  public:
    // Runs one handler of the window on the game: runHandler, plus whatever the window does
    // around its handlers (mirroring the panel, say).
    using HandlerRunner = std::function<void(const std::function<void(Game&)>&)>;
    // A click on map cell (x, y) that ended no drag, with the button (1 left, 2 right) and the
    // shift state (1 Shift, 2 Ctrl).
    using ClickHandler = std::function<void(Game&, int button, int shift, int x, int y)>;

    // Blip frames change this often; the frames shown depend only on the number of ticks.
    static constexpr int kBlipFrameMs = 300;

    BoardView(Game& game, const ImageLists& images, QWidget* parent = nullptr);

    // The black picture the board is drawn into (kBoardWidth x kBoardHeight), made elsewhere
    // ahead of time; without one the view makes its own when first painted.
    void adoptCanvas(QImage canvas);
    static QImage blankCanvas();

    // How the window runs handlers, and whether one is running now (no blip tick may run inside
    // a handler that waits, such as the Skarrid phase).
    void setHandlerRunner(HandlerRunner run, std::function<bool()> busy);
    void setClickHandler(ClickHandler onClick) { onClick_ = std::move(onClick); }

    // Repaints map cell (x, y) and whatever its ring covers, when the view shows it.
    void redrawCell(int x, int y);

    QTimer& animationTimer() { return animTimer_; }

    // The sight and fire zone of the selected marine, shaded over the board.
    void setSightZoneShown(bool shown);
    bool sightZoneShown() const { return sightZone_; }

    // The keyboard's board cursor, framed on the board; nullopt hides it.
    void setCursorCell(std::optional<Cell> cell);
    // kScaleFit, or a whole scale the board keeps while the widget is large enough.
    void setScale(int scale);
    int scale() const { return scale_; }
    // Where the board is drawn in the widget as it is now.
    BoardPlacement placement() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void run(const std::function<void(Game&)>& handler);
    QPoint boardPixel(const QMouseEvent* event) const;
    void handOffClick(Game& g, const BoardClick& click);
    void animTimerTick();

    Game& game_;
    const ImageLists& images_;
    QImage picture_;  // the board at one pixel per pixel, scaled to the screen when shown
    QTimer animTimer_;
    HandlerRunner runner_;
    std::function<bool()> busy_;
    ClickHandler onClick_;
    int depth_ = 0;  // handlers of this widget running now
    bool sightZone_ = false;
    std::optional<Cell> cursor_;
    int scale_ = kScaleFit;
};

}  // namespace vaskorr::ui

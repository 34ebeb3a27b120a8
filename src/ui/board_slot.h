// SPDX-License-Identifier: GPL-3.0-or-later
// Where the board view plugs into the main window: its widget, and the loading of the board art
// the window needs before it is shown.
#pragma once

#include <QString>
#include <QStringList>
#include <future>

#include "board_view.h"
#include "image_lists.h"

namespace vaskorr::ui {

// The board picture `map`: 31 x 18 cells of 32 x 32 pixels.
BoardView* createBoardView(Game& game, QWidget* parent);

// The board's bitmaps, read from `programFolder`/bmp on a thread of their own that starts at once,
// so that they are read while the window is being built. (Going away, it waits for the thread.)
class BoardArtReading {
  public:
    explicit BoardArtReading(const QString& programFolder);

    // Waits for the reading to end and gives the board what it read, and `board` its blank
    // picture; `damaged` names the bitmaps that are missing or unreadable, which plain squares
    // stand in for. False with `error` when not one can be read. Once only.
    bool install(BoardView& board, QString& error, QStringList& damaged);

  private:
    struct Result {
        ImageLists lists;
        QImage canvas;  // the board view's, made here too
        QString error;
        bool ok = false;
    };
    std::future<Result> result_;
};

// What the player is told of the bitmaps in `damaged`: which ones, and what stands in for them.
QString damagedArtText(const QStringList& damaged);

}  // namespace vaskorr::ui

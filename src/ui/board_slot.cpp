// SPDX-License-Identifier: GPL-3.0-or-later
#include "board_slot.h"

#include <utility>

namespace vaskorr::ui {

BoardView* createBoardView(Game& game, QWidget* parent) {
    // The view holds the shared lists from the start, and install later fills them in place.
    return new BoardView(game, ImageLists::shared(), parent);
}

BoardArtReading::BoardArtReading(const QString& programFolder)
    : result_(std::async(std::launch::async, [programFolder] {
          Result read;
          read.ok = read.lists.load(programFolder, read.error);
          read.canvas = BoardView::blankCanvas();
          return read;
      })) {}

bool BoardArtReading::install(BoardView& board, QString& error, QStringList& damaged) {
    // Blocks until the thread ends. A future yields its value only once, hence install is called
    // once.
    Result read = result_.get();
    if (!read.ok) {
        error = read.error;
        return false;
    }
    damaged = read.lists.damaged();
    // The view already refers to these shared lists, so after the move it draws with the new art.
    ImageLists::shared() = std::move(read.lists);
    board.adoptCanvas(std::move(read.canvas));
    return true;
}

QString damagedArtText(const QStringList& damaged) {
    // A whole folder of damaged files would make a box taller than the screen.
    constexpr qsizetype kNamed = 4;
    QString text =
        "Some of the board's pictures cannot be shown; plain squares with a cross "
        "stand in for them. Reinstalling the game brings them back.\n\n" +
        damaged.mid(0, kNamed).join('\n');
    // With 6 damaged files, four are named and the text ends "... and 2 more."
    if (damaged.size() > kNamed) text += QString("\n... and %1 more.").arg(damaged.size() - kNamed);
    return text;
}

}  // namespace vaskorr::ui

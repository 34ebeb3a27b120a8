// SPDX-License-Identifier: GPL-3.0-or-later
// Where the board view plugs into the main window: its widget, and the loading of the board art
// the window needs before it is shown.
#pragma once

#include <QString>

#include "board_view.h"

namespace vaskorr::ui {

// The board picture `map`: 31 x 18 cells of 32 x 32 pixels.
BoardView* createBoardView(Game& game, QWidget* parent);

// Loads the board's bitmaps from `programFolder`/bmp; false with `error` naming the file that
// is missing or unreadable.
bool loadBoardArt(const QString& programFolder, QString& error);

}  // namespace vaskorr::ui

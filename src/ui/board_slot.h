// SPDX-License-Identifier: GPL-3.0-or-later
// Where the board view plugs into the main window: its widget, and the loading of the board art
// the window needs before it is shown.
#pragma once

#include <QString>
#include <QStringList>

#include "board_view.h"

namespace vaskorr::ui {

// The board picture `map`: 31 x 18 cells of 32 x 32 pixels.
BoardView* createBoardView(Game& game, QWidget* parent);

// Loads the board's bitmaps from `programFolder`/bmp; `damaged` names those that are missing or
// unreadable, which plain squares stand in for. False with `error` when not one can be read.
bool loadBoardArt(const QString& programFolder, QString& error, QStringList& damaged);

// What the player is told of the bitmaps in `damaged`: which ones, and what stands in for them.
QString damagedArtText(const QStringList& damaged);

}  // namespace vaskorr::ui

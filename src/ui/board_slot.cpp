// SPDX-License-Identifier: GPL-3.0-or-later
#include "board_slot.h"

namespace vaskorr::ui {

BoardView* createBoardView(Game& game, QWidget* parent) {
    return new BoardView(game, ImageLists::shared(), parent);
}

bool loadBoardArt(const QString& programFolder, QString& error) {
    return ImageLists::shared().load(programFolder, error);
}

}  // namespace vaskorr::ui

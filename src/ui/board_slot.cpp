// SPDX-License-Identifier: GPL-3.0-or-later
#include "board_slot.h"

namespace vaskorr::ui {

BoardView* createBoardView(Game& game, QWidget* parent) {
    return new BoardView(game, ImageLists::shared(), parent);
}

bool loadBoardArt(const QString& programFolder, QString& error, QStringList& damaged) {
    ImageLists& lists = ImageLists::shared();
    if (!lists.load(programFolder, error)) return false;
    damaged = lists.damaged();
    return true;
}

QString damagedArtText(const QStringList& damaged) {
    // A whole folder of damaged files would make a box taller than the screen.
    constexpr qsizetype kNamed = 4;
    QString text =
        "Some of the board's pictures cannot be shown; plain squares with a cross "
        "stand in for them. Reinstalling the game brings them back.\n\n" +
        damaged.mid(0, kNamed).join('\n');
    if (damaged.size() > kNamed) text += QString("\n... and %1 more.").arg(damaged.size() - kNamed);
    return text;
}

}  // namespace vaskorr::ui

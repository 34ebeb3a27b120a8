// SPDX-License-Identifier: GPL-3.0-or-later
#include "cell_painter.h"

#include <QPainter>

#include "board/cell_picture.h"
#include "image_lists.h"

namespace vaskorr::editor {
namespace {

const QColor kSquad1(60, 200, 255);
const QColor kSquad2(255, 170, 40);
const QColor kBlip(40, 240, 40);

// The start square's number in a framed box of its squad's colour.
void paintStart(QPainter& painter, const QRect& r, const QColor& colour, const char* number) {
    painter.setPen(QPen(colour, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(r.adjusted(2, 2, -2, -2));
    QFont font = painter.font();
    font.setPixelSize(std::max(8, r.height() / 2));
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(r, Qt::AlignCenter, number);
}

// What the game's pictures leave out because the game shows it otherwise, or not at all.
void paintMarks(QPainter& painter, const MapGrid& grid, CellPos c, const QRect& r) {
    switch (grid.at(c.x, c.y, kLayerMarker)) {
        case kMarkerStartSquad1:
            paintStart(painter, r, kSquad1, "1");
            break;
        case kMarkerStartSquad2:
            paintStart(painter, r, kSquad2, "2");
            break;
        default:
            break;
    }
    if (grid.at(c.x, c.y, kLayerOccupant) == kOccupantBlip) {
        painter.setPen(QPen(kBlip, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(r.adjusted(4, 4, -4, -4));
    }
}

}  // namespace

void paintMapCell(QPainter& painter, const GameState& s, CellPos c, const QRect& r) {
    const ui::ImageLists& images = ui::ImageLists::shared();
    if (images.loaded())
        for (const ImageRef& ref : cellImages(s, c.x, c.y)) painter.drawImage(r, images.image(ref));
    paintMarks(painter, s.board.map, c, r);
}

}  // namespace vaskorr::editor

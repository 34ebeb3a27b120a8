// SPDX-License-Identifier: GPL-3.0-or-later
// The board's bitmaps, held in the eleven image lists by position and key. They are read once at
// start-up from the bmp folder beside the program; pixels of the key colour become transparent so
// that a picture can be laid over the ones below it.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "board/image_table.h"

namespace vaskorr::ui {

// Pure magenta marks the pixels of a bitmap that show what lies below.
inline constexpr QRgb kKeyColour = 0xFFFF00FF;

class ImageLists {
  public:
    // Reads every bitmap of the load table from `folder`/bmp. A bitmap that is missing or cannot
    // be read gets a plain placeholder, and damaged() names it: the game plays on with a square
    // where that picture belongs. Only when not one bitmap can be read is nothing kept: false,
    // with `error` saying so.
    bool load(const QString& folder, QString& error);
    bool loaded() const { return loaded_; }

    // What the last load could not read, one line per bitmap ("The bitmap bmp/mann.bmp is
    // missing (looked for ...)."); empty when every one was read.
    const QStringList& damaged() const { return damaged_; }

    // The picture at a 1-based position of its list; a null image for a position the list lacks.
    const QImage& image(ImageRef ref) const;

    // The lists the game loads at start-up, shared by the board and anything that draws cells.
    static ImageLists& shared();

  private:
    std::array<std::vector<QImage>, kImageListCount> lists_;
    QStringList damaged_;
    bool loaded_ = false;
};

// A bitmap with its key-colour pixels made transparent, ready for drawing.
QImage keyedImage(QImage bitmap);

// What stands in for a bitmap that cannot be read: a cell-sized grey frame with a cross,
// transparent elsewhere, so that the pictures below it still show.
QImage placeholderImage();

}  // namespace vaskorr::ui

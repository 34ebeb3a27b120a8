// SPDX-License-Identifier: GPL-3.0-or-later
// The board's bitmaps, held in the eleven image lists by position and key. They are read once at
// start-up from the bmp folder beside the program; pixels of the key colour become transparent so
// that a picture can be laid over the ones below it.
#pragma once

#include <QImage>
#include <QString>
#include <array>
#include <vector>

#include "board/image_table.h"

namespace vaskorr::ui {

// Pure magenta marks the pixels of a bitmap that show what lies below.
inline constexpr QRgb kKeyColour = 0xFFFF00FF;

class ImageLists {
  public:
    // Reads every bitmap of the load table from `folder`/bmp. On failure nothing is kept and
    // `error` names the file that is missing or cannot be read.
    bool load(const QString& folder, QString& error);
    bool loaded() const { return loaded_; }

    // The picture at a 1-based position of its list; a null image for a position the list lacks.
    const QImage& image(ImageRef ref) const;

    // The lists the game loads at start-up, shared by the board and anything that draws cells.
    static ImageLists& shared();

  private:
    std::array<std::vector<QImage>, kImageListCount> lists_;
    bool loaded_ = false;
};

// A bitmap with its key-colour pixels made transparent, ready for drawing.
QImage keyedImage(const QImage& bitmap);

}  // namespace vaskorr::ui

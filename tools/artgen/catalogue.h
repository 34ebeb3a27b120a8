// SPDX-License-Identifier: GPL-3.0-or-later
// The table of every bitmap the board loads: the image lists in load order, the files behind
// them with their sizes and drawings, and writing them all out.
#pragma once

#include <QImage>
#include <QString>
#include <functional>
#include <string>
#include <vector>

namespace vaskorr::art {

// One row of an image list: list name, 1-based position, key ("" when none) and file name.
struct ImageListEntry {
    std::string list;
    int position;
    std::string key;
    std::string file;
};

// One bitmap file: its size, whether it is laid over other pictures through the key colour
// (otherwise it is opaque), and how to draw it.
struct Bitmap {
    std::string file;
    int width;
    int height;
    bool keyed;
    std::function<QImage()> draw;
};

// All 151 image-list rows, in the order the game loads them.
const std::vector<ImageListEntry>& imageLists();

// The 150 distinct files behind them ("blank.bmp" serves two lists).
const std::vector<Bitmap>& bitmaps();

// Draws the named file ("mann.bmp"); a null image for a name not in the table.
QImage drawBitmap(const std::string& file);

// Writes the picture as an uncompressed 24-bit BMP. Returns false and sets `error` on failure.
bool writeBmp24(const QImage& image, const QString& path, QString* error);

// Draws every bitmap and writes it into `folder` (created when missing). Returns false and
// sets `error` at the first file that cannot be written.
bool writeAllBitmaps(const QString& folder, QString* error);

}  // namespace vaskorr::art

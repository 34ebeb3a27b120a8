// SPDX-License-Identifier: GPL-3.0-or-later
// The board's bitmaps are plain 24-bit Windows bitmaps, as the content pipeline writes them. They
// are decoded here straight from their bytes: the game reads about 150 of them before its first
// frame, and a general image reader costs more to set up per file than such a bitmap takes to
// decode. Any other kind of picture is left to Qt's readers.
#pragma once

#include <QByteArray>
#include <QImage>

namespace vaskorr::ui {

// The picture of a 24-bit uncompressed bitmap (bottom-up or top-down) in `bytes`, in
// Format_ARGB32_Premultiplied with every pixel opaque; a null image for anything else,
// truncated or inconsistent bitmaps included.
QImage decodePlainBitmap(const QByteArray& bytes);

}  // namespace vaskorr::ui

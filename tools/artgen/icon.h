// SPDX-License-Identifier: GPL-3.0-or-later
// The program's icon for the desktop's menus and the window frame: a deck scanner with blips,
// drawn from vectors at each size the icon theme asks for.
#pragma once

#include <QImage>
#include <QString>
#include <array>

namespace vaskorr::art {

// The square sizes, in pixels, of the hicolor theme's application icons.
inline constexpr std::array<int, 8> kIconSizes = {16, 22, 24, 32, 48, 64, 128, 256};

// The icon at `size` x `size` pixels, with a transparent margin.
QImage drawIcon(int size);

// Writes the icon at every size into `themeFolder`/NxN/apps/`name`.png (folders created when
// missing). Returns false and sets `error` at the first file that cannot be written.
bool writeIcons(const QString& themeFolder, const QString& name, QString* error);

}  // namespace vaskorr::art

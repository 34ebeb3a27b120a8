// SPDX-License-Identifier: GPL-3.0-or-later
// The ship's surfaces, seen from above: 26 floor styles, 26 wall styles and the void beyond the
// hull. Floors are dark deck; walls are raised, lighter masses so corridors read at a glance.
#pragma once

#include <QImage>

namespace vaskorr::art {

inline constexpr int kSurfaceStyles = 26;

// Floor style 0..25 (files 32floora .. 32floorz), opaque, tiling seamlessly with itself.
QImage floorTile(int style);

// Wall style 0..25 (files 32walla .. 32wallz), opaque.
QImage wallTile(int style);

// The void outside the ship and under off-map cells, opaque ("blank").
QImage voidTile();

}  // namespace vaskorr::art

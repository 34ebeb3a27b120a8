// SPDX-License-Identifier: GPL-3.0-or-later
// The board: 51 x 51 cells, eleven layers of 16-bit codes. The one place that turns a cell and a
// layer into a position in storage; a cell outside 0..50 reads as empty and ignores writes.
#pragma once

#include <array>

#include "state/types.h"

namespace vaskorr {

class MapGrid {
  public:
    // Position of (x, y, layer) in the flat order the map file uses: x fastest, then y, then layer.
    static constexpr int flatIndex(int x, int y, int layer) {
        return x + kGridSize * y + kLayerCells * layer;
    }
    static constexpr bool inRange(int x, int y, int layer) {
        return onGrid(x, y) && layer >= 0 && layer < kLayerCount;
    }

    i16 at(int x, int y, int layer) const {
        return inRange(x, y, layer) ? values_[flatIndex(x, y, layer)] : i16{0};
    }
    void set(int x, int y, int layer, int value) {
        if (inRange(x, y, layer)) values_[flatIndex(x, y, layer)] = wrap16(value);
    }
    void clear() { values_.fill(0); }

    // The whole grid in file order, for the loader and the map tools.
    std::array<i16, kGridValues>& raw() { return values_; }
    const std::array<i16, kGridValues>& raw() const { return values_; }

    bool operator==(const MapGrid&) const = default;

  private:
    std::array<i16, kGridValues> values_{};
};

}  // namespace vaskorr

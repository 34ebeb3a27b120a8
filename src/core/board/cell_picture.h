// SPDX-License-Identifier: GPL-3.0-or-later
// What one board cell shows: the pictures laid on it bottom first, then its ring and its small
// mark. One function of the game state, used by the full redraw, the single-cell redraw, the
// window and the driver alike, so that a cell always looks the same however it came to be drawn.
#pragma once

#include <array>
#include <optional>

#include "board/image_table.h"
#include "board/view.h"
#include "state/game_state.h"

namespace vaskorr {

// The pictures of a cell, bottom first: floor or wall, door, object, fire, carried object, unit.
class ImageStack {
  public:
    static constexpr int kCapacity = 8;

    void push(ImageRef image) {
        if (size_ < kCapacity) images_[static_cast<std::size_t>(size_++)] = image;
    }
    int size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const ImageRef& operator[](int k) const { return images_[static_cast<std::size_t>(k)]; }
    const ImageRef* begin() const { return images_.data(); }
    const ImageRef* end() const { return images_.data() + size_; }

  private:
    std::array<ImageRef, kCapacity> images_{};
    int size_ = 0;
};

// A mark drawn over the cell at an offset from the cell's top-left pixel (a ring reaches 8 pixels
// beyond the cell on every side it can).
struct PlacedImage {
    ImageRef image;
    int dx = 0;
    int dy = 0;
    bool operator==(const PlacedImage&) const = default;
};

struct CellPicture {
    ImageStack images;
    std::optional<PlacedImage> ring;   // from BigList, cut at the view's top and left edges
    std::optional<PlacedImage> small;  // from SmallList: overwatch or jammed, behind the marine
};

// The pictures of map cell (x, y) by the cell rules, in or out of view. A cell outside the used
// area shows the void; a cell that no rule draws has none.
ImageStack cellImages(const GameState& s, int x, int y);

// The ring and small mark of map cell (x, y) as the view placed at `view` shows them; none for a
// cell outside the view or the used area.
void cellMarkers(const GameState& s, const ViewWindow& view, int x, int y, CellPicture& into);

// Both together, for the view as the state places it.
CellPicture composeCell(const GameState& s, int x, int y);

}  // namespace vaskorr

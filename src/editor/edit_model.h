// SPDX-License-Identifier: GPL-3.0-or-later
// The map being edited and its history. Every change is one step that undo takes back and redo
// brings again, as many as were made; a step keeps only the values it changed. No widgets here:
// the editor's window and the tests drive the same model.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "state/map_file.h"

namespace vaskorr::editor {

// The header values of a map: what a step changes besides the grid.
struct MapHeader {
    i16 version = 2, campaign = 0, mission = 0, minX = 0, maxX = 0, minY = 0, maxY = 0;
    bool operator==(const MapHeader&) const = default;
};

MapHeader headerOf(const MapImage& map);
void setHeader(MapImage& map, const MapHeader& header);

class EditModel {
  public:
    explicit EditModel(MapImage map = {});

    const MapImage& map() const { return map_; }

    // Makes `next` the map, as one step named `label`. A `next` equal to the map is no step:
    // false, and the history is as it was. A new step drops whatever redo could have brought.
    bool commit(const MapImage& next, std::string label);

    bool canUndo() const { return done_ > 0; }
    bool canRedo() const { return done_ < steps_.size(); }
    // The name of the step undo (redo) would take back (bring again); empty when none.
    std::string undoLabel() const;
    std::string redoLabel() const;
    bool undo();
    bool redo();

    // Starts afresh on another map: no history, nothing to save.
    void reset(MapImage map);
    // Whether the map differs from the one last saved or opened (by the history's position).
    bool modified() const { return done_ != saved_; }
    void markSaved() { saved_ = done_; }

  private:
    struct ValueChange {
        int index;
        i16 before, after;
    };
    struct Step {
        std::string label;
        MapHeader before, after;
        std::vector<ValueChange> values;
    };
    void apply(const Step& step, bool forward);

    MapImage map_;
    std::vector<Step> steps_;
    std::size_t done_ = 0;  // steps_[0 .. done_) are applied
    // done_ when the map was last saved; kSavedPointLost once a new step replaced that point.
    static constexpr std::size_t kSavedPointLost = SIZE_MAX;
    std::size_t saved_ = 0;
};

}  // namespace vaskorr::editor

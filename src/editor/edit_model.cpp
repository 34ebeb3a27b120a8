// SPDX-License-Identifier: GPL-3.0-or-later
#include "edit_model.h"

#include <utility>

namespace vaskorr::editor {

MapHeader headerOf(const MapImage& map) {
    return {map.version, map.campaign, map.mission, map.minX, map.maxX, map.minY, map.maxY};
}

void setHeader(MapImage& map, const MapHeader& h) {
    map.version = h.version;
    map.campaign = h.campaign;
    map.mission = h.mission;
    map.minX = h.minX;
    map.maxX = h.maxX;
    map.minY = h.minY;
    map.maxY = h.maxY;
}

EditModel::EditModel(MapImage map) : map_(std::move(map)) {}

// The grid is compared value by value, and only differences are kept. For example, three changed
// cells make a step of three changes. No difference and an unchanged header give false.
bool EditModel::commit(const MapImage& next, std::string label) {
    Step step{std::move(label), headerOf(map_), headerOf(next), {}};
    const auto& before = map_.grid.raw();
    const auto& after = next.grid.raw();
    for (std::size_t k = 0; k < before.size(); ++k)
        if (before[k] != after[k])
            step.values.push_back({static_cast<int>(k), before[k], after[k]});
    if (step.values.empty() && step.before == step.after) return false;
    // Any steps past done_, which redo could have brought, are dropped.
    steps_.resize(done_);
    // If the saved point lay in the dropped tail it can never be reached again. For example, with
    // saved_ at 5 and done_ at 3, a commit leaves modified() true from then on.
    if (saved_ > done_) saved_ = kSavedPointLost;
    steps_.push_back(std::move(step));
    apply(steps_.back(), true);
    ++done_;
    return true;
}

std::string EditModel::undoLabel() const {
    return canUndo() ? steps_[done_ - 1].label : std::string();
}

std::string EditModel::redoLabel() const {
    return canRedo() ? steps_[done_].label : std::string();
}

bool EditModel::undo() {
    if (!canUndo()) return false;
    // Undo applies step done_-1 backwards and then stands before it. Redo applies step done_
    // forwards and then moves past it.
    apply(steps_[--done_], false);
    return true;
}

bool EditModel::redo() {
    if (!canRedo()) return false;
    apply(steps_[done_++], true);
    return true;
}

void EditModel::reset(MapImage map) {
    map_ = std::move(map);
    steps_.clear();
    // The saved point is zero, so the new map counts as unmodified until its first commit.
    done_ = saved_ = 0;
}

void EditModel::apply(const Step& step, bool forward) {
    auto& raw = map_.grid.raw();
    // The grid and header values are written at their indices, with before values going backwards
    // and after values going forwards.
    for (const ValueChange& v : step.values)
        raw[static_cast<std::size_t>(v.index)] = forward ? v.after : v.before;
    setHeader(map_, forward ? step.after : step.before);
}

}  // namespace vaskorr::editor

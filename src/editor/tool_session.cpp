// SPDX-License-Identifier: GPL-3.0-or-later
#include "tool_session.h"

namespace vaskorr::editor {
namespace {

// A dragged tool's result on a copy of `map`.
MapImage shaped(const MapImage& map, Tool tool, const CellRect& r, const Paint& paint) {
    // Only Rectangle, Room and Area change the copy. Room lays floor '.' and wall '#' in the
    // paint's styles, so the chosen kind plays no part.
    MapImage next = map;
    if (tool == Tool::Rectangle) fillRect(next, r, paint);
    if (tool == Tool::Room)
        buildRoom(next, r, paintOf('.', paint.floorStyle, paint.wallStyle),
                  paintOf('#', paint.floorStyle, paint.wallStyle));
    if (tool == Tool::Area) setArea(next, r);
    return next;
}

}  // namespace

// The result is "" only for a value outside the enum.
const char* toolName(Tool tool) {
    switch (tool) {
        case Tool::Brush:
            return "Brush";
        case Tool::Rectangle:
            return "Rectangle";
        case Tool::Room:
            return "Room";
        case Tool::Fill:
            return "Fill";
        case Tool::Select:
            return "Select";
        case Tool::Paste:
            return "Paste";
        case Tool::Area:
            return "Used Area";
    }
    return "";
}

void ToolSession::setTool(Tool tool) {
    // Cancelling first keeps a preview made with the old tool from being committed.
    cancel();
    tool_ = tool;
}

void ToolSession::hover(CellPos c) {
    // The preview is rebuilt from the model on each hover, so no earlier position stays. It sets
    // no anchor or last cell, so a release does not commit it.
    if (tool_ != Tool::Paste || clip_.empty()) return;
    preview_ = model_.map();
    pasteClip(*preview_, clip_, c);
}

void ToolSession::press(CellPos c) {
    // Any hover preview is dropped before the new gesture starts.
    cancel();
    switch (tool_) {
        // Fill and Paste commit at once and leave no gesture, so their release returns early.
        case Tool::Fill: {
            MapImage next = model_.map();
            floodFill(next, c, paint_);
            commit(next, "Fill");
            return;
        }
        case Tool::Paste: {
            if (clip_.empty()) return;
            MapImage next = model_.map();
            pasteClip(next, clip_, c);
            commit(next, "Paste");
            return;
        }
        // last_ marks where the stroke goes on from.
        case Tool::Brush:
            preview_ = model_.map();
            paintCell(*preview_, c, paint_);
            last_ = c;
            return;
        // Rectangle, Room, Select and Area anchor at the pressed cell and start with a rectangle
        // of one cell.
        default:
            anchor_ = c;
            reshape(c);
            return;
    }
}

void ToolSession::drag(CellPos c) {
    if (tool_ == Tool::Brush && preview_ && last_) {
        // strokeCells covers the cells between the last point and this one, so a fast drag leaves
        // no gaps.
        for (CellPos p : strokeCells(*last_, c)) paintCell(*preview_, p, paint_);
        last_ = c;
    } else if (anchor_) {
        reshape(c);
    }
}

void ToolSession::release(CellPos c) {
    if (!inGesture()) return;
    // Dragging to the release cell first makes sure that cell is included.
    drag(c);
    // Select only records the rectangle; with no preview, nothing is committed.
    if (tool_ == Tool::Select && anchor_) selection_ = CellRect::spanning(*anchor_, c);
    if (preview_) {
        MapImage next = std::move(*preview_);
        commit(next, toolName(tool_));
    }
    cancel();
}

void ToolSession::cancel() {
    preview_.reset();
    anchor_.reset();
    last_.reset();
}

std::optional<CellRect> ToolSession::band() const {
    // A Brush stroke has last_ but no anchor_, so the band falls back to the selection.
    if (anchor_ && last_) return CellRect::spanning(*anchor_, *last_);
    return selection_;
}

bool ToolSession::copy() {
    if (!selection_) return false;
    clip_ = copyArea(model_.map(), *selection_);
    return true;
}

bool ToolSession::clearSelection() {
    if (!selection_) return false;
    MapImage next = model_.map();
    // Painting with ' ' makes the cells void.
    fillRect(next, *selection_, paintOf(' '));
    commit(next, "Clear");
    return true;
}

void ToolSession::reshape(CellPos c) {
    last_ = c;
    // Select builds no preview; the band shows what is being dragged.
    if (tool_ == Tool::Select) return;
    // The preview is rebuilt from the model each time, so shrinking the drag takes back cells it
    // had covered.
    preview_ = shaped(model_.map(), tool_, CellRect::spanning(*anchor_, c), paint_);
}

void ToolSession::commit(const MapImage& map, const char* label) {
    // The preview is dropped first, so shown() reads the model's new map.
    preview_.reset();
    model_.commit(map, label);
}

}  // namespace vaskorr::editor

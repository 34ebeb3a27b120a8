// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's tools at work: a press, drags and a release on board cells become one step of the
// edit model. While a gesture lasts, the map it would make is shown instead of the model's; the
// step is committed on release (a fill or a paste on the press itself). The selection and the
// copied area live here too. No widgets: the board widget and the tests drive it alike.
#pragma once

#include <optional>

#include "edit_model.h"
#include "edit_tools.h"

namespace vaskorr::editor {

enum class Tool {
    Brush,      // paints every cell the pointer passes
    Rectangle,  // fills the dragged rectangle
    Room,       // walls around the dragged rectangle, floor inside
    Fill,       // floods the region of like cells under the pointer
    Select,     // marks an area for copying
    Paste,      // lays the copied area with its top-left cell under the pointer
    Area,       // makes the dragged rectangle the used area
};

class ToolSession {
  public:
    explicit ToolSession(EditModel& model) : model_(model) {}

    void setTool(Tool tool);
    Tool tool() const { return tool_; }
    void setPaint(const Paint& paint) { paint_ = paint; }
    const Paint& paint() const { return paint_; }

    // The pointer over a cell with no button down: Paste shows where the copied area would lie.
    void hover(CellPos c);
    void press(CellPos c);
    void drag(CellPos c);
    void release(CellPos c);
    // Drops a gesture under way (the pointer left, or Escape): nothing is committed.
    void cancel();
    bool inGesture() const { return last_.has_value() || anchor_.has_value(); }

    // The map to show: the gesture's result while one lasts, else the model's map.
    const MapImage& shown() const { return preview_ ? *preview_ : model_.map(); }
    // The rectangle being dragged, or the selection when no drag is under way.
    std::optional<CellRect> band() const;

    std::optional<CellRect> selection() const { return selection_; }
    void select(const CellRect& r) { selection_ = r; }
    // Copies the selected area; false when nothing is selected.
    bool copy();
    // Makes the selected area void, as one step; false when nothing is selected.
    bool clearSelection();
    const Clip& clip() const { return clip_; }

  private:
    void reshape(CellPos c);
    void commit(const MapImage& map, const char* label);

    EditModel& model_;
    Tool tool_ = Tool::Brush;
    Paint paint_ = paintOf('.');
    std::optional<MapImage> preview_;
    std::optional<CellPos> anchor_, last_;
    std::optional<CellRect> selection_;
    Clip clip_;
};

// The name of a tool as menus and the undo history show it.
const char* toolName(Tool tool);

}  // namespace vaskorr::editor

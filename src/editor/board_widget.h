// SPDX-License-Identifier: GPL-3.0-or-later
// The board being edited, drawn with the game's own cell pictures, with what the pictures do not
// show laid over them: start squares, placed blips, the used area, the dragged or selected area
// and the cell a checker's finding is about. Presses, drags and releases go to the tool session;
// the widget itself only reads the map.
#pragma once

#include <QWidget>
#include <memory>
#include <optional>

#include "tool_session.h"

namespace vaskorr {
struct GameState;
}

namespace vaskorr::editor {

class BoardWidget : public QWidget {
    Q_OBJECT

  public:
    BoardWidget(ToolSession& tools, QWidget* parent = nullptr);
    ~BoardWidget() override;

    // Pixels a cell takes on screen (the pictures are 32).
    int cellPixels() const { return cellPixels_; }
    void setCellPixels(int pixels);
    // The cell under a point of the widget, clamped to the grid.
    CellPos cellAt(QPoint point) const;
    QRect cellRect(CellPos c) const;

    // The cell a finding is about, framed until another is marked; nullopt clears it.
    void markCell(std::optional<CellPos> c);
    std::optional<CellPos> markedCell() const { return marked_; }

    QSize sizeHint() const override;

  signals:
    // A gesture changed the map (or the selection).
    void edited();
    // The pointer is over a cell.
    void hovered(vaskorr::editor::CellPos c);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    void paintCell(QPainter& painter, CellPos c);
    void paintFrames(QPainter& painter);

    ToolSession& tools_;
    std::unique_ptr<GameState> drawn_;
    int cellPixels_ = 24;
    std::optional<CellPos> marked_;
};

}  // namespace vaskorr::editor

// SPDX-License-Identifier: GPL-3.0-or-later
// The scanner beside the board: the whole map at a glance, drawn as the game's scanner draws it,
// with a box where the board is scrolled to. A click there brings that part of the board into
// view.
#pragma once

#include <QWidget>
#include <memory>

#include "edit_tools.h"

namespace vaskorr {
struct GameState;
}

namespace vaskorr::editor {

class ScannerPane : public QWidget {
    Q_OBJECT

  public:
    explicit ScannerPane(QWidget* parent = nullptr);
    ~ScannerPane() override;

    // Shows the map with the view box centred on `centre`.
    void setMap(const MapImage& map, CellPos centre);

  signals:
    void cellClicked(vaskorr::editor::CellPos c);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    std::unique_ptr<GameState> drawn_;
};

}  // namespace vaskorr::editor

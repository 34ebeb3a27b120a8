// SPDX-License-Identifier: GPL-3.0-or-later
// pictScanner: the scanner on the main window. A mouse release on it is handed on in scanner
// units, for the game's scanner click (board/scanner.h).
#pragma once

#include <QWidget>

#include "board/scanner.h"

namespace vaskorr::ui {

class ScannerWidget : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kSize = kScannerUnits;  // scanner units = pixels

    ScannerWidget(const GameState& state, QWidget* parent = nullptr);

  signals:
    // Button 1 left, 2 right; (x, y) in scanner units.
    void released(int button, int x, int y);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    const GameState& state_;
};

}  // namespace vaskorr::ui

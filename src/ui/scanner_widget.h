// pictScanner: the scanner on the main window. A left click asks to centre the view on the
// cell under the pointer; a right click asks to move the scanner to its other place.
#pragma once

#include <QWidget>

namespace vaskorr {
struct GameState;
}

namespace vaskorr::ui {

class ScannerWidget : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kSize = 160;  // scanner units = pixels

    ScannerWidget(const GameState& state, QWidget* parent = nullptr);

  signals:
    void centreRequested(int cellX, int cellY);
    void moveRequested();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    const GameState& state_;
};

}  // namespace vaskorr::ui

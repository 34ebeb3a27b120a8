#include "board_slot.h"

#include <QPainter>

namespace vaskorr::ui {
namespace {

// Stands in for the board until its view is ready: the right size, dark, with a note.
class BoardPlaceholder : public QWidget {
  public:
    explicit BoardPlaceholder(QWidget* parent) : QWidget(parent) {
        setObjectName("map");
        setFixedSize(kBoardColumns * kCellPixels, kBoardRows * kCellPixels);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(8, 8, 12));
        painter.setPen(QColor(60, 60, 70));
        for (int x = 0; x <= width(); x += kCellPixels) painter.drawLine(x, 0, x, height());
        for (int y = 0; y <= height(); y += kCellPixels) painter.drawLine(0, y, width(), y);
    }
};

}  // namespace

QWidget* createBoardView(Game&, QWidget* parent) {
    return new BoardPlaceholder(parent);
}

bool loadBoardArt(const QString&, QString&) {
    return true;
}

}  // namespace vaskorr::ui

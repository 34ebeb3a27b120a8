// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of a desktop program's start-up: a Qt window that paints one frame and quits. The
// start-up benchmark times the game against it.
#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace {

class FirstFrameWindow : public QWidget {
  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), Qt::black);
        if (!painted_) QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        painted_ = true;
    }

  private:
    bool painted_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    FirstFrameWindow window;
    window.resize(1280, 800);
    window.show();
    return QApplication::exec();
}

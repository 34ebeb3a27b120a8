// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of a desktop program's start-up: a Qt window that paints one frame and quits. The
// start-up benchmark times the game against it. With --text the frame also holds one line of
// text, which costs what any window with words pays first: the desktop's font configuration, a
// font opened and a line laid out.
#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstring>

namespace {

class FirstFrameWindow : public QWidget {
  public:
    explicit FirstFrameWindow(bool withText) : withText_(withText) {}

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
        if (withText_) {
            painter.setPen(Qt::white);
            painter.drawText(20, 40, QStringLiteral("End Turn"));
        }
        if (!painted_) QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        painted_ = true;
    }

  private:
    bool withText_;
    bool painted_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    const bool withText = argc > 1 && std::strcmp(argv[1], "--text") == 0;
    QApplication app(argc, argv);
    FirstFrameWindow window(withText);
    window.resize(1280, 800);
    window.show();
    return QApplication::exec();
}

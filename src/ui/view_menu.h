// SPDX-License-Identifier: GPL-3.0-or-later
// The View menu: the board's scale (Fit, or one of the whole scales the screen has room for) and
// Full Screen (F11). The scale chosen is kept in the settings.
#pragma once

#include <QObject>

class QAction;
class QActionGroup;
class QMainWindow;
class QMenu;

namespace vaskorr::ui {

class BoardView;

class ViewMenu : public QObject {
    Q_OBJECT
  public:
    // Gives `board` the scale last chosen.
    ViewMenu(QMainWindow& window, BoardView& board);

    QMenu* menu() const { return menu_; }

    // Lists the whole scales anew for the screen the window is on now (the menu does it each
    // time it opens), the one in use among them.
    void listScales();

    // What the Scale items do: the board takes the scale and, unless the window is maximised or
    // full screen, the window takes the size that shows the board at it.
    void chooseScale(int scale);

    // What Full Screen (F11) does: the window fills its screen, or goes back to what it was.
    void setFullScreen(bool on);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void addScaleItem(int scale);

    QMainWindow& window_;
    BoardView& board_;
    QMenu* menu_ = nullptr;
    QMenu* scaleMenu_ = nullptr;
    QActionGroup* scales_ = nullptr;
    QAction* fullScreen_ = nullptr;
    bool maximisedBeforeFullScreen_ = false;
};

}  // namespace vaskorr::ui

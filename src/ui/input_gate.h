// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the player's input away from the game while a handler is waiting inside itself: during
// a pause nothing meant for the main window gets through (it is dropped, never replayed later);
// during a target pick only clicks on the board and the keys of the board cursor do. Paints and timers go on as usual.
#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace vaskorr::ui {

class InputGate : public QObject {
  public:
    enum class Mode { Open, Closed, BoardClicksOnly };

    InputGate(QWidget* window, QWidget* board);

    Mode mode() const { return mode_; }
    bool waiting() const { return mode_ != Mode::Open; }

    // Sets a mode for the life of the scope and puts the previous one back.
    class Scope {
      public:
        Scope(InputGate& gate, Mode mode) : gate_(gate), previous_(gate.mode_) {
            gate_.mode_ = mode;
        }
        ~Scope() { gate_.mode_ = previous_; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

      private:
        InputGate& gate_;
        Mode previous_;
    };

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool letThrough(QObject* watched, QEvent* event) const;

    QPointer<QWidget> window_;
    QPointer<QWidget> board_;
    Mode mode_ = Mode::Open;
};

// True for events that carry the player's input (mouse, keys, wheel, touch, shortcuts).
bool isUserInput(const QEvent* event);

// True for the keys that step the board cursor and click under it (Tab, Shift+Tab, Enter, Space).
bool isBoardCursorKey(const QEvent* event);

}  // namespace vaskorr::ui

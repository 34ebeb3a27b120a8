// SPDX-License-Identifier: GPL-3.0-or-later
// VaskorrMessage: the green message panel. Messages are typed a character every 5 ms with the
// indicator light on, and the six lines scroll up and are recycled at the bottom.
#pragma once

#include <QTimer>
#include <QWidget>
#include <string>

#include "message_lines.h"

namespace vaskorr::ui {

class MessagePanel : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kTypingMs = 5;

    explicit MessagePanel(QWidget* parent = nullptr);

    // Types one line after the ones already waiting.
    void display(const std::string& text);
    // Scrolls every line out of view.
    void clear();
    // Finishes all typing at once (a screenshot, a test).
    void finishTyping();

    const MessageLines& lines() const { return lines_; }
    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void onTick();
    void keepUp();

    MessageLines lines_;
    QTimer pace_;
};

}  // namespace vaskorr::ui

// SPDX-License-Identifier: GPL-3.0-or-later
// The message panel's six printed lines and their typing, without any drawing: lines scroll up
// and are recycled at the bottom, and queued messages are typed one character a tick, each
// message waiting until the one before it is finished.
#pragma once

#include <array>
#include <deque>
#include <string>

namespace vaskorr::ui {

struct MessageLine {
    int top = 0;       // in panel units; 0 is the top of the visible band
    std::string text;  // what is printed so far, or to be printed
    int printed = 0;   // characters of `text` already on the line
};

class MessageLines {
  public:
    static constexpr int kLineCount = 6;
    static constexpr int kSpacing = 15;       // each message moves the older lines up this far
    static constexpr int kRecycleTop = 81;    // where a recycled line comes back
    static constexpr int kLeftAbove = -5;     // a line whose top is above this has left the band
    static constexpr int kBandHeight = 96;    // units of the visible band
    static constexpr int kScrollPerTick = 5;  // units a tick moves while a message scrolls in

    MessageLines();

    // Queues a message; it is typed once every message before it is done.
    void display(const std::string& text);

    // Eight blank messages: every line scrolls out of view.
    void clear();

    // One tick of the typing pace: a few units of scroll, or one character.
    void tick();

    // Finishes every queued message at once.
    void flush();

    // Messages waiting behind the one being typed.
    int waiting() const { return static_cast<int>(queue_.size()); }

    // Finishes the message being typed (or the next waiting one) at once.
    void finishCurrent();

    bool busy() const { return phase_ != Phase::Idle || !queue_.empty(); }

    // The indicator light: on while a visible character is being typed.
    bool lightOn() const;

    // The character being typed now shows bright; -1 when none.
    int brightLine() const { return phase_ == Phase::Typing ? current_ : -1; }

    const std::array<MessageLine, kLineCount>& lines() const { return lines_; }
    int currentLine() const { return current_; }

    // The printed texts from the top of the band down, without blank lines.
    std::deque<std::string> visibleTexts() const;

  private:
    enum class Phase { Idle, Scrolling, Typing };
    void startNext();
    void finishLine();
    void scrollUp(int steps);
    void recycle();

    std::array<MessageLine, kLineCount> lines_;
    int current_ = 0;
    std::deque<std::string> queue_;
    std::string typing_;  // the message being typed
    Phase phase_ = Phase::Idle;
    int scrollLeft_ = 0;
};

}  // namespace vaskorr::ui

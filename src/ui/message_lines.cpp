// SPDX-License-Identifier: GPL-3.0-or-later
#include "message_lines.h"

#include <algorithm>
#include <map>

namespace vaskorr::ui {

MessageLines::MessageLines() {
    // Stacked so that the first message recycles line 0 to the bottom of the band.
    for (int k = 0; k < kLineCount; ++k) lines_[static_cast<std::size_t>(k)].top = 6 + kSpacing * k;
}

void MessageLines::display(const std::string& text) {
    // A message queued while another scrolls or types waits; only an idle panel starts it at once.
    queue_.push_back(text);
    if (phase_ == Phase::Idle) startNext();
}

void MessageLines::clear() {
    for (int k = 0; k < 8; ++k) display(" ");
}

void MessageLines::startNext() {
    if (queue_.empty()) {
        phase_ = Phase::Idle;
        return;
    }
    typing_ = queue_.front();
    queue_.pop_front();
    phase_ = Phase::Scrolling;
    scrollLeft_ = kSpacing;
}

void MessageLines::tick() {
    switch (phase_) {
        case Phase::Idle:
            return;
        case Phase::Scrolling: {
            // With 5 units a tick and 15 to go, each message scrolls in over three ticks.
            int steps = std::min(kScrollPerTick, scrollLeft_);
            scrollUp(steps);
            scrollLeft_ -= steps;
            if (scrollLeft_ > 0) return;
            recycle();
            MessageLine& line = lines_[static_cast<std::size_t>(current_)];
            line.text = typing_;
            line.printed = 0;
            phase_ = Phase::Typing;
            // An empty message ends here without any typing tick, and the next queued one starts.
            if (typing_.empty()) finishLine();
            return;
        }
        case Phase::Typing: {
            // The last character stays bright for one tick before it is over-printed.
            MessageLine& line = lines_[static_cast<std::size_t>(current_)];
            // For "ab", ticks print 1, then 2, then finish the line: three typing ticks in all.
            if (line.printed < static_cast<int>(line.text.size()))
                ++line.printed;
            else
                finishLine();
            return;
        }
    }
}

void MessageLines::finishLine() {
    phase_ = Phase::Idle;
    startNext();
}

void MessageLines::flush() {
    while (busy()) tick();
}

void MessageLines::finishCurrent() {
    if (phase_ == Phase::Idle) startNext();
    if (phase_ == Phase::Idle) return;
    while (phase_ == Phase::Scrolling) tick();
    while (phase_ == Phase::Typing) tick();
}

bool MessageLines::lightOn() const {
    if (phase_ != Phase::Typing) return false;
    const MessageLine& line = lines_[static_cast<std::size_t>(current_)];
    // printed-1 is the last character typed, so the light stays off while spaces are typed.
    return line.printed > 0 && line.text[static_cast<std::size_t>(line.printed - 1)] != ' ';
}

void MessageLines::scrollUp(int steps) {
    for (MessageLine& line : lines_) line.top -= steps;
}

// Any line whose top has passed -5 returns empty at 81. If several have, current_ ends at the
// highest index.
void MessageLines::recycle() {
    for (int k = 0; k < kLineCount; ++k) {
        MessageLine& line = lines_[static_cast<std::size_t>(k)];
        if (line.top >= kLeftAbove) continue;
        line = MessageLine{kRecycleTop, {}, 0};
        current_ = k;
    }
}

std::deque<std::string> MessageLines::visibleTexts() const {
    // The map orders the texts by top, from the top of the band down.
    std::map<int, std::string> byTop;
    for (const MessageLine& line : lines_) {
        // Only the printed part counts. Lines outside tops 0 to 95, or showing only spaces, are
        // left out.
        std::string shown = line.text.substr(0, static_cast<std::size_t>(line.printed));
        if (line.top >= 0 && line.top < kBandHeight &&
            shown.find_first_not_of(' ') != std::string::npos)
            byTop[line.top] = shown;
    }
    std::deque<std::string> texts;
    for (auto& [top, text] : byTop) texts.push_back(text);
    return texts;
}

}  // namespace vaskorr::ui

// SPDX-License-Identifier: GPL-3.0-or-later
// A platform with no window: it records what the game shows and plays, takes no time for pauses,
// and answers questions from a queue. The headless driver and the tests run the game on it.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "state/platform.h"

namespace vaskorr::cli {

struct RecordedBox {
    std::string title, text;
    std::optional<bool> answer;  // nullopt for an information box
};

class RecordingPlatform : public Platform {
  public:
    // `programFolder` is where pages are looked up ("<folder>/maps/11.html").
    explicit RecordingPlatform(std::string programFolder = ".");

    void playSound(std::string_view cue, SoundMode mode) override;
    void sleepMs(int) override {}
    void showMessage(std::string_view text) override;
    void infoBox(std::string_view title, std::string_view text) override;
    bool askYesNo(std::string_view title, std::string_view text) override;
    bool pumpEvents() override;
    void redrawBoard() override { ++boardRedraws; }
    void redrawCell(int, int) override { ++cellRedraws; }
    void redrawScanner() override { ++scannerRedraws; }
    void setCursor(CursorKind kind) override { cursor = kind; }
    void setCaption(std::string_view text) override { caption = text; }
    bool showBriefing(std::string_view page) override;
    void showReport(const ReportText& shown) override;
    std::optional<std::string> chooseMapFile(const OpenMapRequest& request) override;
    void gameEvent(const GameEvent& event) override { events.push_back(event); }
    void quit() override { quitRequested = true; }

    // Input the script supplies ahead of time.
    std::deque<bool> answers;             // yes/no answers
    std::deque<std::string> chosenFiles;  // paths the open dialog returns; empty = cancel
    // Runs the next script line while the game waits; false at the end of the script.
    std::function<bool()> onPump;
    std::function<void(const std::string&)> note;  // remarks for the driver's error stream

    // What the game showed since the last take (the driver's dump drains these).
    std::vector<std::string> messages;
    std::vector<std::string> sounds;
    std::vector<RecordedBox> boxes;
    std::vector<GameEvent> events;

    // What the window would show now.
    std::string caption;
    std::optional<std::string> briefing;
    std::optional<ReportText> report;
    CursorKind cursor = CursorKind::Normal;
    bool quitRequested = false;
    int boardRedraws = 0, cellRedraws = 0, scannerRedraws = 0;

  private:
    std::string programFolder_;
};

}  // namespace vaskorr::cli

// SPDX-License-Identifier: GPL-3.0-or-later
// Everything the game asks of the outside world, in one interface. The desktop window implements
// it with Qt; the headless driver and the tests implement it by recording what was asked.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "state/events.h"

namespace vaskorr {

// How a sound cue plays: asynchronous cues return at once and cut off the one playing;
// synchronous cues return when the sound has finished.
enum class SoundMode { Sync = 0, Async = 1 };

enum class CursorKind { Normal, Busy, Targeting };

// The texts of the after-action report, as the report window shows them.
struct ReportText {
    int result = 0;  // MissionResult
    std::string title, blurb, shots, accuracy, kills, losses;
};

// Settings of the open-map dialog.
struct OpenMapRequest {
    std::string initialFolder;  // relative to the program's folder
    std::string defaultExtension;
    std::string filter;
    std::string initialFileName;
};

class Platform {
  public:
    virtual ~Platform() = default;

    // Sound: `cue` is the cue's literal under the program's folder, e.g. "\sound\marstep.wav".
    // A missing or unplayable file is ignored.
    virtual void playSound(std::string_view cue, SoundMode mode) = 0;

    // Pauses the game for `ms` milliseconds without taking input meant for the board.
    virtual void sleepMs(int ms) = 0;

    // Message panel: types one line and scrolls the older ones up.
    virtual void showMessage(std::string_view text) = 0;

    // Modal boxes. The question returns true for yes.
    virtual void infoBox(std::string_view title, std::string_view text) = 0;
    virtual bool askYesNo(std::string_view title, std::string_view text) = 0;

    // Handles pending input from inside a running handler (the overkill pick waits on it).
    // Returns false when no input can come any more (the window is closing, the script ended).
    virtual bool pumpEvents() = 0;

    // Redraw notices: the whole board view (and control panel), one cell, the scanner.
    virtual void redrawBoard() = 0;
    virtual void redrawCell(int x, int y) = 0;
    virtual void redrawScanner() = 0;

    // Window furniture.
    virtual void setCursor(CursorKind kind) = 0;
    virtual void setCaption(std::string_view caption) = 0;

    // Shows a page of the briefing window; `page` is relative to the program's folder
    // ("maps/11.html", "ctrlhelp.html"). Returns false, showing nothing, when the page is missing.
    virtual bool showBriefing(std::string_view page) = 0;

    // Shows the after-action report modally.
    virtual void showReport(const ReportText& report) = 0;

    // Asks for a map file; nullopt when the player cancels.
    virtual std::optional<std::string> chooseMapFile(const OpenMapRequest& request) = 0;

    // What just happened, for the event log: every consequence the player should see.
    virtual void gameEvent(const GameEvent& event) = 0;

    // Ends the program once the current handler returns.
    virtual void quit() = 0;
};

}  // namespace vaskorr

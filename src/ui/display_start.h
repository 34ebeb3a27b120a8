// SPDX-License-Identifier: GPL-3.0-or-later
// Reaching the display before the window opens. Qt ends a program whose display cannot be
// reached (no X server at DISPLAY, a platform that cannot start) with an abort and a core dump;
// the game says so in one plain sentence instead and ends with status 1.
#pragma once

#include <string>

namespace vaskorr::ui {

// What the player is told when no window can open; `why` (may be empty) says what was tried.
std::string noDisplayText(const std::string& why);

// While one lives (around the application's construction), the notes of Qt's platform plugins
// are held back, and a display that cannot be reached ends the program with noDisplayText on
// standard error and status 1. Other messages pass as ever.
class DisplayStartGuard {
  public:
    DisplayStartGuard();
    ~DisplayStartGuard();
    DisplayStartGuard(const DisplayStartGuard&) = delete;
    DisplayStartGuard& operator=(const DisplayStartGuard&) = delete;
};

}  // namespace vaskorr::ui

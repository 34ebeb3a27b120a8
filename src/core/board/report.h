// SPDX-License-Identifier: GPL-3.0-or-later
// Statistics of a mission and the after-action report that ends it.
#pragma once

#include <string>

#include "state/game.h"

namespace vaskorr {

inline constexpr const char* kTitleCompleted = "Mission Completed";
inline constexpr const char* kTitleDraw = "Result is a Draw";
inline constexpr const char* kTitleFailed = "Mission Failed";
inline constexpr const char* kTitleUnknownResult =
    "After Action Report";  // the window's own caption

// Zeroes shots, hits, losses, kills, turns and the objective counter when the mission begins.
void resetStatistics(GameState& s);

// `part` of `whole` as a percentage with two decimals and a "%": "66.67%". A whole of 0 reads
// "0.00%".
std::string percentText(int part, int whole);

// Every text of the report for `result` (MissionResult) on the current state.
ReportText composeReport(const GameState& s, int result);

// Shows the report for `result` once, through the platform, and ends the program.
[[noreturn]] void endMission(Game& g, int result);

}  // namespace vaskorr

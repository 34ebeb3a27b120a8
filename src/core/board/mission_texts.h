// SPDX-License-Identifier: GPL-3.0-or-later
// The missions' words: the marines' names and the debriefing paragraphs of the after-action
// report. They are written in data/text/ and compiled into the game, so the core reads no files.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "board/mission_lookup.h"

namespace vaskorr {

inline constexpr const char* kSergeantTitle = "SGT. ";

// Names by mission (slot order) and debriefings by mission and result (MissionResult: 0 failed,
// 1 draw, 2 completed; empty when the mission has none). `errors` lists every fault found in the
// sources; the game uses what it could read.
struct MissionTexts {
    std::array<std::vector<std::string>, kMissionCount> names;
    std::array<std::array<std::string, 3>, kMissionCount> debriefings;
    std::vector<std::string> errors;
};

// Parses the two sources. Besides their form it checks that every mission has a squad of 5, 7 or
// 10 names with a sergeant in front, a success and a failure paragraph, and a draw paragraph
// exactly where a draw can happen (TORVAK 2, TORVAK 3, VALDREN 1).
MissionTexts parseMissionTexts(std::string_view names, std::string_view debriefings);

// The texts built into the game, parsed on first use.
const MissionTexts& missionTexts();

// The marine names of a mission in slot order; empty outside the eighteen missions.
std::span<const std::string> marineNames(int campaign, int mission);

// The debriefing paragraph of a mission and result; empty when there is none.
const std::string& debriefing(int campaign, int mission, int result);

}  // namespace vaskorr

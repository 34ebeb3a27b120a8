// SPDX-License-Identifier: GPL-3.0-or-later
// The eighteen shipped missions as the mission chooser lists them: campaign, number, title,
// objective and a one-line blurb, read from the head lines of the briefing texts compiled in.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "board/mission_lookup.h"

namespace vaskorr {

struct MissionInfo {
    int campaign = 0;          // 1 KESH, 2 TORVAK, 3 VALDREN
    int number = 0;            // 1..6 within the campaign
    std::string campaignName;  // "KESH"
    std::string title;         // "The South Chamber"
    std::string objective;     // "FLAME SOUTH ROOM"
    std::string blurb;         // "Burn out the brood chamber in the south."
};

// The shipped missions in campaign order (a mission's place is its missionIndex), one for each of
// the eighteen; a mission whose head lines are missing keeps empty texts.
std::vector<MissionInfo> missionCatalogue();

// The campaign's name ("KESH"), or an empty text outside 1..3.
std::string campaignName(int campaign);

// The code of its map file: "11" for KESH 1 (maps/11.map).
std::string missionCode(int campaign, int number);
// The same for the mission at `index` in the catalogue.
std::string missionCodeAt(int index);

// The mission that follows the one at `index` (a campaign's sixth leads to the next campaign's
// first), or nothing after the last.
std::optional<int> nextMission(int index);

}  // namespace vaskorr

// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/mission_lookup.h"

namespace vaskorr {

// Campaign-major order: campaign 2, mission 3 gives 1 * 6 + 3 - 1 = 8.
int missionIndex(int campaign, int mission) {
    if (campaign < 1 || campaign > kCampaignCount || mission < 1 || mission > kMissionsPerCampaign)
        return -1;
    return (campaign - 1) * kMissionsPerCampaign + mission - 1;
}

const MissionEntry* findMission(int campaign, int mission) {
    int k = missionIndex(campaign, mission);
    // Out-of-range pairs give nullptr rather than indexing past the table.
    return k < 0 ? nullptr : &allMissions()[static_cast<std::size_t>(k)];
}

MissionRules missionRules(const GameState& s) {
    if (const MissionEntry* entry = findMission(s.mission.campaign, s.mission.number))
        return entry->rules;
    // A map numbered outside the table still follows the exchange rule by its numbers.
    MissionRules common;
    // A default MissionRules with only the exchange flag set by the numbers: campaign 1 or a sixth
    // mission gives true, e.g. campaign 4 mission 6.
    common.exchangeAcrossAreas =
        s.mission.campaign == 1 || s.mission.number == kMissionsPerCampaign;
    return common;
}

std::string procedurePrefix(const MissionEntry& entry) {
    std::string prefix = entry.name;
    // Spaces become underscores: "KESH 1" gives "KESH_1".
    for (char& c : prefix)
        if (c == ' ') c = '_';
    return prefix;
}

// Missions without an entry or without the callback do nothing here.
void runEndOfMarinePhaseCheck(Game& g) {
    const MissionEntry* entry = findMission(g.s.mission.campaign, g.s.mission.number);
    if (entry && entry->endOfMarinePhase) entry->endOfMarinePhase(g);
}

void runEndOfSkarridPhaseCheck(Game& g) {
    const MissionEntry* entry = findMission(g.s.mission.campaign, g.s.mission.number);
    if (entry && entry->endOfSkarridPhase) entry->endOfSkarridPhase(g);
}

void runLastMarineCheck(Game& g) {
    const MissionEntry* entry = findMission(g.s.mission.campaign, g.s.mission.number);
    // Needs both the mission's checkWhenAllDead flag and an end-of-marine-phase check; otherwise
    // nothing runs.
    if (entry && entry->checkWhenAllDead && entry->endOfMarinePhase) entry->endOfMarinePhase(g);
}

}  // namespace vaskorr

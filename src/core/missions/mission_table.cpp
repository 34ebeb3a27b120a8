#include "missions/mission_table.h"

#include <array>

#include "missions/mission_checks.h"
#include "missions/mission_needs.h"
#include "missions/mission_setups.h"

namespace vaskorr {
namespace {

// The flag says whether the loss of the last marine still runs the end-of-marine-phase check
// (every mission that has one, except VALDREN 6).
constexpr std::array<MissionEntry, kMissionCount> kMissions = {{
    {"KESH 1", "KESH_1_Setup", KESH_1_Setup, KESH_1_EndofMarinePhase, KESH_1_EndofSkarridPhase,
     true},
    {"KESH 2", "KESH_2_Setup", KESH_2_Setup, KESH_2_EndofMarinePhase, KESH_2_EndofSkarridPhase,
     true},
    {"KESH 3", "KESH_3_Setup", KESH_3_Setup, KESH_3_EndofMarinePhase, KESH_3_EndofSkarridPhase,
     true},
    {"KESH 4", "KESH_4_Setup", KESH_4_Setup, KESH_4_EndofMarinePhase, KESH_4_EndofSkarridPhase,
     true},
    {"KESH 5", "KESH_5_Setup", KESH_5_Setup, KESH_5_EndofMarinePhase, nullptr, true},
    {"KESH 6", "KESH_6_Setup", KESH_6_Setup, nullptr, KESH_6_EndofSkarridPhase, true},
    {"TORVAK 1", "TORVAK_1_Setup", TORVAK_1_Setup, TORVAK_1_EndofMarinePhase, nullptr, true},
    {"TORVAK 2", "TORVAK_2_Setup", TORVAK_2_Setup, TORVAK_2_EndofMarinePhase,
     TORVAK_2_EndofSkarridPhase, true},
    {"TORVAK 3", "TORVAK_3_Setup", TORVAK_3_Setup, TORVAK_3_EndofMarinePhase, nullptr, true},
    {"TORVAK 4", "TORVAK_4_Setup", TORVAK_4_Setup, TORVAK_4_EndofMarinePhase, nullptr, true},
    {"TORVAK 5", "TORVAK_5_Setup", TORVAK_5_Setup, TORVAK_5_EndofMarinePhase, nullptr, true},
    {"TORVAK 6", "TORVAK_6_Setup", TORVAK_6_Setup, TORVAK_6_EndofMarinePhase,
     TORVAK_6_EndofSkarridPhase, true},
    {"VALDREN 1", "VALDREN_1_Setup", VALDREN_1_Setup, VALDREN_1_EndofMarinePhase, nullptr, true},
    {"VALDREN 2", "VALDREN_2_Setup", VALDREN_2_Setup, nullptr, VALDREN_2_EndofSkarridPhase, true},
    {"VALDREN 3", "VALDREN_3_SETUP", VALDREN_3_SETUP, VALDREN_3_EndofMarinePhase, nullptr, true},
    {"VALDREN 4", "VALDREN_4_Setup", VALDREN_4_Setup, VALDREN_4_EndofMarinePhase, nullptr, true},
    {"VALDREN 5", "VALDREN_5_Setup", VALDREN_5_Setup, VALDREN_5_EndofMarinePhase, nullptr, true},
    {"VALDREN 6", "VALDREN_6_Setup", VALDREN_6_Setup, VALDREN_6_EndofMarinePhase, nullptr, false},
}};

const MissionEntry* loadedMission(const Game& g) {
    return findMission(g.s.Campaign, g.s.Mission);
}

}  // namespace

int missionIndex(int campaign, int mission) {
    if (campaign < 1 || campaign > kCampaignCount || mission < 1 || mission > kMissionsPerCampaign)
        return -1;
    return (campaign - 1) * kMissionsPerCampaign + mission - 1;
}

const MissionEntry* findMission(int campaign, int mission) {
    int k = missionIndex(campaign, mission);
    return k < 0 ? nullptr : &kMissions[static_cast<std::size_t>(k)];
}

std::span<const MissionEntry> allMissions() {
    return kMissions;
}

std::string procedurePrefix(const MissionEntry& entry) {
    std::string prefix = entry.name;
    for (char& c : prefix)
        if (c == ' ') c = '_';
    return prefix;
}

void runMissionSetup(Game& g) {
    const MissionEntry* entry = loadedMission(g);
    if (!entry) return;
    // Judged on the map as drawn: the setups use up start squares.
    reportMissingFeatures(g);
    if (entry->setup) entry->setup(g);
}

void runEndOfMarinePhaseCheck(Game& g) {
    const MissionEntry* entry = loadedMission(g);
    if (entry && entry->endOfMarinePhase) entry->endOfMarinePhase(g);
}

void runEndOfSkarridPhaseCheck(Game& g) {
    const MissionEntry* entry = loadedMission(g);
    if (entry && entry->endOfSkarridPhase) entry->endOfSkarridPhase(g);
}

void runLastMarineCheck(Game& g) {
    const MissionEntry* entry = loadedMission(g);
    if (entry && entry->checkWhenAllDead && entry->endOfMarinePhase) entry->endOfMarinePhase(g);
}

}  // namespace vaskorr

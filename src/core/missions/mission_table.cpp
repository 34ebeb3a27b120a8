#include "missions/mission_table.h"

#include <array>

namespace vaskorr {
namespace {

// Setups and checks are filled in mission by mission.
constexpr std::array<MissionEntry, kCampaignCount * kMissionsPerCampaign> kMissions = {{
    {"KESH 1", nullptr, nullptr, nullptr},    {"KESH 2", nullptr, nullptr, nullptr},
    {"KESH 3", nullptr, nullptr, nullptr},    {"KESH 4", nullptr, nullptr, nullptr},
    {"KESH 5", nullptr, nullptr, nullptr},    {"KESH 6", nullptr, nullptr, nullptr},
    {"TORVAK 1", nullptr, nullptr, nullptr},  {"TORVAK 2", nullptr, nullptr, nullptr},
    {"TORVAK 3", nullptr, nullptr, nullptr},  {"TORVAK 4", nullptr, nullptr, nullptr},
    {"TORVAK 5", nullptr, nullptr, nullptr},  {"TORVAK 6", nullptr, nullptr, nullptr},
    {"VALDREN 1", nullptr, nullptr, nullptr}, {"VALDREN 2", nullptr, nullptr, nullptr},
    {"VALDREN 3", nullptr, nullptr, nullptr}, {"VALDREN 4", nullptr, nullptr, nullptr},
    {"VALDREN 5", nullptr, nullptr, nullptr}, {"VALDREN 6", nullptr, nullptr, nullptr},
}};

}  // namespace

const MissionEntry* findMission(int campaign, int mission) {
    if (campaign < 1 || campaign > kCampaignCount || mission < 1 || mission > kMissionsPerCampaign)
        return nullptr;
    return &kMissions[static_cast<std::size_t>((campaign - 1) * kMissionsPerCampaign + mission - 1)];
}

void runMissionSetup(Game& g) {
    const MissionEntry* entry = findMission(g.s.Campaign, g.s.Mission);
    if (!entry || !entry->setup) return;
    entry->setup(g);
}

}  // namespace vaskorr

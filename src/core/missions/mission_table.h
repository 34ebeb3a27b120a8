// The eighteen missions by campaign and number: each one's setup and its two end-of-phase checks.
// Adding a check to a mission is one entry in the table.
#pragma once

#include <span>
#include <string>

#include "state/game.h"

namespace vaskorr {

inline constexpr int kCampaignCount = 3;  // 1 KESH, 2 TORVAK, 3 VALDREN
inline constexpr int kMissionsPerCampaign = 6;
inline constexpr int kMissionCount = kCampaignCount * kMissionsPerCampaign;

using MissionProc = void (*)(Game&);

struct MissionEntry {
    const char* name;               // "KESH 1"
    const char* setupName;          // "setUpKesh1" (one mission spells it "setUpValdren3")
    MissionProc setup;              // deploys the squads and sets the mission variables
    MissionProc endOfMarinePhase;   // check after the marines' phase, or nullptr
    MissionProc endOfSkarridPhase;  // check after the Skarrid phase, or nullptr
    bool checkWhenAllDead;          // the loss of the last marine runs endOfMarinePhase first
};

// Position of a mission in campaign and mission order (0..17); -1 outside 1..3 x 1..6.
int missionIndex(int campaign, int mission);

// The mission of a campaign and number; nullptr for any pair outside 1..3 x 1..6.
const MissionEntry* findMission(int campaign, int mission);

// All eighteen, in campaign and mission order.
std::span<const MissionEntry> allMissions();

// The common start of the mission's procedure names: "KESH_1", "VALDREN_3".
std::string procedurePrefix(const MissionEntry& entry);

// Runs the setup of the loaded map's mission, if it has one, after telling the player what the map
// lacks for it. The map was installed on a fresh state, so every mission variable a setup leaves
// alone is 0.
void runMissionSetup(Game& g);

// Run the loaded mission's checks, when it has them. The last-marine variant runs the
// end-of-marine-phase check only for the missions whose rules look at it when the squads are gone.
void runEndOfMarinePhaseCheck(Game& g);
void runEndOfSkarridPhaseCheck(Game& g);
void runLastMarineCheck(Game& g);

}  // namespace vaskorr

// The eighteen missions by campaign and number: each one's setup and its two end-of-phase checks.
#pragma once

#include "state/game.h"

namespace vaskorr {

inline constexpr int kCampaignCount = 3;          // 1 KESH, 2 TORVAK, 3 VALDREN
inline constexpr int kMissionsPerCampaign = 6;

using MissionProc = void (*)(Game&);

struct MissionEntry {
    const char* name;                // "KESH 1"
    MissionProc setup;               // deploys the squads and sets the mission variables
    MissionProc endOfMarinePhase;    // check after the marines' phase, or nullptr
    MissionProc endOfSkarridPhase;   // check after the Skarrid phase, or nullptr
};

// The mission of a campaign and number; nullptr for any pair outside 1..3 x 1..6.
const MissionEntry* findMission(int campaign, int mission);

// Runs the setup of the loaded map's mission, if it has one. The map was installed on a fresh
// state, so every mission variable a setup leaves alone is 0.
void runMissionSetup(Game& g);

}  // namespace vaskorr

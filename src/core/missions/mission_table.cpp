/*
 * Holds the eighteen missions in one constant table, in campaign-major order, and routes each game
 * event to the entry of the mission loaded in the state. Each entry pairs a display name and a
 * setup name with a setup procedure, an end-of-marine-phase check, an end-of-Skarrid-phase check,
 * a last-marine flag and a MissionRules block; either check may be null. Every run function looks
 * the mission up afresh from the state's campaign and number, so on a map numbered outside the
 * table each of them does nothing. For such a map, missionRules falls back to a rule taken from
 * the numbers alone. runMissionSetup reports what the map lacks before any setup changes the map.
 */
#include "missions/mission_table.h"

#include <array>

#include "missions/mission_checks.h"
#include "missions/mission_needs.h"
#include "missions/mission_setups.h"

namespace vaskorr {
namespace {

// The flag says whether the loss of the last marine still runs the end-of-marine-phase check
// (every mission that has one, except VALDREN 6). In campaign 1 and in the sixth missions the
// squads may trade cells across deployment areas during placement.
constexpr std::array<MissionEntry, kMissionCount> kMissions = {{
    {"KESH 1",
     "KESH_1_Setup",
     setUpKesh1,
     kesh1AfterMarinePhase,
     kesh1AfterSkarridPhase,
     true,
     {.shutEntries = {3, 4}, .exchangeAcrossAreas = true}},
    {"KESH 2",
     "KESH_2_Setup",
     setUpKesh2,
     kesh2AfterMarinePhase,
     kesh2AfterSkarridPhase,
     true,
     {.exchangeAcrossAreas = true}},
    {"KESH 3",
     "KESH_3_Setup",
     setUpKesh3,
     kesh3AfterMarinePhase,
     kesh3AfterSkarridPhase,
     true,
     {.objectAction = ObjectMission::Kesh3, .exchangeAcrossAreas = true}},
    {"KESH 4",
     "KESH_4_Setup",
     setUpKesh4,
     kesh4AfterMarinePhase,
     kesh4AfterSkarridPhase,
     true,
     {.shutEntries = {3, 7}, .exchangeAcrossAreas = true}},
    {"KESH 5",
     "KESH_5_Setup",
     setUpKesh5,
     kesh5AfterMarinePhase,
     nullptr,
     true,
     {.exchangeAcrossAreas = true, .exitsCountTowardsWin = true}},
    // The last stand of the toxins: the squad deploys anywhere and has no spare fuel.
    {"KESH 6",
     "KESH_6_Setup",
     setUpKesh6,
     nullptr,
     kesh6AfterSkarridPhase,
     true,
     {.placeAnywhere = true,
      .exchangeAcrossAreas = true,
      .objectLossFails = true,
      .flamerReloads = false}},
    {"TORVAK 1",
     "TORVAK_1_Setup",
     setUpTorvak1,
     torvak1AfterMarinePhase,
     nullptr,
     true,
     {.objectAction = ObjectMission::Torvak1}},
    {"TORVAK 2",
     "TORVAK_2_Setup",
     setUpTorvak2,
     torvak2AfterMarinePhase,
     torvak2AfterSkarridPhase,
     true,
     {.exitsCountTowardsWin = true}},
    {"TORVAK 3",
     "TORVAK_3_Setup",
     setUpTorvak3,
     torvak3AfterMarinePhase,
     nullptr,
     true,
     {.exitsCountTowardsWin = true}},
    {"TORVAK 4",
     "TORVAK_4_Setup",
     setUpTorvak4,
     torvak4AfterMarinePhase,
     nullptr,
     true,
     {.objectAction = ObjectMission::Torvak4}},
    {"TORVAK 5",
     "TORVAK_5_Setup",
     setUpTorvak5,
     torvak5AfterMarinePhase,
     nullptr,
     true,
     {.shotObjects = ShotObjects::DampingControls}},
    {"TORVAK 6",
     "TORVAK_6_Setup",
     setUpTorvak6,
     torvak6AfterMarinePhase,
     torvak6AfterSkarridPhase,
     true,
     {.exchangeAcrossAreas = true, .exitsCountTowardsWin = true, .secondWaveFromTurn = 3}},
    {"VALDREN 1",
     "VALDREN_1_Setup",
     setUpValdren1,
     valdren1AfterMarinePhase,
     nullptr,
     true,
     {.bulkheadsCountTowardsWin = true}},
    {"VALDREN 2",
     "VALDREN_2_Setup",
     setUpValdren2,
     nullptr,
     valdren2AfterSkarridPhase,
     true,
     {}},
    {"VALDREN 3",
     "VALDREN_3_SETUP",
     setUpValdren3,
     valdren3AfterMarinePhase,
     nullptr,
     true,
     {.objectAction = ObjectMission::Valdren3, .entriesClearBeforeFirstTurn = true}},
    {"VALDREN 4",
     "VALDREN_4_Setup",
     setUpValdren4,
     valdren4AfterMarinePhase,
     nullptr,
     true,
     {.objectAction = ObjectMission::Valdren4}},
    {"VALDREN 5",
     "VALDREN_5_Setup",
     setUpValdren5,
     valdren5AfterMarinePhase,
     nullptr,
     true,
     {.shotObjects = ShotObjects::PodQuarters}},
    {"VALDREN 6",
     "VALDREN_6_Setup",
     setUpValdren6,
     valdren6AfterMarinePhase,
     nullptr,
     false,
     {.objectAction = ObjectMission::Valdren6,
      .exchangeAcrossAreas = true,
      .toxinsHoldInCloseCombat = true}},
}};

// Looked up on each call from the state's campaign and number; null when that pair lies outside
// 1..3 x 1..6.
const MissionEntry* loadedMission(const GameState& s) {
    return findMission(s.mission.campaign, s.mission.number);
}

}  // namespace

// Campaign-major position: campaign 2, mission 3 gives (2-1)*6 + 3 - 1 = 8, and campaign 3,
// mission 6 gives 17, the last slot.
int missionIndex(int campaign, int mission) {
    if (campaign < 1 || campaign > kCampaignCount || mission < 1 || mission > kMissionsPerCampaign)
        return -1;
    return (campaign - 1) * kMissionsPerCampaign + mission - 1;
}

const MissionEntry* findMission(int campaign, int mission) {
    int k = missionIndex(campaign, mission);
    // Only missionIndex checks the bounds; a negative index stands for a pair out of range, so the
    // array access stays within the table.
    return k < 0 ? nullptr : &kMissions[static_cast<std::size_t>(k)];
}

// A known mission returns its rules from the table; any other gets default MissionRules with only
// the exchange flag set.
MissionRules missionRules(const GameState& s) {
    if (const MissionEntry* entry = loadedMission(s)) return entry->rules;
    // A map numbered outside the table still follows the exchange rule by its numbers.
    MissionRules common;
    // Campaign 1 with any number, or mission 6 of any campaign, may exchange across areas,
    // matching what the table gives KESH 1 to 6 and the three sixth missions.
    common.exchangeAcrossAreas = s.mission.campaign == 1 || s.mission.number == kMissionsPerCampaign;
    return common;
}

// The span views the static table, so it stays valid for the whole run.
std::span<const MissionEntry> allMissions() {
    return kMissions;
}

// Each space becomes an underscore and every other character is kept: "VALDREN 3" gives
// "VALDREN_3".
std::string procedurePrefix(const MissionEntry& entry) {
    std::string prefix = entry.name;
    for (char& c : prefix)
        if (c == ' ') c = '_';
    return prefix;
}

void runMissionSetup(Game& g) {
    const MissionEntry* entry = loadedMission(g.s);
    // A map outside the table gets neither the report nor a setup.
    if (!entry) return;
    // Judged on the map as drawn: the setups use up start squares.
    reportMissingFeatures(g);
    if (entry->setup) entry->setup(g);
}

void runEndOfMarinePhaseCheck(Game& g) {
    const MissionEntry* entry = loadedMission(g.s);
    // A null check, such as KESH 6's end-of-marine-phase check, makes this a no-op.
    if (entry && entry->endOfMarinePhase) entry->endOfMarinePhase(g);
}

void runEndOfSkarridPhaseCheck(Game& g) {
    const MissionEntry* entry = loadedMission(g.s);
    // Several missions, KESH 5 and TORVAK 1 among them, have no Skarrid-phase check and pass
    // through here unchanged.
    if (entry && entry->endOfSkarridPhase) entry->endOfSkarridPhase(g);
}

void runLastMarineCheck(Game& g) {
    const MissionEntry* entry = loadedMission(g.s);
    // Both the flag and a check are needed. VALDREN 6 has a check but its flag is false, and KESH
    // 6 and VALDREN 2 have the flag but no check, so nothing runs for those three.
    if (entry && entry->checkWhenAllDead && entry->endOfMarinePhase) entry->endOfMarinePhase(g);
}

}  // namespace vaskorr

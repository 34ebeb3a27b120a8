// SPDX-License-Identifier: GPL-3.0-or-later
// The shape of the mission table: what one mission is made of. Besides its setup and its two
// end-of-phase checks, a mission changes a few of the common rules; each such change is a field of
// its entry, so that the marine and Skarrid rules ask the table instead of naming missions.
#pragma once

#include <array>
#include <string>

#include "state/game.h"

namespace vaskorr {

inline constexpr int kCampaignCount = 3;  // 1 KESH, 2 TORVAK, 3 VALDREN
inline constexpr int kMissionsPerCampaign = 6;
inline constexpr int kMissionCount = kCampaignCount * kMissionsPerCampaign;

// The object a mission's marines handle through the panel's object button.
enum class ObjectMission {
    None,
    Kesh3,     // the data unit
    Torvak1,   // the cargo bay doors
    Torvak4,   // the archive
    Valdren3,  // the download
    Valdren4,  // the control computer
    Valdren6,  // the toxins and the air pumps
};

// The mission objects a kinter hit counts against, and that the target scan offers.
enum class ShotObjects {
    None,
    DampingControls,  // TORVAK 5: two hits destroy them
    PodQuarters,      // VALDREN 5: each quarter has its own hit counter
};

// One line of a mission's objective: fixed text, optionally followed by a counter of the game.
struct ObjectiveLine {
    const char* text = nullptr;
    i16 MissionProgress::*counter = nullptr;
};

// One measure of how far the objective has come, as the status beside the board shows it:
// "Kills 12/30"; without a target just the count ("Entry points open 3").
struct ProgressMeasure {
    const char* label = nullptr;
    i16 MissionProgress::*counter = nullptr;
    int target = 0;  // 0: none
};

// How a mission departs from the common rules. The defaults are the common rules.
struct MissionRules {
    // The objective as the status message shows it, up to three lines; unused lines have no text.
    std::array<ObjectiveLine, 3> objective{};
    // How the objective stands, for the status beside the board (the design's objective lines
    // above stay as the message panel shows them).
    std::array<ProgressMeasure, 2> progress{};
    // The mission is held for this many turns: the status counts them; 0: no limit.
    int turnLimit = 0;
    // A further line of status the counters cannot tell (flamer fuel against the squares still
    // to burn), or nullptr.
    std::string (*progressNote)(const GameState& s) = nullptr;
    ObjectMission objectAction = ObjectMission::None;
    // Entry numbers (1..n, as bringInBlips draws them) that never take a reinforcement; 0: none.
    std::array<int, 2> shutEntries{};
    // Before the first turn a new blip waits only when the cell before its own entry is taken:
    // the way in behind it is not searched (the squad starts at the doors).
    bool entriesClearBeforeFirstTurn = false;
    // During placement a marine may be moved anywhere, not only within its deployment area.
    bool placeAnywhere = false;
    // During placement two marines may trade cells across deployment areas.
    bool exchangeAcrossAreas = false;
    // A marine carrying the toxins fights close combat on a fixed score, and his win leaves the
    // fight undecided.
    bool toxinsHoldInCloseCombat = false;
    ShotObjects shotObjects = ShotObjects::None;
    // Every bulkhead closed counts towards the win.
    bool bulkheadsCountTowardsWin = false;
    // Every marine who leaves through an exit counts towards the win, and the objective is shown.
    bool exitsCountTowardsWin = false;
    // Losing the mission object fails the mission at once.
    bool objectLossFails = false;
    // Heavy flamers are issued with a reload.
    bool flamerReloads = true;
    // From this turn count on, the second wave arrives after the usual blips; 0: no second wave.
    int secondWaveFromTurn = 0;
    // The setup deploys the squad itself, with no placement stage: the mission opens at once.
    bool opensWithoutPlacement = false;
    // The mission opens with a Skarrid phase rather than the marines'.
    bool opensWithSkarridPhase = false;
    // Blips on their way in before the first turn; 0: none.
    int blipsBeforeFirstTurn = 0;
    // The mission can end in a draw, so its debriefing has a paragraph for one.
    bool canEndInDraw = false;
};

using MissionProc = void (*)(Game&);

struct MissionEntry {
    const char* name;               // "KESH 1"
    const char* setupName;          // the driver's "KESH_1_Setup" (one spells it "VALDREN_3_SETUP")
    MissionProc setup;              // deploys the squads and sets the mission variables
    MissionProc endOfMarinePhase;   // check after the marines' phase, or nullptr
    MissionProc endOfSkarridPhase;  // check after the Skarrid phase, or nullptr
    bool checkWhenAllDead;          // the loss of the last marine runs endOfMarinePhase first
    MissionRules rules{};
};

}  // namespace vaskorr

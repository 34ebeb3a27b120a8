// SPDX-License-Identifier: GPL-3.0-or-later
// The eighteen missions by campaign and number: each one's setup, its two end-of-phase checks and
// the common rules it changes. Adding a check or a rule to a mission is one entry in the table.
// Every rule reads the table through these lookups; the entries are defined with the missions'
// own procedures (missions/mission_table.cpp).
#pragma once

#include <span>
#include <string>

#include "state/game.h"
#include "state/mission_rules.h"

namespace vaskorr {

// Position of a mission in campaign and mission order (0..17); -1 outside 1..3 x 1..6.
int missionIndex(int campaign, int mission);

// The mission of a campaign and number; nullptr for any pair outside 1..3 x 1..6.
const MissionEntry* findMission(int campaign, int mission);

// The rules of the loaded map's mission, by the state's campaign and mission. A pair outside the
// table has the common rules, except that placement exchanges cross deployment areas in campaign 1
// and in a sixth mission, as in the table.
MissionRules missionRules(const GameState& s);

// All eighteen, in campaign and mission order.
std::span<const MissionEntry> allMissions();

// The common start of the mission's procedure names: "KESH_1", "VALDREN_3".
std::string procedurePrefix(const MissionEntry& entry);

// Run the loaded mission's checks, when it has them. The last-marine variant runs the
// end-of-marine-phase check only for the missions whose rules look at it when the squads are gone.
void runEndOfMarinePhaseCheck(Game& g);
void runEndOfSkarridPhaseCheck(Game& g);
void runLastMarineCheck(Game& g);

}  // namespace vaskorr

// SPDX-License-Identifier: GPL-3.0-or-later
// Campaign 2, TORVAK: the setups of its six missions.
#include "board/mission_framework.h"
#include "missions/mission_setups.h"
#include "missions/setup_template.h"

namespace vaskorr {
namespace {

using enum ScanOrder;

// Each TORVAK setup is a constant SetupPlan handed to runCommonSetup. The plans differ only in
// squads, scan order, facing, roster, blip values and hooks. kOneBlipATurn gives one blip a turn
// with overFear 1. Its other values are zero, and stopBlipsTurn is unset, so that value stays as
// it was.
constexpr MissionVariables kOneBlipATurn = {.blipsPerTurn = 1, .overFear = 1};

// One squad, scanned rows down with columns right to left, faces east. ownVariables shuts the
// cargo doors that torvak1AfterMarinePhase waits for.
constexpr SetupPlan kTorvak1 = {
    .vars = kOneBlipATurn,
    .squads = {firstSquad(RowsDownColumnsLeft, kEast)},
    .arm = armMarine,
    .ownVariables = [](Game& g) { g.s.progress.cargoDoorsOpen = false; },
};

constexpr SetupPlan kTorvak2 = {
    .vars = kOneBlipATurn,
    .squads = {firstSquad(RowsDownColumnsRight, kNorth), secondSquad(RowsDownColumnsRight, kNorth)},
    .squadCount = 2,
    .roster = kRosterTwoSquads,
    .arm = armMarine,
};

// TORVAK 3: a squad of four under the sergeant and a squad of three around the flamer.
void armTorvak3(Game& g, int slot) {
    MarineRecord& m = g.s.board.marines[static_cast<std::size_t>(slot)];
    // Slot 0 gets the sergeant's kit and slot 4, the second squad's first slot, the flamer. Slots
    // 1..3, 5 and 6 get trooper kit.
    issueKit(m, slot == 0 ? Kit::Sergeant : slot == 4 ? Kit::Flamer : Kit::Trooper);
}

constexpr SetupPlan kTorvak3 = {
    .vars = {.blipsPerTurn = 2, .stopBlipsTurn = 8, .overFear = 1, .oneBlipPerEntry = 1},
    .squads = {SquadPlan{kMarkerStartSquad1, 0, 3, RowsUpColumnsRight, kSouth},
               SquadPlan{kMarkerStartSquad2, 4, 6, RowsUpColumnsRight, kSouth}},
    .squadCount = 2,
    .roster = kRosterSeven,
    .arm = armTorvak3,
};

constexpr SetupPlan kTorvak4 = {
    .vars = kOneBlipATurn,
    .squads = {firstSquad(RowsUpColumnsRight, kSouth), secondSquad(RowsUpColumnsRight, kSouth)},
    .squadCount = 2,
    .roster = kRosterTwoSquads,
    .arm = armMarine,
};

constexpr SetupPlan kTorvak5 = {
    .vars = {.blipsPerTurn = 2, .overFear = 1, .oneBlipPerEntry = 1},
    .squads = {firstSquad(RowsDownColumnsRight, kNorth), secondSquad(RowsDownColumnsRight, kNorth)},
    .squadCount = 2,
    .roster = kRosterTwoSquads,
    .arm = armMarine,
    .ownVariables =
        [](Game& g) {
            // The tally of hits on the controls starts at 0 and the bulkheads at 3.
            // torvak5AfterMarinePhase sets blipsPerTurn to the remaining count once fewer than 2
            // remain.
            g.s.progress.winCount = 0;
            g.s.progress.remainingBulkheads = 3;
        },
};

// TORVAK 6: seven marines in one squad, the flamer in slot 3; nobody is singled out as a target.
void armTorvak6(Game& g, int slot) {
    MarineRecord& m = g.s.board.marines[static_cast<std::size_t>(slot)];
    issueKit(m, slot == 0 ? Kit::Sergeant : slot == 3 ? Kit::Flamer : Kit::Trooper);
}

constexpr SetupPlan kTorvak6 = {
    .vars = kOneBlipATurn,
    .squads = {SquadPlan{kMarkerStartSquad1, 0, 6, RowsDownColumnsRight, kWest}},
    .roster = kRosterSeven,
    .arm = armTorvak6,
};

}  // namespace

void setUpTorvak1(Game& g) {
    runCommonSetup(g, kTorvak1);
}
void setUpTorvak2(Game& g) {
    runCommonSetup(g, kTorvak2);
}
void setUpTorvak3(Game& g) {
    runCommonSetup(g, kTorvak3);
}
void setUpTorvak4(Game& g) {
    runCommonSetup(g, kTorvak4);
}
void setUpTorvak5(Game& g) {
    runCommonSetup(g, kTorvak5);
}
void setUpTorvak6(Game& g) {
    runCommonSetup(g, kTorvak6);
}

}  // namespace vaskorr

// SPDX-License-Identifier: GPL-3.0-or-later
// Campaign 3, VALDREN: the setups of its six missions. Every squad carries the standard weapons.
#include "board/mission_framework.h"
#include "missions/mission_setups.h"
#include "missions/setup_template.h"

namespace vaskorr {
namespace {

using enum ScanOrder;

// Both squads scanned the same way and facing the same way.
constexpr SetupPlan twoSquads(MissionVariables vars, ScanOrder order, i16 facing) {
    return {.vars = vars,
            .squads = {firstSquad(order, facing), secondSquad(order, facing)},
            .squadCount = 2,
            .roster = kRosterTwoSquads,
            .arm = armMarine};
}

constexpr SetupPlan kValdren1 = twoSquads({.blipsPerTurn = 2, .overFear = 1, .oneBlipPerEntry = 1},
                                          RowsDownColumnsRight, kWest);

constexpr SetupPlan kValdren2 =
    twoSquads({.blipsPerTurn2 = 1, .changeBlipsTurn = 5, .stopBlipsTurn = 11, .overFear = 1},
              RowsDownColumnsLeft, kEast);

// VALDREN 3: the first squad's two leading marines face east, the other three north.
constexpr SetupPlan valdren3() {
    SetupPlan plan =
        twoSquads({.blipsPerTurn = 2, .stopBlipsTurn = 0, .overFear = 1, .oneBlipPerEntry = 1},
                  RowsDownColumnsLeft, kEast);
    plan.squads[0].splitSlot = 2;
    plan.squads[0].splitFacing = kNorth;
    plan.ownVariables = [](Game& g) { g.s.progress.remainingBulkheads = 4; };
    return plan;
}
constexpr SetupPlan kValdren3 = valdren3();

constexpr SetupPlan kValdren4 =
    twoSquads({.blipsPerTurn = 1, .stopBlipsTurn = 0, .overFear = 1}, RowsDownColumnsLeft, kEast);

// VALDREN 5: how many hits each pod takes, by its podHits entry (north-west takes one).
constexpr SetupPlan valdren5() {
    SetupPlan plan = twoSquads({.blipsPerTurn = 1, .stopBlipsTurn = 0, .overFear = 1},
                               RowsUpColumnsRight, kSouth);
    plan.ownVariables = [](Game& g) {
        g.s.progress.podHits[0] = 1;
        g.s.progress.podHits[1] = 2;
        g.s.progress.podHits[2] = 2;
        g.s.progress.podHits[3] = 2;
    };
    return plan;
}
constexpr SetupPlan kValdren5 = valdren5();

// VALDREN 6: the last marine of each squad brings a toxin charge and draws the Skarrid to him.
constexpr int kToxinCarriers[] = {4, 9};

void issueToxins(Game& g) {
    for (int slot : kToxinCarriers) {
        MarineRecord& m = g.s.board.marines[static_cast<std::size_t>(slot)];
        if (m.onBoard == 0) continue;
        m.cargo = kObjectToxins;
        m.target = 1;
    }
}

constexpr SetupPlan valdren6() {
    SetupPlan plan =
        twoSquads({.blipsPerTurn = 2, .stopBlipsTurn = 0, .overFear = 1, .oneBlipPerEntry = 1},
                  ColumnsLeftRowsDown, kEast);
    plan.afterDeployment = issueToxins;
    plan.recentreByVisibility = true;
    return plan;
}
constexpr SetupPlan kValdren6 = valdren6();

}  // namespace

void setUpValdren1(Game& g) {
    runCommonSetup(g, kValdren1);
}
void setUpValdren2(Game& g) {
    runCommonSetup(g, kValdren2);
}
void setUpValdren3(Game& g) {
    runCommonSetup(g, kValdren3);
}
void setUpValdren4(Game& g) {
    runCommonSetup(g, kValdren4);
}
void setUpValdren5(Game& g) {
    runCommonSetup(g, kValdren5);
}
void setUpValdren6(Game& g) {
    runCommonSetup(g, kValdren6);
}

}  // namespace vaskorr

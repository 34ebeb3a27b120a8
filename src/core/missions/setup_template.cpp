// SPDX-License-Identifier: GPL-3.0-or-later
#include "missions/setup_template.h"

#include "board/mission_framework.h"
#include "board/mission_texts.h"
#include "board/selection.h"
#include "state/map_access.h"

namespace vaskorr {
namespace {

// Deploys one squad on its markers, slot after slot, until the markers or the slots run out.
// The markers stay in the layer: during placement they mark where the squad may stand. A marker
// under something else (a blip or an object an edited map put there) is passed over.
void deploySquad(Game& g, const SetupPlan& plan, const SquadPlan& squad) {
    GameState& s = g.s;
    s.turn.selectedMarine = static_cast<i16>(squad.firstSlot);
    for (auto [x, y] : markerCells(s, squad.marker, squad.order)) {
        if (s.turn.selectedMarine > squad.lastSlot) break;
        if (occupantAt(s, x, y) != kOccupantNone) continue;
        deployMarine(s, s.turn.selectedMarine, x, y, squad.facingOf(s.turn.selectedMarine));
        plan.arm(g, s.turn.selectedMarine);
        ++s.turn.selectedMarine;
    }
}

}  // namespace

std::vector<std::pair<int, int>> markerCells(const GameState& s, i16 marker, ScanOrder order) {
    std::vector<std::pair<int, int>> cells;
    const int maxX = s.board.maxX;
    const int maxY = s.board.maxY;
    auto visit = [&](int x, int y) {
        if (s.board.map.at(x, y, kLayerMarker) == marker) cells.emplace_back(x, y);
    };
    switch (order) {
        case ScanOrder::RowsDownColumnsRight:
            for (int y = 0; y <= maxY; ++y)
                for (int x = 0; x <= maxX; ++x) visit(x, y);
            break;
        case ScanOrder::RowsDownColumnsLeft:
            for (int y = 0; y <= maxY; ++y)
                for (int x = maxX; x >= 0; --x) visit(x, y);
            break;
        case ScanOrder::RowsUpColumnsRight:
            for (int y = maxY; y >= 0; --y)
                for (int x = 0; x <= maxX; ++x) visit(x, y);
            break;
        case ScanOrder::ColumnsLeftRowsDown:
            for (int x = maxX; x >= 0; --x)
                for (int y = 0; y <= maxY; ++y) visit(x, y);
            break;
    }
    return cells;
}

void assignMissionVariables(GameState& s, const MissionVariables& vars) {
    s.mission.flamersAreTargets = vars.targetFlamer;
    s.mission.targetObject = vars.targetObject;
    s.mission.blipsPerTurn = vars.blipsPerTurn;
    s.mission.laterBlipsPerTurn = vars.blipsPerTurn2;
    s.mission.blipRateChangeTurn = vars.changeBlipsTurn;
    if (vars.stopBlipsTurn) s.mission.blipsStopTurn = *vars.stopBlipsTurn;
    s.mission.overwatchFear = vars.overFear;
    s.mission.oneBlipPerEntry = vars.oneBlipPerEntry;
}

void deployMarine(GameState& s, int slot, int x, int y, i16 facing) {
    s.board.map.set(x, y, kLayerOccupant, kOccupantMarine);
    s.board.map.set(x, y, kLayerIndex, slot);
    MarineRecord& m = s.board.marines[static_cast<std::size_t>(slot)];
    m.onBoard = 1;
    m.actionPoints = kMarineAP;
    m.x = static_cast<i16>(x);
    m.y = static_cast<i16>(y);
    m.facing = facing;
    m.kills = 0;
    m.target = 0;
}

void storeMarineNames(GameState& s) {
    const auto names = marineNames(s.mission.campaign, s.mission.number);
    for (std::size_t slot = 0; slot < names.size() && slot < s.board.marines.size(); ++slot)
        s.board.marines[slot].name = names[slot];
}

void runCommonSetup(Game& g, const SetupPlan& plan) {
    GameState& s = g.s;
    // Mission variables.
    assignMissionVariables(s, plan.vars);
    if (plan.ownVariables) plan.ownVariables(g);
    s.turn.selectedMarine = 0;
    // The squads, each from its own marker.
    for (int k = 0; k < plan.squadCount; ++k) deploySquad(g, plan, plan.squads[k]);
    if (plan.afterDeployment) plan.afterDeployment(g);
    // Names, and the roster the losses are counted against.
    storeMarineNames(s);
    s.stats.marineCount = static_cast<i16>(plan.roster);
    // The first command points.
    s.turn.commandPoints = static_cast<i16>(g.rng.die(6));
    // Marine 0 selected and in view.
    s.turn.selectedMarine = 0;
    if (plan.recentreByVisibility) {
        keepMarineInView(g, 0);
    } else {
        s.view.centerX = s.board.marines[0].x;
        s.view.centerY = s.board.marines[0].y;
    }
    // The player places the squads.
    startPlacement(g);
}

}  // namespace vaskorr

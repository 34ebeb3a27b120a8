// SPDX-License-Identifier: GPL-3.0-or-later
// Procedures of the missions, their objects and the report.
#include "board/mission_framework.h"
#include "board/mission_lookup.h"
#include "board/report.h"
#include "cli/call_registry.h"
#include "marine/object_actions.h"
#include "turn/marine_orders.h"
#include "turn/startup.h"

namespace vaskorr::cli {
namespace {

// Wraps a phase-end check as a procedure of no arguments that never answers with a value; the
// lambda holds its own copy of the function pointer, taken by value.
Procedure missionProc(MissionProc proc) {
    return {0, [proc](Game& g, Args) -> std::optional<int> {
                proc(g);
                return std::nullopt;
            }};
}

// Every mission's setup and whichever checks it has, by their procedure names.
void registerMissionTable(ProcedureTable& t) {
    // A name is added only for the parts a mission has, so a mission without a setup or without a
    // phase check leaves that name absent from the table.
    for (const MissionEntry& m : allMissions()) {
        std::string prefix = procedurePrefix(m);
        // The setup goes under the entry's own setupName, while the checks get names built from
        // the prefix: a prefix P gives P_EndofMarinePhase and P_EndofSkarridPhase.
        if (m.setup)
            t[m.setupName] = {0, [&m](Game& g, Args) -> std::optional<int> {
                                  // The whole entry goes to setUpMission rather than a call of
                                  // m.setup alone.
                                  setUpMission(g, m);
                                  return std::nullopt;
                              }};
        if (m.endOfMarinePhase) t[prefix + "_EndofMarinePhase"] = missionProc(m.endOfMarinePhase);
        if (m.endOfSkarridPhase)
            t[prefix + "_EndofSkarridPhase"] = missionProc(m.endOfSkarridPhase);
    }
}

}  // namespace

void registerMissionProcedures(ProcedureTable& t) {
    // Mission names go in first, so any fixed name below with the same key replaces the mission's
    // procedure, since every entry is stored by plain assignment.
    registerMissionTable(t);
    t["Set_Marine_Weapons"] = {1, [](Game& g, Args a) -> std::optional<int> {
                                   armMarine(g, a[0]);
                                   return std::nullopt;
                               }};
    t["ShowReport"] = {1, [](Game& g, Args a) -> std::optional<int> { endMission(g, a[0]); }};
    t["FlashInfo"] = gameProc<flashObjective>();
    t["PlaceMarines"] = gameProc<startPlacement>();
    t["MissStatbtn_Click"] = gameProc<showMissionStatus>();
    t["InitStats"] = stateProc<resetStatistics>();
    t["cmdMOK_Click"] = gameProc<useMissionObject>();
}

}  // namespace vaskorr::cli

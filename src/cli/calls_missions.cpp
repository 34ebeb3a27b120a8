// Procedures of the missions, their objects and the report.
#include "cli/call_registry.h"
#include "missions/mission_framework.h"
#include "missions/mission_table.h"
#include "missions/object_actions.h"
#include "missions/report.h"

namespace vaskorr::cli {
namespace {

Procedure missionProc(MissionProc proc) {
    return {0, [proc](Game& g, Args) -> std::optional<int> {
                proc(g);
                return std::nullopt;
            }};
}

// Every mission's setup and whichever checks it has, by their procedure names.
void registerMissionTable(ProcedureTable& t) {
    for (const MissionEntry& m : allMissions()) {
        std::string prefix = procedurePrefix(m);
        if (m.setup) t[m.setupName] = missionProc(m.setup);
        if (m.endOfMarinePhase) t[prefix + "_EndofMarinePhase"] = missionProc(m.endOfMarinePhase);
        if (m.endOfSkarridPhase)
            t[prefix + "_EndofSkarridPhase"] = missionProc(m.endOfSkarridPhase);
    }
}

}  // namespace

void registerMissionProcedures(ProcedureTable& t) {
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

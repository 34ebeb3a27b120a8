// SPDX-License-Identifier: GPL-3.0-or-later
// Procedures of the game state and the board.
#include "cli/call_registry.h"
#include "state/map_access.h"
#include "turn/startup.h"

namespace vaskorr::cli {
namespace {

// A procedure that reads a cell and answers with a value.
template <i16 (*Accessor)(const GameState&, int, int)>
Procedure cellQuery() {
    return {2, [](Game& g, Args a) -> std::optional<int> { return Accessor(g.s, a[0], a[1]); }};
}

}  // namespace

void registerStateProcedures(ProcedureTable& t) {
    t["Loc_Tile"] = cellQuery<floorAt>();
    t["Loc_Object"] = cellQuery<occupantAt>();
    t["Loc_Door"] = cellQuery<doorStateAt>();
    t["Loc_Status"] = cellQuery<flameAt>();
    t["GetObjectLocation"] = stateProc<locateTargetObject>();
    t["InitialiseMarines"] = stateProc<initialiseMarines>();
    t["InitialiseSkarrids"] = stateProc<initialiseSkarrids>();
    t["InitialiseBlips"] = stateProc<initialiseBlips>();
    t["Loadmap"] = gameProc<resetGame>();
}

}  // namespace vaskorr::cli

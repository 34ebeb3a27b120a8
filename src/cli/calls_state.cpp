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
    t["Loc_Tile"] = cellQuery<Loc_Tile>();
    t["Loc_Object"] = cellQuery<Loc_Object>();
    t["Loc_Door"] = cellQuery<Loc_Door>();
    t["Loc_Status"] = cellQuery<Loc_Status>();
    t["GetObjectLocation"] = stateProc<GetObjectLocation>();
    t["InitialiseMarines"] = stateProc<InitialiseMarines>();
    t["InitialiseSkarrids"] = stateProc<InitialiseSkarrids>();
    t["InitialiseBlips"] = stateProc<InitialiseBlips>();
    t["Loadmap"] = gameProc<Loadmap>();
}

}  // namespace vaskorr::cli

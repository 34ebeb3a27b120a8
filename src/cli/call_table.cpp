#include "cli/call_table.h"

#include <map>
#include <string>

#include "state/map_access.h"
#include "turn/startup.h"

namespace vaskorr::cli {
namespace {

using Args = std::span<const int>;
using Table = std::map<std::string, Procedure, std::less<>>;

// A procedure that reads a cell and answers with a value.
template <i16 (*Accessor)(const GameState&, int, int)>
Procedure cellQuery() {
    return {2, [](Game& g, Args a) -> std::optional<int> { return Accessor(g.s, a[0], a[1]); }};
}

// A procedure on the state that answers nothing.
template <void (*Proc)(GameState&)>
Procedure stateProc() {
    return {0, [](Game& g, Args) -> std::optional<int> {
                Proc(g.s);
                return std::nullopt;
            }};
}

template <void (*Proc)(Game&)>
Procedure gameProc() {
    return {0, [](Game& g, Args) -> std::optional<int> {
                Proc(g);
                return std::nullopt;
            }};
}

Table buildTable() {
    Table t;
    // Board and tables
    t["Loc_Tile"] = cellQuery<Loc_Tile>();
    t["Loc_Object"] = cellQuery<Loc_Object>();
    t["Loc_Door"] = cellQuery<Loc_Door>();
    t["Loc_Status"] = cellQuery<Loc_Status>();
    t["GetObjectLocation"] = stateProc<GetObjectLocation>();
    t["InitialiseMarines"] = stateProc<InitialiseMarines>();
    t["InitialiseSkarrids"] = stateProc<InitialiseSkarrids>();
    t["InitialiseBlips"] = stateProc<InitialiseBlips>();
    t["Loadmap"] = gameProc<Loadmap>();
    return t;
}

}  // namespace

const Procedure* findProcedure(std::string_view name) {
    static const Table table = buildTable();
    auto it = table.find(name);
    return it == table.end() ? nullptr : &it->second;
}

}  // namespace vaskorr::cli

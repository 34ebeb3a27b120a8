// Procedures of the Skarrid side: goals, paths, the Skarrid's move, blips and entry points.
#include "cli/call_registry.h"
#include "skarrid/animation.h"
#include "skarrid/blips.h"
#include "skarrid/entries.h"
#include "skarrid/pathing.h"
#include "skarrid/skarrid_moves.h"

namespace vaskorr::cli {
namespace {

// A procedure on the game with one integer argument (a unit index or a count) and no result.
template <void (*Proc)(Game&, int)>
Procedure unitProc() {
    return {1, [](Game& g, Args a) -> std::optional<int> {
                Proc(g, a[0]);
                return std::nullopt;
            }};
}

// A question about a unit by its index, answered from the state.
template <i16 (*Query)(GameState&, int)>
Procedure unitQuery() {
    return {1, [](Game& g, Args a) -> std::optional<int> { return Query(g.s, a[0]); }};
}

// A question about a cell.
template <typename Query>
Procedure cellQuery(Query query) {
    return {2, [query](Game& g, Args a) -> std::optional<int> { return query(g, a[0], a[1]); }};
}

}  // namespace

void registerSkarridProcedures(ProcedureTable& t) {
    t["NearestMarineIdx"] =
        cellQuery([](Game& g, int x, int y) { return skarridGoal(g, x, y); });
    t["NearestMarineBlip"] =
        cellQuery([](Game& g, int x, int y) { return nearestMarineToBlip(g, x, y); });
    t["Loc_SkarridEntry"] =
        cellQuery([](Game& g, int x, int y) { return int{isEntryAt(g.s, x, y)}; });
    t["Find_Entry_Direction"] =
        cellQuery([](Game& g, int x, int y) { return int{entrySide(g.s, x, y)}; });
    t["MarkPath"] = unitProc<markSkarridPath>();
    t["MarkBlipPath"] = unitProc<markBlipPath>();
    t["GetNextStep"] = unitQuery<nextSkarridStep>();
    t["GetNextBlipStep"] = unitQuery<nextBlipStep>();
    t["ComputeNextMove"] = {4, [](Game& g, Args a) -> std::optional<int> {
                                return scoreNextMove(g, a[0], a[1], a[2], a[3]);
                            }};
    t["PathBlocked"] = {4, [](Game& g, Args a) -> std::optional<int> {
                            return pathBlocked(g.s, a[0], a[1], a[2], a[3]);
                        }};
    t["EntryBlocked"] = {4, [](Game& g, Args a) -> std::optional<int> {
                             return entryBlocked(g.s, a[0], a[1], a[2], a[3]) ? 1 : 0;
                         }};
    t["MoveSkarrid"] = unitProc<moveSkarrid>();
    t["MakeSkarridVisible"] = unitProc<keepSkarridInView>();
    t["NewBlips"] = unitProc<bringInBlips>();
    t["CheckMapForBlips"] = gameProc<registerMapBlips>();
    t["MoveBlip"] = unitProc<moveBlip>();
    t["BlipPathLOS"] = unitProc<revealIfPathSeen>();
    t["MakeBlipVisible"] = unitProc<keepBlipInView>();
}

}  // namespace vaskorr::cli

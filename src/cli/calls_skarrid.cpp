// SPDX-License-Identifier: GPL-3.0-or-later
// Procedures of the Skarrid side: goals, paths, the Skarrid's move, blips and entry points.
#include "board/entries.h"
#include "cli/call_registry.h"
#include "skarrid/animation.h"
#include "skarrid/blips.h"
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

// Keeps the cell a path procedure chose, if it chose one, as the next step (nsx, nsy).
void keepStep(WorkingVars& v, const std::optional<Cell>& cell) {
    if (!cell) return;
    v.nsx = static_cast<i16>(cell->x);
    v.nsy = static_cast<i16>(cell->y);
}

// A path builder for a unit by its index, towards the goal CurrClosestMarine.
template <std::optional<Cell> (*Build)(Game&, int, int)>
Procedure pathBuilder() {
    return {1, nullptr, [](Game& g, WorkingVars& v, Args a) -> std::optional<int> {
                keepStep(v, Build(g, a[0], v.CurrClosestMarine));
                return std::nullopt;
            }};
}

// The follower's next step for a unit by its index.
template <PathStep (*Follow)(const GameState&, int)>
Procedure stepQuery() {
    return {1, nullptr, [](Game& g, WorkingVars& v, Args a) -> std::optional<int> {
                const PathStep step = Follow(g.s, a[0]);
                keepStep(v, step.cell);
                return step.value;
            }};
}

// A question about a cell.
template <typename Query>
Procedure cellQuery(Query query) {
    return {2, [query](Game& g, Args a) -> std::optional<int> { return query(g, a[0], a[1]); }};
}

}  // namespace

void registerSkarridProcedures(ProcedureTable& t) {
    t["NearestMarineIdx"] = cellQuery([](Game& g, int x, int y) { return skarridGoal(g, x, y); });
    t["NearestMarineBlip"] =
        cellQuery([](Game& g, int x, int y) { return nearestMarineToBlip(g, x, y); });
    t["Loc_SkarridEntry"] =
        cellQuery([](Game& g, int x, int y) { return int{isEntryAt(g.s, x, y)}; });
    t["Find_Entry_Direction"] =
        cellQuery([](Game& g, int x, int y) { return int{entrySide(g.s, x, y)}; });
    t["MarkPath"] = pathBuilder<markSkarridPath>();
    t["MarkBlipPath"] = pathBuilder<markBlipPath>();
    t["GetNextStep"] = stepQuery<nextSkarridStep>();
    t["GetNextBlipStep"] = stepQuery<nextBlipStep>();
    t["ComputeNextMove"] = {4, nullptr, [](Game& g, WorkingVars& v, Args a) -> std::optional<int> {
                                const PathStep step = scoreNextMove(g, a[0], a[1], a[2], a[3]);
                                keepStep(v, step.cell);
                                return step.value;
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

// SPDX-License-Identifier: GPL-3.0-or-later
// Procedures of line of sight and the reveal of blips.
#include "board/reveal.h"
#include "board/sight.h"
#include "cli/call_registry.h"
#include "skarrid/blips.h"

namespace vaskorr::cli {
namespace {

// A procedure on the game with one integer argument (a blip index) and no result.
template <void (*Proc)(Game&, int)>
Procedure blipProc() {
    return {1, [](Game& g, Args a) -> std::optional<int> {
                Proc(g, a[0]);
                return std::nullopt;
            }};
}

}  // namespace

void registerSightProcedures(ProcedureTable& t) {
    // The viewer (ox, oy) and the target (tx, ty).
    t["IsInLOS"] = {0, nullptr, [](Game& g, WorkingVars& v, Args) -> std::optional<int> {
                        return sightGradeOfWorkingCells(g.s, {v.ox, v.oy}, {v.tx, v.ty});
                    }};
    t["IsBlipSeen"] = blipProc<revealIfSeen>();
    t["CheckBlips"] = gameProc<revealSeenBlips>();
    t["FlipBlip"] = blipProc<revealBlip>();
    // The record found in i; the result -1 when none is free.
    t["FirstFreeSkarrid"] = {0, nullptr, [](Game& g, WorkingVars& v, Args) -> std::optional<int> {
                                 const int k = firstFreeSkarrid(g.s);
                                 v.i = static_cast<i16>(k);
                                 return k < kSkarridCount ? k : -1;
                             }};
}

}  // namespace vaskorr::cli

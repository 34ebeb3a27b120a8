// Procedures of line of sight and the reveal of blips.
#include "cli/call_registry.h"
#include "skarrid/blips.h"
#include "skarrid/reveal.h"
#include "skarrid/sight.h"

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

// A procedure on the state with no arguments and a result.
template <auto Query>
Procedure stateQuery() {
    return {0, [](Game& g, Args) -> std::optional<int> { return Query(g.s); }};
}

}  // namespace

void registerSightProcedures(ProcedureTable& t) {
    t["IsInLOS"] = stateQuery<sightGradeOfWorkingCells>();
    t["IsBlipSeen"] = blipProc<revealIfSeen>();
    t["CheckBlips"] = gameProc<revealSeenBlips>();
    t["FlipBlip"] = blipProc<revealBlip>();
    t["FirstFreeSkarrid"] = stateQuery<firstFreeSkarrid>();
}

}  // namespace vaskorr::cli

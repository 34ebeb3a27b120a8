// Procedures of the marine actions: movement and facing, doors, board clicks, the control panel.
#include "cli/call_registry.h"
#include "marine/control_panel.h"
#include "marine/doors.h"
#include "marine/map_click.h"
#include "marine/movement.h"
#include "marine/overwatch.h"
#include "marine/redraw.h"

namespace vaskorr::cli {
namespace {

// A procedure on the game with `N` integer arguments and no result.
template <auto Proc, int N>
Procedure gameProcOf() {
    return {N, [](Game& g, Args a) -> std::optional<int> {
                if constexpr (N == 1) Proc(g, a[0]);
                if constexpr (N == 2) Proc(g, a[0], a[1]);
                if constexpr (N == 4) Proc(g, a[0], a[1], a[2], a[3]);
                return std::nullopt;
            }};
}

// A query on the state with no arguments.
template <auto Query>
Procedure stateQuery() {
    return {0, [](Game& g, Args) -> std::optional<int> { return Query(g.s); }};
}

}  // namespace

void registerMarineProcedures(ProcedureTable& t) {
    // Movement and facing
    t["Control_Click"] = gameProcOf<Control_Click, 1>();
    t["AboutFaceBtn_Click"] = gameProc<AboutFaceBtn_Click>();
    t["Move_Blocked"] = {4, [](Game& g, Args a) -> std::optional<int> {
                             return Move_Blocked(g.s, a[0], a[1], a[2], a[3]);
                         }};
    t["Check_FSX"] = {2, [](Game&, Args a) -> std::optional<int> { return Check_FSX(a[0], a[1]); }};
    t["Check_FSY"] = {2, [](Game&, Args a) -> std::optional<int> { return Check_FSY(a[0], a[1]); }};
    t["AnimateMarineMove"] = gameProcOf<AnimateMarineMove, 4>();
    t["RedrawNeighbourTiles"] = gameProcOf<RedrawNeighbourTiles, 2>();
    t["RedrawNeighbourMarkers"] = gameProcOf<RedrawNeighbourMarkers, 2>();
    t["BreakOverwatch"] = gameProcOf<BreakOverwatch, 1>();

    // Doors
    t["Check_FS3_DoorX"] = stateQuery<Check_FS3_DoorX>();
    t["Check_FS3_DoorY"] = stateQuery<Check_FS3_DoorY>();
    t["UseDoorAction"] = gameProcOf<UseDoorAction, 2>();
    t["Doorbutton_Click"] = gameProc<Doorbutton_Click>();
    t["OpenDoor"] = gameProcOf<OpenDoor, 2>();
    t["CloseDoor"] = gameProcOf<CloseDoor, 2>();

    // Board clicks
    t["MapClickAction"] = gameProcOf<MapClickAction, 4>();
    t["MapClickTurn"] = gameProcOf<MapClickTurn, 2>();

    // The control panel's elements (SetButtons runs them all)
    t["Set_Door_Button"] = gameProc<Set_Door_Button>();
    t["Set_Fire_Button"] = gameProc<Set_Fire_Button>();
    t["Set_MnF_Button"] = gameProc<Set_MnF_Button>();
    t["Set_Assault_Button"] = gameProc<Set_Assault_Button>();
    t["Set_Controls"] = gameProc<Set_Controls>();
    t["Set_Aux_W_Button"] = gameProc<Set_Aux_W_Button>();
    t["Set_MOK_Button"] = gameProc<Set_MOK_Button>();
    t["Set_AF_Button"] = gameProc<Set_AF_Button>();
}

}  // namespace vaskorr::cli

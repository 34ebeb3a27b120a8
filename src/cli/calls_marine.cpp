// SPDX-License-Identifier: GPL-3.0-or-later
// Procedures of the marine actions: movement and facing, doors, board clicks, the control panel.
#include "board/control_panel.h"
#include "board/doors.h"
#include "board/overwatch.h"
#include "board/redraw.h"
#include "board/steps.h"
#include "cli/call_registry.h"
#include "marine/movement.h"
#include "turn/map_click.h"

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
    t["Control_Click"] = gameProcOf<pressArrow, 1>();
    t["AboutFaceBtn_Click"] = gameProc<turnAbout>();
    t["Move_Blocked"] = {4, [](Game& g, Args a) -> std::optional<int> {
                             return stepBlocked(g.s, a[0], a[1], a[2], a[3]);
                         }};
    t["Check_FSX"] = {2, [](Game&, Args a) -> std::optional<int> { return frontX(a[0], a[1]); }};
    t["Check_FSY"] = {2, [](Game&, Args a) -> std::optional<int> { return frontY(a[0], a[1]); }};
    t["AnimateMarineMove"] = gameProcOf<animateMarineMove, 4>();
    t["RedrawNeighbourTiles"] = gameProcOf<redrawAround, 2>();
    t["RedrawNeighbourMarkers"] = gameProcOf<redrawMarkersAround, 2>();
    t["BreakOverwatch"] = gameProcOf<breakOverwatch, 1>();

    // Doors
    t["Check_FS3_DoorX"] = stateQuery<doorAheadX>();
    t["Check_FS3_DoorY"] = stateQuery<doorAheadY>();
    t["UseDoorAction"] = gameProcOf<workDoor, 2>();
    t["Doorbutton_Click"] = gameProc<workDoorInFront>();
    t["OpenDoor"] = gameProcOf<openDoor, 2>();
    t["CloseDoor"] = gameProcOf<closeDoor, 2>();

    // Board clicks
    t["MapClickAction"] = gameProcOf<clickBoard, 4>();
    t["MapClickTurn"] = gameProcOf<turnTowardsClick, 2>();

    // The control panel's elements (refreshPanel runs them all)
    t["Set_Door_Button"] = gameProc<offerDoor>();
    t["Set_Fire_Button"] = gameProc<offerFire>();
    t["Set_MnF_Button"] = gameProc<offerMoveAndFire>();
    t["Set_Assault_Button"] = gameProc<offerAssault>();
    t["Set_Controls"] = gameProc<offerArrows>();
    t["Set_Aux_W_Button"] = gameProc<offerAuxWeapon>();
    t["Set_MOK_Button"] = gameProc<offerMissionObject>();
    t["Set_AF_Button"] = gameProc<offerAboutFace>();
}

}  // namespace vaskorr::cli

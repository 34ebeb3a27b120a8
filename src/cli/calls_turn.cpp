// SPDX-License-Identifier: GPL-3.0-or-later
// Procedures of the turn engine, start-up and the control panel.
#include "board/control_panel.h"
#include "board/points.h"
#include "board/selection.h"
#include "board/undo.h"
#include "cli/call_registry.h"
#include "turn/menus.h"
#include "turn/startup.h"
#include "turn/turn_sequence.h"

namespace vaskorr::cli {
namespace {

// A procedure on the game with one integer argument and no result.
template <void (*Proc)(Game&, int)>
Procedure gameProcOf1() {
    // The driver refuses a `call` whose argument count differs from the arity, so a[0] is present
    // whenever this runs.
    return {1, [](Game& g, Args a) -> std::optional<int> {
                Proc(g, a[0]);
                return std::nullopt;
            }};
}

}  // namespace

// Each name is stored by plain assignment, so a later registration under the same key replaces the
// one made here.
void registerTurnProcedures(ProcedureTable& t) {
    t["Form_Initialize"] = gameProc<createEmptyGame>();
    t["FinishSetup"] = gameProc<finishSetup>();
    t["mnuBPTNormal_Click"] = gameProc<chooseNormalBlips>();
    t["mnuBPT2_Click"] = gameProc<chooseDoubleBlips>();
    t["mnuBPT3_Click"] = gameProc<chooseTripleBlips>();
    t["mnuBPT4_Click"] = gameProc<chooseQuadrupleBlips>();
    t["mnuExit_Click"] = gameProc<endProgram>();

    // Ending the marine phase is an ordinary `call` to the driver, so it runs through runOrder
    // like any other order.
    t["TurnButton_Click"] = gameProc<endMarinePhase>();
    // ChangeAP and ChangeCP pass their one argument on unchanged; the driver has already limited
    // it to -32768..32767.
    t["ChangeAP"] = gameProcOf1<spendActionPoints>();
    t["ChangeCP"] = gameProcOf1<spendCommandPoints>();
    t["GetNextMarine"] = gameProc<selectNextMarine>();
    t["Nextmarine_Click"] = gameProc<nextMarineOrder>();
    t["NoMoreMarines"] = gameProc<endIfSquadLost>();
    t["MakeMarineVisible"] = gameProcOf1<keepMarineInView>();
    t["Set_Marine_Name"] = gameProc<showMarineName>();

    // Saving, dropping and undoing are separate procedures, so a script decides when a snapshot is
    // taken and when it is used.
    t["SaveUndo"] = gameProc<saveUndo>();
    t["ClearUndo"] = gameProc<dropUndo>();
    t["btnUndo_Click"] = gameProc<undoLastAction>();

    t["SetButtons"] = gameProc<refreshPanel>();
    t["Set_Undo_Button"] = gameProc<offerUndo>();
}

}  // namespace vaskorr::cli

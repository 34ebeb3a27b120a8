// Procedures of the turn engine, start-up and the control panel.
#include "cli/call_registry.h"
#include "marine/control_panel.h"
#include "turn/menus.h"
#include "turn/points.h"
#include "turn/selection.h"
#include "turn/startup.h"
#include "turn/turn_sequence.h"
#include "turn/undo.h"

namespace vaskorr::cli {
namespace {

// A procedure on the game with one integer argument and no result.
template <void (*Proc)(Game&, int)>
Procedure gameProcOf1() {
    return {1, [](Game& g, Args a) -> std::optional<int> {
                Proc(g, a[0]);
                return std::nullopt;
            }};
}

}  // namespace

void registerTurnProcedures(ProcedureTable& t) {
    t["Form_Initialize"] = gameProc<Form_Initialize>();
    t["FinishSetup"] = gameProc<FinishSetup>();
    t["mnuBPTNormal_Click"] = gameProc<mnuBPTNormal_Click>();
    t["mnuBPT2_Click"] = gameProc<mnuBPT2_Click>();
    t["mnuBPT3_Click"] = gameProc<mnuBPT3_Click>();
    t["mnuBPT4_Click"] = gameProc<mnuBPT4_Click>();
    t["mnuExit_Click"] = gameProc<mnuExit_Click>();

    t["TurnButton_Click"] = gameProc<TurnButton_Click>();
    t["ChangeAP"] = gameProcOf1<ChangeAP>();
    t["ChangeCP"] = gameProcOf1<ChangeCP>();
    t["GetNextMarine"] = gameProc<GetNextMarine>();
    t["Nextmarine_Click"] = gameProc<Nextmarine_Click>();
    t["NoMoreMarines"] = gameProc<NoMoreMarines>();
    t["MakeMarineVisible"] = gameProcOf1<MakeMarineVisible>();
    t["Set_Marine_Name"] = gameProc<Set_Marine_Name>();

    t["SaveUndo"] = gameProc<SaveUndo>();
    t["ClearUndo"] = gameProc<ClearUndo>();
    t["btnUndo_Click"] = gameProc<btnUndo_Click>();

    t["SetButtons"] = gameProc<SetButtons>();
    t["Set_Undo_Button"] = gameProc<Set_Undo_Button>();
}

}  // namespace vaskorr::cli

/*
 * Maps each panel button to the function that carries out its order on the game; the handlers come
 * from the marine, mission and turn modules. A Button value outside the listed enumerators gets a
 * handler that does nothing.
 */
#include "panel_commands.h"

#include "marine/close_assault.h"
#include "marine/movement.h"
#include "marine/ranged_fire.h"
#include "missions/mission_framework.h"
#include "missions/object_actions.h"
#include "turn/marine_orders.h"
#include "turn/selection.h"
#include "turn/turn_sequence.h"
#include "turn/undo.h"

namespace vaskorr::ui {
namespace {

// For a value outside the panel's buttons: nothing to do.
void noAction(Game&) {}

}  // namespace

// With no default case, every enumerator must be listed here. A value cast from an integer outside
// them falls through to noAction.
ButtonHandler buttonHandler(Button button) {
    switch (button) {
        case Button::TurnButton:
            return endTurnOrder;
        case Button::Nextmarine:
            return nextMarineOrder;
        case Button::MissStatbtn:
            return showMissionStatus;
        case Button::Doorbutton:
            return workDoorInFront;
        case Button::kinter:
            return fireOrder;
        case Button::MFire_Button:
            return armMoveAndFire;
        case Button::Assault:
            return assaultInFront;
        case Button::AboutFaceBtn:
            return turnAbout;
        case Button::btnAuxWeapon:
            return useAuxWeapon;
        case Button::btnUndo:
            return undoLastAction;
        case Button::cmdMOK:
            return useMissionObject;
    }
    return noAction;
}

}  // namespace vaskorr::ui

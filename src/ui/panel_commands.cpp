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

ButtonHandler buttonHandler(Button button) {
    switch (button) {
        case Button::TurnButton:
            return TurnButton_Click;
        case Button::Nextmarine:
            return Nextmarine_Click;
        case Button::MissStatbtn:
            return MissStatbtn_Click;
        case Button::Doorbutton:
            return Doorbutton_Click;
        case Button::kinter:
            return kinter_Click;
        case Button::MFire_Button:
            return MFire_Button_Click;
        case Button::Assault:
            return Assault_Click;
        case Button::AboutFaceBtn:
            return AboutFaceBtn_Click;
        case Button::btnAuxWeapon:
            return btnAuxWeapon_Click;
        case Button::btnUndo:
            return btnUndo_Click;
        case Button::cmdMOK:
            return cmdMOK_Click;
    }
    return noAction;
}

}  // namespace vaskorr::ui

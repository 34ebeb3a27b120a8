#include "panel_commands.h"

#include "marine/close_assault.h"
#include "marine/movement.h"
#include "marine/ranged_fire.h"
#include "missions/mission_framework.h"
#include "turn/marine_orders.h"
#include "turn/selection.h"
#include "turn/turn_sequence.h"
#include "turn/undo.h"

namespace vaskorr::ui {
namespace {

// The mission-object button has no rules in the game yet: it does nothing.
void notYetAvailable(Game&) {}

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
            return notYetAvailable;
    }
    return notYetAvailable;
}

}  // namespace vaskorr::ui

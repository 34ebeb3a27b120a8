#include "panel_commands.h"

#include "missions/mission_framework.h"
#include "turn/marine_orders.h"
#include "turn/selection.h"
#include "turn/turn_sequence.h"
#include "turn/undo.h"

namespace vaskorr::ui {
namespace {

// Orders whose rules the game does not have yet: the button does nothing.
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
        case Button::btnAuxWeapon:
            return btnAuxWeapon_Click;
        case Button::btnUndo:
            return btnUndo_Click;
        case Button::cmdMOK:
        case Button::MFire_Button:
        case Button::Assault:
        case Button::AboutFaceBtn:
            return notYetAvailable;
    }
    return notYetAvailable;
}

}  // namespace vaskorr::ui

#include "marine/control_panel.h"

#include <initializer_list>

#include "turn/points.h"
#include "turn/selection.h"

namespace vaskorr {
namespace {

void setEnabled(PanelState& p, std::initializer_list<Button> buttons, bool enabled) {
    for (Button b : buttons) p[b].enabled = enabled;
}

void setArrows(PanelState& p, bool enabled) {
    p.arrows.fill(enabled);
}

// Outside the marine phase nothing the player could act with is offered. While the squads are
// placed, the turn button and Next Marine keep what the placement set, and the arrows and about
// face stay on: they turn the selected marine at no cost.
void outsideMarinePhase(Game& g) {
    PanelState& p = g.panel;
    setEnabled(p,
               {Button::Doorbutton, Button::kinter, Button::MFire_Button, Button::Assault,
                Button::btnAuxWeapon, Button::cmdMOK, Button::MissStatbtn},
               false);
    if (g.s.PlacingMarines) {
        setEnabled(p, {Button::AboutFaceBtn}, true);
        setArrows(p, true);
    } else {
        setEnabled(p, {Button::Nextmarine, Button::AboutFaceBtn, Button::TurnButton}, false);
        setArrows(p, false);
    }
    p[Button::btnUndo].enabled = false;
}

}  // namespace

void SetButtons(Game& g) {
    // 1.
    if (g.s.MarinePhase < 1) {
        outsideMarinePhase(g);
        return;
    }
    // 2. While a target is being chosen the player cannot leave the marine.
    setEnabled(g.panel,
               {Button::Nextmarine, Button::TurnButton, Button::MissStatbtn, Button::cmdMOK},
               g.s.Targeting == 0);
    // 3. Each element in turn; about face after the arrows, so that it has the last word.
    Set_Door_Button(g);
    Set_Fire_Button(g);
    Set_MnF_Button(g);
    Set_Assault_Button(g);
    Set_Controls(g);
    Set_Aux_W_Button(g);
    Set_Marine_Name(g);
    ChangeAP(g, 0);  // the point labels
    Set_MOK_Button(g);
    Set_AF_Button(g);
    Set_Undo_Button(g);
}

void Set_Undo_Button(Game& g) {
    g.panel[Button::btnUndo].enabled = g.s.undoFlag;
}

// The rules of these elements arrive with the marine actions (doors, fire, assault, movement,
// overwatch) and the mission objects; until then each keeps what it shows.
void Set_Door_Button(Game&) {}
void Set_Fire_Button(Game&) {}
void Set_MnF_Button(Game&) {}
void Set_Assault_Button(Game&) {}
void Set_Controls(Game&) {}
void Set_Aux_W_Button(Game&) {}
void Set_MOK_Button(Game&) {}
void Set_AF_Button(Game&) {}

}  // namespace vaskorr

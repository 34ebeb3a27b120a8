#include "board/control_panel.h"

#include <initializer_list>

#include "board/action_costs.h"
#include "board/points.h"
#include "board/selection.h"

namespace vaskorr {
namespace {

void setEnabled(PanelState& p, std::initializer_list<Button> buttons, bool enabled) {
    for (Button b : buttons) p[b].enabled = enabled;
}

// Two quarter turns.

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
    if (g.s.turn.placingMarines) {
        setEnabled(p, {Button::AboutFaceBtn}, true);
        setArrows(p, true);
    } else {
        setEnabled(p, {Button::Nextmarine, Button::AboutFaceBtn, Button::TurnButton}, false);
        setArrows(p, false);
    }
    p[Button::btnUndo].enabled = false;
}

}  // namespace

void refreshPanel(Game& g) {
    // 1.
    if (g.s.turn.marinePhase < 1) {
        outsideMarinePhase(g);
        return;
    }
    // 2. While a target is being chosen the player cannot leave the marine.
    setEnabled(g.panel,
               {Button::Nextmarine, Button::TurnButton, Button::MissStatbtn, Button::cmdMOK},
               g.s.turn.targeting == 0);
    // 3. Each element in turn; about face after the arrows, so that it has the last word.
    offerDoor(g);
    offerFire(g);
    offerMoveAndFire(g);
    offerAssault(g);
    offerArrows(g);
    offerAuxWeapon(g);
    showMarineName(g);
    spendActionPoints(g, 0);  // the point labels
    offerMissionObject(g);
    offerAboutFace(g);
    offerUndo(g);
}

void offerUndo(Game& g) {
    g.panel[Button::btnUndo].enabled = g.s.undo.held;
}

// Any step or turn needs a point; a backward step needs two, which the arrow itself checks.
void offerArrows(Game& g) {
    const bool open = g.s.turn.targeting == 0 && canAfford(g.s, 1);
    setArrows(g.panel, open);
    g.panel[Button::AboutFaceBtn].enabled = open;
}

void offerAboutFace(Game& g) {
    const GameState& s = g.s;
    g.panel[Button::AboutFaceBtn].enabled =
        !s.turn.placingMarines && s.turn.targeting == 0 && canAfford(s, kAboutFaceCost);
}

}  // namespace vaskorr

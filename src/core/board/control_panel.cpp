// SPDX-License-Identifier: GPL-3.0-or-later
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
               {Button::Door, Button::Fire, Button::MoveAndFire, Button::Assault, Button::AuxWeapon,
                Button::MissionObject, Button::MissionStatus},
               false);
    if (g.s.turn.placingMarines) {
        setEnabled(p, {Button::AboutFace}, true);
        setArrows(p, true);
    } else {
        setEnabled(p, {Button::NextMarine, Button::AboutFace, Button::Turn}, false);
        setArrows(p, false);
    }
    p[Button::Undo].enabled = false;
}

}  // namespace

void refreshPanel(Game& g) {
    if (g.s.turn.marinePhase < 1) {
        outsideMarinePhase(g);
        return;
    }
    // While a target is being chosen the player cannot leave the marine.
    setEnabled(g.panel,
               {Button::NextMarine, Button::Turn, Button::MissionStatus, Button::MissionObject},
               g.s.turn.targeting == kNotTargeting);
    // Each element in turn; about face after the arrows, so that it has the last word.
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
    g.panel[Button::Undo].enabled = g.s.undo.held;
}

// Any step or turn needs a point; a backward step needs two, which the arrow itself checks.
void offerArrows(Game& g) {
    const bool open = g.s.turn.targeting == kNotTargeting && canAfford(g.s, 1);
    setArrows(g.panel, open);
    g.panel[Button::AboutFace].enabled = open;
}

void offerAboutFace(Game& g) {
    const GameState& s = g.s;
    g.panel[Button::AboutFace].enabled =
        !s.turn.placingMarines && s.turn.targeting == kNotTargeting && canAfford(s, kAboutFaceCost);
}

int buttonCost(const Game& g, Button b) {
    const MarineRecord* m = selectedMarine(g.s);
    const std::string& caption = g.panel[b].caption;
    switch (b) {
        case Button::Door:
            return kDoorActionCost;
        case Button::Fire:
            return m && (m->weapons & kWeaponFlamer) ? kFlamerShotCost : kGunShotCost;
        case Button::MoveAndFire:
            return kForwardStepCost;
        case Button::Assault:
            return kAssaultCost;
        case Button::AboutFace:
            return kAboutFaceCost;
        case Button::AuxWeapon:
            if (caption == "Reload") return kReloadCost;
            if (caption == "Clear Jam")
                return m && (m->weapons & kWeaponCannon) ? kCannonClearJamCost
                                                         : kKinterClearJamCost;
            return kOverwatchCost;
        case Button::MissionObject:
            return missionObjectCost(g.s);
        case Button::NextMarine:
        case Button::Undo:
            return 0;
        case Button::Turn:
        case Button::MissionStatus:
            return -1;
    }
    return -1;
}

std::string whyFireIsOff(const Game& g) {
    const GameState& s = g.s;
    if (g.panel[Button::Fire].enabled) return {};
    if (s.board.mapName.empty()) return "No mission is open";
    if (s.turn.marinePhase < 1 && !s.turn.placingMarines) return "The Skarrid are moving";
    const MarineRecord* m = selectedMarine(s);
    if (!m || m->onBoard != 1) return "No marine selected";
    std::string reason = fireBlocker(s);
    return reason.empty() ? "Not now" : reason;
}

}  // namespace vaskorr

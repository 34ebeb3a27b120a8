// SPDX-License-Identifier: GPL-3.0-or-later
// The control panel: which actions the selected marine is offered, and with which captions.
#pragma once

#include <string>

#include "state/game.h"

namespace vaskorr {

// Recomputes the whole panel from the game state.
void refreshPanel(Game& g);

// One element each, in the order refreshPanel runs them.
void offerDoor(Game& g);           // open or close the door in front
void offerFire(Game& g);           // fire, with the weapon's name
void offerMoveAndFire(Game& g);    // move-and-fire
void offerAssault(Game& g);        // close assault, with the close-combat weapon's name
void offerArrows(Game& g);         // the eight arrows
void offerAuxWeapon(Game& g);      // overwatch, clear jam or reload
void offerMissionObject(Game& g);  // the mission-object action
void offerAboutFace(Game& g);      // about face
void offerUndo(Game& g);           // undo, offered exactly while a snapshot is held

// What the button's action costs the selected marine now, in points (action points first, then
// command points); 0 for an action that costs nothing, -1 when it depends on nothing the panel
// shows (the turn button, the status).
int buttonCost(const Game& g, Button b);

// What the mission-object action offered to the selected marine costs.
int missionObjectCost(const GameState& s);

// What keeps the selected marine from firing, in the player's words; empty when nothing does.
// The fire button is on exactly when this is empty.
std::string fireBlocker(const GameState& s);

// Why the fire button is off, in the player's words; empty when it is on.
std::string whyFireIsOff(const Game& g);

}  // namespace vaskorr

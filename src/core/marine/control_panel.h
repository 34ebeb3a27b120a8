// The control panel: which actions the selected marine is offered, and with which captions.
#pragma once

#include "state/game.h"

namespace vaskorr {

// Recomputes the whole panel from the game state.
void SetButtons(Game& g);

// One element each, in the order SetButtons runs them.
void Set_Door_Button(Game& g);     // open or close the door in front
void Set_Fire_Button(Game& g);     // fire, with the weapon's name
void Set_MnF_Button(Game& g);      // move-and-fire
void Set_Assault_Button(Game& g);  // close assault, with the close-combat weapon's name
void Set_Controls(Game& g);        // the eight arrows
void Set_Aux_W_Button(Game& g);    // overwatch, clear jam or reload
void Set_MOK_Button(Game& g);      // the mission-object action
void Set_AF_Button(Game& g);       // about face
void Set_Undo_Button(Game& g);     // undo, offered exactly while a snapshot is held

}  // namespace vaskorr

// The orders the keyboard gives the selected marine through the panel's buttons: the arrows,
// fire, the door and the auxiliary weapon. Their rules are the marine actions'.
#pragma once

#include "state/game.h"

namespace vaskorr {

// Arrow `index` of the Control group: 0..3 north, east, south, west; 4..7 the diagonals
// north-east, south-east, south-west, north-west.
void Control_Click(Game& g, int index);

void kinter_Click(Game& g);        // the fire button
void Doorbutton_Click(Game& g);    // open or close the door in front
void btnAuxWeapon_Click(Game& g);  // overwatch, clear jam or reload

}  // namespace vaskorr

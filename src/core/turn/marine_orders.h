// The orders the keyboard gives the selected marine through the panel's buttons: the arrows,
// fire, the door and the auxiliary weapon. Their rules are the marine actions': the arrows in
// marine/movement.h, the door in marine/doors.h.
#pragma once

#include "marine/doors.h"
#include "marine/movement.h"
#include "state/game.h"

namespace vaskorr {

void fireOrder(Game& g);        // the fire button; also the move-and-fire shot after a move
void useAuxWeapon(Game& g);  // overwatch, clear jam or reload

}  // namespace vaskorr

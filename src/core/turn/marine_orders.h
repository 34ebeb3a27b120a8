// SPDX-License-Identifier: GPL-3.0-or-later
// The orders the keyboard and the panel's buttons give the selected marine: the arrows, fire, the
// door, the auxiliary weapon and the mission object. Their rules are the marine actions': the
// arrows in marine/movement.h, fire in marine/ranged_fire.h, the auxiliary weapon in
// marine/aux_weapon.h, the door in board/doors.h.
#pragma once

#include "board/doors.h"
#include "marine/aux_weapon.h"
#include "marine/movement.h"
#include "marine/ranged_fire.h"
#include "state/game.h"

namespace vaskorr {

// The object button: the action, then the end of the phase when the action ends it (the download,
// the control computer).
void useMissionObject(Game& g);

}  // namespace vaskorr

// SPDX-License-Identifier: GPL-3.0-or-later
// The Skarrid's blows and the fire it draws: the attack (or the look around for something to
// attack) at the end of its path, and the overwatch fire after each of its actions.
#pragma once

#include "state/game.h"

namespace vaskorr {

// How an attack step ended for the mover.
enum class AttackEnd {
    Acted,   // attacked: the action counts, the move goes on
    Turned,  // turned towards a target beside it: the attack comes next
    Replan,  // nothing to attack on any side: a new goal and path
    Died,    // the marine it attacked killed it
};

// Attack step of Skarrid `skarrid`: attacks the marine or mission object in front of it, or turns
// to the first side that has one. Adds the points the action costs to `apUsed`.
AttackEnd attackOrLookAround(Game& g, int skarrid, int& apUsed);

// Every marine on overwatch (or jammed) that has the Skarrid close in its frontal zone fires (or
// clicks), in index order, until the Skarrid dies. True when it died.
bool overwatchFireAt(Game& g, int skarrid);

}  // namespace vaskorr

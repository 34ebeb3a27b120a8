// SPDX-License-Identifier: GPL-3.0-or-later
// The recipes behind the cue table, grouped by where they sound: the ship and its panels,
// the guns, and close combat with the Skarrid.
#pragma once

#include "synth.h"

namespace vaskorr::sound {

// Ship, doors and panel (cues_ship.cpp).
Signal marineStep(Rng& rng);
Signal openDoor(Rng& rng);
Signal closeDoor(Rng& rng);
Signal bulkheadSlam(Rng& rng);
Signal doorHit(Rng& rng);
Signal pip(Rng& rng);
Signal select(Rng& rng);
Signal blip(Rng& rng);
Signal click(Rng& rng);

// Guns (cues_guns.cpp).
Signal stormKinter(Rng& rng);
Signal assaultCannon(Rng& rng);
Signal overwatchShot(Rng& rng);
Signal ricochet1(Rng& rng);
Signal ricochet2(Rng& rng);
Signal ricochet3(Rng& rng);
Signal ricochet4(Rng& rng);
Signal ricochet5(Rng& rng);
Signal jam(Rng& rng);
Signal flamer(Rng& rng);
Signal setOverwatch(Rng& rng);
Signal clearJam(Rng& rng);
Signal reload(Rng& rng);

// Close combat, Skarrid and deaths (cues_melee.cpp).
Signal airSwing(Rng& rng);
Signal parry(Rng& rng);
Signal fistHit(Rng& rng);
Signal swordHit(Rng& rng);
Signal skarridAttack(Rng& rng);
Signal hiss(Rng& rng);
Signal deadMarine(Rng& rng);
Signal deadSkarrid(Rng& rng);

}  // namespace vaskorr::sound

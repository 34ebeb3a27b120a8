// SPDX-License-Identifier: GPL-3.0-or-later
// Fire on the board: the heavy flamer's chain set alight, Skarrid burning in it, and fires
// burning down between the phases. Burning cells (fire values 1 and 2) block sight, steps and
// closing doors; the flamer rules of the chain itself are in marine/flamer.h.
#pragma once

#include "state/game.h"

namespace vaskorr {

inline constexpr const char* kFlamerCue = "\\sound\\flamer.wav";

// True for a fire value that burns (1 or 2).
constexpr bool isBurning(int fire) {
    return fire == kFireBurning1 || fire == kFireBurning2;
}

// Burns every fire on the board down by one phase.
void decayFires(Game& g);

// Confirms the flame chain: its cells catch fire, for 2 AP in all. An empty chain costs nothing.
void lightFlameChain(Game& g);

// Skarrid `index` caught in the flames dies five times in six.
void burnSkarrid(Game& g, int index);

}  // namespace vaskorr

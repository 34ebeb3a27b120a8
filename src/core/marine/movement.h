// SPDX-License-Identifier: GPL-3.0-or-later
// Turning and stepping the selected marine: the eight arrows and about face.
#pragma once

#include "state/game.h"

namespace vaskorr {

inline constexpr const char* kMarineStepCue = "\\sound\\marstep.wav";

// The arrows of the Control group, by index.
enum Arrow : int {
    kArrowNorth = 0,
    kArrowEast = 1,
    kArrowSouth = 2,
    kArrowWest = 3,
    kArrowNorthEast = 4,
    kArrowSouthEast = 5,
    kArrowSouthWest = 6,
    kArrowNorthWest = 7,
};
inline constexpr int kArrowCount = 8;

// Arrow `index`: a quarter turn towards an orthogonal direction the marine does not face, or a
// step to the neighbouring cell in that direction. During placement only the turn.
void pressArrow(Game& g, int index);

// Turns the selected marine about: two quarter turns to the right.
void turnAbout(Game& g);

}  // namespace vaskorr

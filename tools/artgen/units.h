// SPDX-License-Identifier: GPL-3.0-or-later
// The figures on the board: marines by weapon, Skarrid in two frames, and radar blips. Each
// figure is drawn facing north once; the other facings are exact quarter turns of it.
#pragma once

#include <QImage>

namespace vaskorr::art {

// Facings as the game stores them.
enum Facing { kNorth = 0, kEast = 1, kSouth = 2, kWest = 3 };

enum class MarineKind { StormKinter, HeavyFlamer, Sergeant, AssaultCannon };

// A marine of the kind, facing the given way (keyed, 32 x 32).
QImage marineSprite(MarineKind kind, int facing);

// A Skarrid facing the given way in animation frame 1 or 2 (keyed, 32 x 32).
QImage skarridSprite(int facing, int frame);

// A blip in pulse frame 1..3 (keyed, 32 x 32).
QImage blipSprite(int frame);

}  // namespace vaskorr::art

// SPDX-License-Identifier: GPL-3.0-or-later
// Fire and shots, and the big rings drawn around a cell: burning, targeted, selected.
#pragma once

#include <QImage>

namespace vaskorr::art {

// The flash in the cell in front of a firing marine, blazing out towards `facing` (keyed 32).
QImage muzzleFlash(int facing);

// A cell chosen for the flamer's chain: strength 1 once, 2 twice (keyed 32).
QImage freshFlame(int strength);

// A cell of nothing but the key colour: draws as no change.
QImage transparentCell();

enum class Ring { Flame, Target, Select };

// Which edge of the board cuts the ring off: none (48 x 48), the top (48 x 40), the left
// (40 x 48) or both (40 x 40). A cut ring is the full ring less its first 8 rows or columns.
enum class RingCut { None, Top, Left, TopLeft };

QImage ringSprite(Ring ring, RingCut cut);

}  // namespace vaskorr::art

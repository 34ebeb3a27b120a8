// SPDX-License-Identifier: GPL-3.0-or-later
// The values of a save read back, checked one by one before any of it reaches the game: every code
// within its set, every cell on the board (or -1 where the game keeps "none"), every record the
// board names present and of the right kind, every count sensible. A file that passes could have
// come from play, so nothing in the rules meets a value it does not expect.
#pragma once

#include <string>

#include "state/save_file.h"

namespace vaskorr {

// The first value out of place, in plain words ("marine 3 faces 7"); empty when all are sound.
std::string saveValueProblem(const SaveImage& image);

}  // namespace vaskorr

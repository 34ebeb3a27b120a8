// SPDX-License-Identifier: GPL-3.0-or-later
// A second, deliberately plain reading of the sight rules, written step by step from the design
// notes without sharing any code with the game's own sightGradeOfWorkingCells. The property test compares the two.
#pragma once

#include "state/game_state.h"

namespace vaskorr::test {

// The sight grade (0..3) of cell (tx, ty) for the marine whose index stands on (ox, oy).
int referenceSightGrade(const GameState& s, int ox, int oy, int tx, int ty);

}  // namespace vaskorr::test

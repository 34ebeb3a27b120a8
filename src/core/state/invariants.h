// SPDX-License-Identifier: GPL-3.0-or-later
// The game's invariants, checked by tests and the driver after every handler: every unit on the
// board stands on exactly one cell that names it, the board names no unit that is not there,
// points are never negative and the selection is a marine record.
#pragma once

#include <string>
#include <vector>

#include "state/game_state.h"

namespace vaskorr {

// One named message per broken invariant; empty when the state is sound.
std::vector<std::string> stateProblems(const GameState& s);

inline bool stateIsOk(const GameState& s) {
    return stateProblems(s).empty();
}

}  // namespace vaskorr

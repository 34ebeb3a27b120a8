// SPDX-License-Identifier: GPL-3.0-or-later
// How the objective stands, as the status beside the board shows it at all times: the objective,
// its measures ("Kills 12/30", "Escaped 1/5"), a mission's own note (flamer fuel against the
// squares still to burn) and the turn ("Turn 7 of 16" where the mission counts them).
#pragma once

#include <string>
#include <vector>

#include "state/game_state.h"

namespace vaskorr {

struct ObjectiveStatus {
    std::string objective;              // the objective's first line; empty without a mission
    std::vector<std::string> progress;  // the measures and the note, one a line
    std::string turn;                   // "Turn 7", "Turn 7 of 16"
    bool operator==(const ObjectiveStatus&) const = default;
};

ObjectiveStatus objectiveStatus(const GameState& s);

// The progress lines joined for the log: "Kills 12/30, Escaped 1/5".
std::string progressText(const ObjectiveStatus& status);

}  // namespace vaskorr

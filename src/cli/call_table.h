// SPDX-License-Identifier: GPL-3.0-or-later
// The game's procedures by name, for the driver's `call` command.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "cli/variables.h"
#include "state/game.h"

namespace vaskorr::cli {

struct Procedure {
    using Run = std::function<std::optional<int>(Game&, std::span<const int>)>;
    using RunWithVars =
        std::function<std::optional<int>(Game&, WorkingVars&, std::span<const int>)>;

    int arity;  // number of integer arguments
    // Runs the procedure; its 16-bit result, or nullopt for a procedure without one.
    Run run;
    // Set instead of `run` for a procedure that takes some of its arguments from the working
    // variables, or gives a result there.
    RunWithVars runWithVars = nullptr;
};

const Procedure* findProcedure(std::string_view name);

}  // namespace vaskorr::cli

// The game's procedures by name, for the driver's `call` command.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "state/game.h"

namespace vaskorr::cli {

struct Procedure {
    int arity;  // number of integer arguments
    // Runs the procedure; its 16-bit result, or nullopt for a procedure without one.
    std::function<std::optional<int>(Game&, std::span<const int>)> run;
};

const Procedure* findProcedure(std::string_view name);

}  // namespace vaskorr::cli

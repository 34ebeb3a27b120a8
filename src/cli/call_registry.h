// SPDX-License-Identifier: GPL-3.0-or-later
// Each subsystem registers its procedures for the driver's `call` command in a file of its own.
#pragma once

#include <map>
#include <string>

#include "cli/call_table.h"
#include "cli/state_json.h"

namespace vaskorr::cli {

using ProcedureTable = std::map<std::string, Procedure, std::less<>>;
using Args = std::span<const int>;

void registerStateProcedures(ProcedureTable& t);
void registerTurnProcedures(ProcedureTable& t);
void registerMissionProcedures(ProcedureTable& t);
void registerSightProcedures(ProcedureTable& t);
void registerSkarridProcedures(ProcedureTable& t);
void registerMarineProcedures(ProcedureTable& t);
void registerCombatProcedures(ProcedureTable& t);
void registerViewProcedures(ProcedureTable& t);
Json tileJson(const GameState& s, int x, int y);  // the `tile` command's answer (calls_view.cpp)

// A procedure on the game with no arguments and no result.
template <void (*Proc)(Game&)>
Procedure gameProc() {
    return {0, [](Game& g, Args) -> std::optional<int> {
                Proc(g);
                return std::nullopt;
            }};
}

// A procedure on the state with no arguments and no result.
template <void (*Proc)(GameState&)>
Procedure stateProc() {
    return {0, [](Game& g, Args) -> std::optional<int> {
                Proc(g.s);
                return std::nullopt;
            }};
}

}  // namespace vaskorr::cli

// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/call_table.h"

#include "cli/call_registry.h"

namespace vaskorr::cli {
namespace {

ProcedureTable buildTable() {
    ProcedureTable t;
    registerStateProcedures(t);
    registerTurnProcedures(t);
    registerMissionProcedures(t);
    registerSightProcedures(t);
    registerSkarridProcedures(t);
    registerMarineProcedures(t);
    registerCombatProcedures(t);
    registerViewProcedures(t);
    return t;
}

}  // namespace

const Procedure* findProcedure(std::string_view name) {
    // Built on the first lookup and kept for the program's lifetime, so the returned pointer stays
    // valid; the transparent comparator lets find take a string_view without making a string.
    static const ProcedureTable table = buildTable();
    auto it = table.find(name);
    return it == table.end() ? nullptr : &it->second;
}

}  // namespace vaskorr::cli

// Procedures of the turn engine and start-up.
#include "cli/call_registry.h"

namespace vaskorr::cli {

void registerTurnProcedures(ProcedureTable&) {}

}  // namespace vaskorr::cli

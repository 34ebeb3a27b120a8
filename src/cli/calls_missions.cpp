// Procedures of the missions, their objects and the report.
#include "cli/call_registry.h"

namespace vaskorr::cli {

void registerMissionProcedures(ProcedureTable&) {}

}  // namespace vaskorr::cli

#include "skarrid/blips.h"

namespace vaskorr {

// Blips placed in a map come to life with the Skarrid rules; until then a map's blips stay inert.
void CheckMapForBlips(Game&) {}

}  // namespace vaskorr

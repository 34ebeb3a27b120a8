#include "skarrid/blips.h"

namespace vaskorr {

// The blip rules arrive with the Skarrid side. Until then a map's blips stay inert: none are
// registered, none arrive and none move. The reveal (FlipBlip) lives in skarrid/reveal.cpp.
void CheckMapForBlips(Game&) {}
void NewBlips(Game&, int) {}
void BlipPathLOS(Game&, int) {}
void MoveBlip(Game&, int) {}

}  // namespace vaskorr

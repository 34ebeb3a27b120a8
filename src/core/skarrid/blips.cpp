#include "skarrid/blips.h"

namespace vaskorr {

// The blip rules arrive with the Skarrid side. Until then a map's blips stay inert: none are
// registered, none arrive, none are revealed and none move.
void CheckMapForBlips(Game&) {}
void NewBlips(Game&, int) {}
void FlipBlip(Game&, int) {}
void BlipPathLOS(Game&, int) {}
void MoveBlip(Game&, int) {}

}  // namespace vaskorr

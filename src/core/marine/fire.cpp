#include "marine/fire.h"

namespace vaskorr {

// Fires burn on unchanged until the flamer rules arrive with the marine actions.
void DecayFire(Game&) {}

}  // namespace vaskorr

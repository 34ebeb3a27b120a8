#include "turn/marine_orders.h"

namespace vaskorr {

// These orders arrive with ranged fire and overwatch; until then a key or a click that gives one
// does nothing.
void kinter_Click(Game&) {}
void btnAuxWeapon_Click(Game&) {}

}  // namespace vaskorr

#include "turn/marine_orders.h"

namespace vaskorr {

// These orders arrive with the marine actions (movement, ranged fire, doors, overwatch); until
// then a key that gives one does nothing.
void Control_Click(Game&, int) {}
void kinter_Click(Game&) {}
void Doorbutton_Click(Game&) {}
void btnAuxWeapon_Click(Game&) {}

}  // namespace vaskorr

#include "turn/marine_orders.h"

#include "marine/aux_weapon.h"
#include "marine/ranged_fire.h"

namespace vaskorr {

void fireOrder(Game& g) {
    fireButtonAction(g);
}

void useAuxWeapon(Game& g) {
    auxWeaponAction(g);
}

}  // namespace vaskorr

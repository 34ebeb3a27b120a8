#include "turn/marine_orders.h"

#include "marine/aux_weapon.h"
#include "marine/ranged_fire.h"

namespace vaskorr {

void kinter_Click(Game& g) {
    fireButtonAction(g);
}

void btnAuxWeapon_Click(Game& g) {
    auxWeaponAction(g);
}

}  // namespace vaskorr

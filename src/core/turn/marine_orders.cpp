#include "turn/marine_orders.h"

#include "marine/aux_weapon.h"
#include "marine/object_actions.h"
#include "marine/ranged_fire.h"
#include "state/panel.h"
#include "turn/turn_sequence.h"

namespace vaskorr {

void fireOrder(Game& g) {
    fireButtonAction(g);
}

void useAuxWeapon(Game& g) {
    auxWeaponAction(g);
}

void useMissionObject(Game& g) {
    if (handleMissionObject(g) == ObjectOutcome::EndsPhase) {
        endMarinePhase(g);
        g.panel[Button::cmdMOK].visible = false;
    }
}

}  // namespace vaskorr

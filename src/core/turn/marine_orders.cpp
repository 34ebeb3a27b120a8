// SPDX-License-Identifier: GPL-3.0-or-later
#include "turn/marine_orders.h"

#include "marine/object_actions.h"
#include "state/panel.h"
#include "turn/turn_sequence.h"

namespace vaskorr {

// ObjectOutcome::EndsPhase ends the marine phase first, then hides the object button on the panel.
void useMissionObject(Game& g) {
    if (handleMissionObject(g) == ObjectOutcome::EndsPhase) {
        endMarinePhase(g);
        g.panel[Button::MissionObject].visible = false;
    }
}

}  // namespace vaskorr

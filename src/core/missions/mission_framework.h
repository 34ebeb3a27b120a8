// What every mission shares: deployment, standard weapons, the placement stage, the objective.
#pragma once

#include "state/game.h"

namespace vaskorr {

// Enters the placement stage at the end of a setup that deploys marines.
void PlaceMarines(Game& g);

// Gives the marine in `slot` the standard weapons of that slot.
void Set_Marine_Weapons(Game& g, int slot);

// Writes the mission objective and the turn number to the message panel.
void FlashInfo(Game& g);

// The mission-status button.
void MissStatbtn_Click(Game& g);

}  // namespace vaskorr

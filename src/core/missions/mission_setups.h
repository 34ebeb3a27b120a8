// The setups of the eighteen missions: each deploys its squads, sets its reinforcement and
// objective values and opens the placement stage (KESH 2 begins the mission at once).
#pragma once

#include "state/game.h"

namespace vaskorr {

// Campaign 1, KESH.
void KESH_1_Setup(Game& g);
void KESH_2_Setup(Game& g);  // random deployment, no placement stage
void KESH_3_Setup(Game& g);  // the data unit starts with slot 4
void KESH_4_Setup(Game& g);
void KESH_5_Setup(Game& g);
void KESH_6_Setup(Game& g);

// Campaign 2, TORVAK.
void TORVAK_1_Setup(Game& g);
void TORVAK_2_Setup(Game& g);
void TORVAK_3_Setup(Game& g);  // seven marines in squads of four and three
void TORVAK_4_Setup(Game& g);
void TORVAK_5_Setup(Game& g);
void TORVAK_6_Setup(Game& g);  // seven marines in one squad

// Campaign 3, VALDREN.
void VALDREN_1_Setup(Game& g);
void VALDREN_2_Setup(Game& g);
void VALDREN_3_SETUP(Game& g);
void VALDREN_4_Setup(Game& g);
void VALDREN_5_Setup(Game& g);  // the pods' hit counters
void VALDREN_6_Setup(Game& g);  // slots 4 and 9 carry the toxins

}  // namespace vaskorr

// The checks each mission makes at the end of the marine phase and of the Skarrid phase: they
// read the counters and the board and end the mission with the report when it is won, lost or
// drawn. The mission table says which mission has which.
#pragma once

#include "state/game.h"

namespace vaskorr {

// Campaign 1, KESH.
void KESH_1_EndofMarinePhase(Game& g);   // the south room all on fire
void KESH_1_EndofSkarridPhase(Game& g);  // enough fuel left to do it
void KESH_2_EndofMarinePhase(Game& g);   // thirty kills
void KESH_2_EndofSkarridPhase(Game& g);
void KESH_3_EndofMarinePhase(Game& g);  // the data unit out, or wandering when dropped
void KESH_3_EndofSkarridPhase(Game& g);
void KESH_4_EndofMarinePhase(Game& g);  // both western rooms on fire
void KESH_4_EndofSkarridPhase(Game& g);
void KESH_5_EndofMarinePhase(Game& g);   // five escapes
void KESH_6_EndofSkarridPhase(Game& g);  // the toxins held for sixteen turns

// Campaign 2, TORVAK.
void TORVAK_1_EndofMarinePhase(Game& g);  // the cargo bay doors open
void TORVAK_2_EndofMarinePhase(Game& g);  // the exit after 25 kills, four escapes
void TORVAK_2_EndofSkarridPhase(Game& g);
void TORVAK_3_EndofMarinePhase(Game& g);   // three escapes
void TORVAK_4_EndofMarinePhase(Game& g);   // the archive carried out
void TORVAK_5_EndofMarinePhase(Game& g);   // the damping controls destroyed
void TORVAK_6_EndofMarinePhase(Game& g);   // two escapes...
void TORVAK_6_EndofSkarridPhase(Game& g);  // ...within twelve turns

// Campaign 3, VALDREN.
void VALDREN_1_EndofMarinePhase(Game& g);   // four entry points sealed
void VALDREN_2_EndofSkarridPhase(Game& g);  // the section cleared after turn 11
void VALDREN_3_EndofMarinePhase(Game& g);   // the download made
void VALDREN_4_EndofMarinePhase(Game& g);   // the control computer shut down
void VALDREN_5_EndofMarinePhase(Game& g);   // seven hits on the pods
void VALDREN_6_EndofMarinePhase(Game& g);   // toxins in an air pump

}  // namespace vaskorr

// SPDX-License-Identifier: GPL-3.0-or-later
// The checks each mission makes at the end of the marine phase and of the Skarrid phase: they
// read the counters and the board and end the mission with the report when it is won, lost or
// drawn. The mission table says which mission has which.
#pragma once

#include <string>

#include "state/game.h"

namespace vaskorr {

// Campaign 1, KESH.
void kesh1AfterMarinePhase(Game& g);   // the south room all on fire
void kesh1AfterSkarridPhase(Game& g);  // enough fuel left to do it
void completeAtThirtyKills(Game& g);   // KESH 2, after either phase
void kesh3AfterMarinePhase(Game& g);   // the data unit lost, out, or wandering when dropped
void failWhenDataUnitLost(Game& g);    // KESH 3, after the Skarrid phase
void kesh4AfterMarinePhase(Game& g);  // both western rooms on fire
void kesh4AfterSkarridPhase(Game& g);
void kesh5AfterMarinePhase(Game& g);   // five escapes
void kesh6AfterSkarridPhase(Game& g);  // the toxins held for sixteen turns
// The squares of the rooms still to burn against the fuel left, for the status.
std::string kesh1FuelNote(const GameState& s);
std::string kesh4FuelNote(const GameState& s);

// Campaign 2, TORVAK.
void torvak1AfterMarinePhase(Game& g);  // the cargo bay doors open
void torvak2AfterMarinePhase(Game& g);  // the exit after 25 kills, four escapes
void torvak2AfterSkarridPhase(Game& g);
void torvak3AfterMarinePhase(Game& g);   // three escapes
void torvak4AfterMarinePhase(Game& g);   // the archive carried out
void torvak5AfterMarinePhase(Game& g);   // the damping controls destroyed
void torvak6AfterMarinePhase(Game& g);   // two escapes...
void torvak6AfterSkarridPhase(Game& g);  // ...within twelve turns

// Campaign 3, VALDREN.
void valdren1AfterMarinePhase(Game& g);   // four entry points sealed
void valdren2AfterSkarridPhase(Game& g);  // the section cleared after turn 11
void valdren3AfterMarinePhase(Game& g);   // the download made
void valdren4AfterMarinePhase(Game& g);   // the control computer shut down
void valdren5AfterMarinePhase(Game& g);   // seven hits on the pods
void valdren6AfterMarinePhase(Game& g);   // toxins in an air pump

}  // namespace vaskorr

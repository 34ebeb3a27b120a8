// SPDX-License-Identifier: GPL-3.0-or-later
// What every mission shares: deployment, standard weapons, the placement stage, the objective.
#pragma once

#include "state/game.h"

namespace vaskorr {

inline constexpr const char* kClickCue = "\\sound\\click.wav";
inline constexpr const char* kPlacingMarinesText = "PLACING MARINES";
inline constexpr const char* kBeginMissionCaption = "Begin Mission";

// Enters the placement stage at the end of a setup that deploys marines.
void startPlacement(Game& g);

// The weapons a marine can be issued: a sergeant's storm kinter and power sword, a trooper's
// storm kinter, or a heavy flamer with a full tank.
enum class Kit { Sergeant, Trooper, Flamer };
void issueKit(MarineRecord& m, Kit kit, i16 flamerReloads = 1);

// The kit of a slot in the standard squads: sergeants in slots 0 and 5, flamers in 3 and 8.
Kit standardKit(int slot);

// Gives the marine in `slot` the standard kit of that slot; flamers are marked as Skarrid
// targets when the mission says so.
void armMarine(Game& g, int slot);

// Writes the mission objective and the turn number to the message panel.
void flashObjective(Game& g);

// The mission-status button, and a marine leaving through an exit: the button's click, then the
// objective and the turn number.
void showMissionStatus(Game& g);

}  // namespace vaskorr

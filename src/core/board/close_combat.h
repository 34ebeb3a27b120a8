// SPDX-License-Identifier: GPL-3.0-or-later
// Close combat: one procedure, rollCloseCombat, decides every blow of either side, the marines'
// and the Skarrid's alike.
#pragma once

#include "state/game.h"

namespace vaskorr {

inline constexpr const char* kAirSwingCue = "\\sound\\airswing.wav";
inline constexpr const char* kParryCue = "\\sound\\parry.wav";
inline constexpr const char* kFistHitCue = "\\sound\\fisthit.wav";
inline constexpr const char* kSwordHitCue = "\\sound\\swordhit.wav";
inline constexpr const char* kParryQuestion = "Do you wish to parry?";
inline constexpr const char* kTiedTitlePrefix = "Combat tied at ";

inline constexpr double kSwingPause = 0.05;

// Outcomes of a close combat.
enum AssaultResult : i16 {
    kAssaultUndecided = 0,    // a tie stands, or nothing happened
    kAssaultSkarridWins = 1,  // for a marine striking a door: the blow fails
    kAssaultMarineWins = 2,
    kAssaultObjectDestroyed = 3,  // a Skarrid wrecked the mission object
};

// Resolves one close combat of the attacker on `attacker` against the defender on `defender` and
// returns its outcome. It applies nothing: each caller applies the outcome itself.
i16 rollCloseCombat(Game& g, Cell attacker, Cell defender);

}  // namespace vaskorr

// SPDX-License-Identifier: GPL-3.0-or-later
// What each marine action costs in points (AP first, then command points). One table, read by
// the actions that spend the points and by the panel that offers them.
#pragma once

namespace vaskorr {

inline constexpr int kTurnCost = 1;           // a quarter turn
inline constexpr int kForwardStepCost = 1;    // a step forwards or sideways
inline constexpr int kBackwardStepCost = 2;   // a step (partly) backwards
inline constexpr int kAboutFaceTurnCost = 1;  // each of the two quarter turns of an about face
inline constexpr int kAboutFaceCost = 2 * kAboutFaceTurnCost;
inline constexpr int kDoorActionCost = 1;  // opening or closing a door
inline constexpr int kGunShotCost = 1;     // a storm-kinter or assault-cannon shot
inline constexpr int kFlamerShotCost = 2;  // a heavy-flamer chain
inline constexpr int kAssaultCost = 1;     // a close assault
inline constexpr int kOverwatchCost = 2;
inline constexpr int kKinterClearJamCost = 1;
inline constexpr int kCannonClearJamCost = 2;
inline constexpr int kReloadCost = 4;
// The mission objects.
inline constexpr int kDataUnitCost = 1;    // taking the data unit from the floor or a comrade
inline constexpr int kCargoDoorsCost = 2;  // opening the cargo bay doors at the console
inline constexpr int kArchiveCost = 2;     // picking up the archive
inline constexpr int kDownloadCost = 4;    // downloading from the console
inline constexpr int kUseConsoleCost = 4;  // shutting down the control computer
inline constexpr int kDropToxinsCost = 1;  // putting the toxins down
inline constexpr int kGetToxinsCost = 2;   // picking the toxins up
inline constexpr int kAttachCost = 2;      // attaching the toxins to an air pump

}  // namespace vaskorr

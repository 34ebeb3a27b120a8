// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing the marine the player acts with.
#pragma once

#include "state/game.h"

namespace vaskorr {

inline constexpr const char* kNextMarineCaption = "Next Marine";
inline constexpr const char* kSelectCue = "\\sound\\select.wav";

// The record of the selected marine (mIdx); nullptr when mIdx names no record.
MarineRecord* selectedMarine(GameState& s);
const MarineRecord* selectedMarine(const GameState& s);

// True when a marine of the two squads (records 0..9) is on the board.
bool anyMarineOnBoard(const GameState& s);

// The lowest record 0..9 on the board, or -1.
int firstMarineOnBoard(const GameState& s);

// Selects the next marine on the board; ends the mission when there is none.
void selectNextMarine(Game& g);

// The player moves on from the selected marine: his undo record goes, a marine that has started
// acting loses the rest of his AP, and an armed move-and-fire is his alone (the next marine's first
// step must not fire, least of all a flamer's, for free).
void leaveSelectedMarine(Game& g);

// The Next Marine button.
void nextMarineOrder(Game& g);

// Ends the mission when no marine is left on the board.
void endIfSquadLost(Game& g);

// Recentres the view on marine `index` when it lies outside the view.
void keepMarineInView(Game& g, int index);

// Writes the selected marine's name line into the panel.
void showMarineName(Game& g);

}  // namespace vaskorr

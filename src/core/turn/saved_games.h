// SPDX-License-Identifier: GPL-3.0-or-later
// The Game menu's Save and Load: the game in progress to a file and back. Both are refused, with a
// message box and nothing changed, when the file cannot be written or read, when a read file is
// not a sound save, and while a target pick is awaited (the order that waits for it is under way
// and cannot be written down).
#pragma once

#include <string>

#include "state/game.h"

namespace vaskorr {

// True while an order waits for a choice on the board (a target or an overkill pick, a flame
// chain being laid): the window offers no Save or Load then.
bool orderPending(const GameState& s);

// Writes the game to `path` in the save format, replacing the file only once all of it is written.
bool saveGame(Game& g, const std::string& path);

// saveGame without its box, for the saves the game makes by itself: false with `error`, the
// sentence saveGame would show, when the game cannot be written. The pick under way is the
// caller's to check.
bool writeSaveFile(const Game& g, const std::string& path, std::string& error);

// Replaces the game with the one saved at `path`; the dice go on where the saved game left them.
bool restoreGame(Game& g, const std::string& path);

}  // namespace vaskorr

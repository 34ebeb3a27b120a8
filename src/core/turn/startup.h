// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up and the life of the main window: the empty game, opening a map, the menu commands
// that exist outside play.
#pragma once

#include <string>

#include "state/game.h"
#include "state/mission_rules.h"
#include "version.h"

namespace vaskorr {

inline constexpr const char* kWindowCaption = "Vaskorr-SP " VASKORR_VERSION;
inline constexpr const char* kMapErrorTitle = "Vaskorr";

// Resets the game to the empty board (the state of program start).
void resetGame(Game& g);

// After the report of an ended mission: the empty board again, with no map, and the game taking
// orders once more so that the next mission can open. A game ended by Exit stays ended.
void leaveEndedMission(Game& g);

// Creation of the main window: the empty game, the player's default option, the caption.
void createEmptyGame(Game& g);

// Loading of the main window with the program's command line (one map path, taken whole, or
// empty). Returns false, leaving the empty board, when the command-line map cannot be opened;
// `error` then says why.
bool startWithCommandLine(Game& g, const std::string& commandLine, std::string& error);

// Opens the map file at `path`, starts its mission (setup, placement, briefing) and shows its
// board. A file that cannot be read or is not a map is refused with a message box and changes
// nothing.
bool loadMission(Game& g, const std::string& path);

// Like loadMission, but reports a refusal in `error` instead of a message box, and leaves the
// board to be drawn by the caller.
bool tryReadMap(Game& g, const std::string& path, std::string& error);

// The Game menu's Open command: asks for a file, then opens it. Whether a map was opened.
bool openMapFromMenu(Game& g);

// "Begin Mission": ends the placement of the squads and starts the mission.
void beginMission(Game& g);

// Begins the mission after placement (or at once, from a setup without placement): opening phase
// and blips, the target object's cell, fresh statistics, the first drawing. A mission that opens
// with a Skarrid phase plays it at once.
void finishSetup(Game& g);

// Runs a mission's setup; a mission that opens without placement is finished at once.
void setUpMission(Game& g, const MissionEntry& mission);

}  // namespace vaskorr

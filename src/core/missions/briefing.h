// SPDX-License-Identifier: GPL-3.0-or-later
// Pages of the briefing window: the mission's briefing and the controls help.
#pragma once

#include <string>

#include "state/game.h"

namespace vaskorr {

// "maps/<campaign><mission>.html", relative to the program's folder.
std::string briefingPage(const GameState& s);
inline constexpr const char* kHelpPage = "ctrlhelp.html";

// Shows the page if it exists; false (and nothing shown) when it is missing.
bool loadBriefing(Game& g);
bool loadHelp(Game& g);

}  // namespace vaskorr

// SPDX-License-Identifier: GPL-3.0-or-later
#include "missions/briefing.h"

namespace vaskorr {

// The two numbers are joined without padding: campaign 2, mission 5 gives "maps/25.html".
std::string briefingPage(const GameState& s) {
    return "maps/" + std::to_string(s.mission.campaign) + std::to_string(s.mission.number) + ".html";
}

// The result is whatever the platform's showBriefing returns for that page.
bool loadBriefing(Game& g) { return g.platform.showBriefing(briefingPage(g.s)); }

bool loadHelp(Game& g) { return g.platform.showBriefing(kHelpPage); }

}  // namespace vaskorr

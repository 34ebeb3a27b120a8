// SPDX-License-Identifier: GPL-3.0-or-later
// The game as JSON, in the names and shapes the driver's users rely on.
#pragma once

#include <nlohmann/json.hpp>

#include "cli/recording_platform.h"
#include "cli/variables.h"
#include "state/game.h"

namespace vaskorr::cli {

using Json = nlohmann::ordered_json;

// The whole dump, with the driver's working variables `vars` among the game's scalars. Drains the
// messages, sounds and boxes recorded since the previous dump.
Json dumpGame(const Game& g, const WorkingVars& vars, RecordingPlatform& platform);

Json varsJson(const GameState& s, const WorkingVars& vars);
Json marinesJson(const GameState& s);
Json skarridsJson(const GameState& s);
Json blipsJson(const GameState& s);
Json panelJson(const PanelState& p);
Json menuJson(const GameState& s);

Json cellJson(const GameState& s, int x, int y);
Json layerJson(const GameState& s, int layer);

}  // namespace vaskorr::cli

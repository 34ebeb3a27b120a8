// SPDX-License-Identifier: GPL-3.0-or-later
// The game as JSON, in the names and shapes the driver's users rely on.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "cli/recording_platform.h"
#include "cli/variables.h"
#include "state/game.h"

namespace vaskorr::cli {

using Json = nlohmann::ordered_json;

// `j` as one line of text. A text in it that is not UTF-8 (a file name from the command line or a
// script, or a message quoting one) has each bad byte written as U+FFFD instead of stopping the
// driver.
inline std::string jsonLine(const Json& j) {
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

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

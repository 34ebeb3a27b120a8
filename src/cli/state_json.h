// The game as JSON, in the names and shapes the driver's users rely on.
#pragma once

#include <nlohmann/json.hpp>

#include "cli/recording_platform.h"
#include "state/game.h"

namespace vaskorr::cli {

using Json = nlohmann::ordered_json;

// The whole dump. Drains the messages, sounds and boxes recorded since the previous dump.
Json dumpGame(const Game& g, RecordingPlatform& platform);

Json varsJson(const GameState& s);
Json marinesJson(const GameState& s);
Json skarridsJson(const GameState& s);
Json blipsJson(const GameState& s);
Json panelJson(const PanelState& p);
Json menuJson(const GameState& s);

Json cellJson(const GameState& s, int x, int y);
Json layerJson(const GameState& s, int layer);

}  // namespace vaskorr::cli

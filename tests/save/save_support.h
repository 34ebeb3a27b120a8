// SPDX-License-Identifier: GPL-3.0-or-later
// What the save tests share: the mission maps the build compiles, a real game's save, the game
// part of a dump, and sealing hand-made bytes so that only their values can give them away.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "harness.h"

namespace vaskorr::test {

std::string missionMap(const std::string& name);

// The lines of a random game of mission `map` from `seed`, at most `actions` actions.
std::vector<std::string> randomGameLines(const std::string& map, std::uint64_t seed, int actions);

// A dump without what was shown or heard on the way (messages, sounds, boxes, events, briefing):
// the game itself.
Json gameOf(Json dump);

// The bytes of a save of a random game of mission 25 a few turns in, made once.
const std::vector<std::uint8_t>& realSave();

// Writes the payload's length and checksum into the header again, as the writer would have.
void reseal(std::vector<std::uint8_t>& bytes);

}  // namespace vaskorr::test

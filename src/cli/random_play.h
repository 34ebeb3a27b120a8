// SPDX-License-Identifier: GPL-3.0-or-later
// Random play: one game of a map, played from a seed with actions the player could really take,
// every one of them a driver command line, with the game's invariants checked after each. The
// lines of a game are kept, so `vaskorr-cli --seed N` replays any game exactly.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace vaskorr::cli {

struct RandomPlayOptions {
    int maxActions = 3000;  // a game that reaches either cap stops, unfinished
    int maxTurns = 60;
    // When set, every line is written here (and flushed) as it is run, so that a game that
    // crashes the program still leaves its script behind.
    std::ostream* trace = nullptr;
};

struct RandomGame {
    std::string map;
    std::uint64_t seed = 0;
    int actions = 0;  // player actions run (the queued answers not counted)
    int turns = 0;    // TurnCount at the end
    bool ended = false;
    std::optional<int> result;          // the report's result, once it was shown
    std::vector<std::string> problems;  // broken invariants, or the exception that escaped
    std::string failedLine;             // the line after which they were found
    std::vector<std::string> script;    // every line run, the map's load first

    bool failed() const { return !problems.empty(); }
};

// Plays one game of the map at `mapPath` (loaded as the script's `load` line names it) with the
// game's dice seeded by `seed`, as `vaskorr-cli --seed` does. The choice of actions has dice of
// its own, seeded from `seed` too.
RandomGame playRandomGame(const std::string& mapPath, std::uint64_t seed,
                          const std::string& programFolder, const RandomPlayOptions& options = {});

// The one JSON line of a game: {"randomPlay":MAP,"seed":N,"actions":A,"turns":T,"ended":B,
// "result":R|null}, with "failed":true added for a failed game.
std::string randomGameJson(const RandomGame& game);

// A failed game as a script that replays it: the problems as comments, then every line.
std::string replayScript(const RandomGame& game);

}  // namespace vaskorr::cli

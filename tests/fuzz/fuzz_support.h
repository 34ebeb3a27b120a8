// SPDX-License-Identifier: GPL-3.0-or-later
// What the fuzz targets share: a scratch folder of their own for the files an input becomes, a
// game on the recording platform, and the checks that turn a broken game into a crash the fuzzer
// sees.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "cli/recording_platform.h"
#include "state/game.h"

namespace vaskorr::fuzz {

// A folder made for this process, emptied between inputs.
const std::string& scratchFolder();

// Removes every file in the scratch folder but `keep`.
void clearScratch(const std::string& keep = "");

// Writes `bytes` to `name` in the scratch folder; its full path.
std::string writeScratch(const std::string& name, std::span<const std::uint8_t> bytes);

// The real map the script target plays on, copied into the scratch folder as "real.map".
std::string realMapInScratch();

// A game with fixed dice on a platform that records everything (and answers no).
struct FuzzGame {
    FuzzGame();
    cli::RecordingPlatform platform;
    RandomSource rng;
    Game game;
};

// Aborts with the problems when the game's invariants are broken.
void requireSoundState(const GameState& s, const char* after);

// Plays on from where the game stands: begins a mission still being placed, then ends two marine
// phases (each with its Skarrid phase), as a player who only presses the turn button would.
void playTwoTurns(Game& g);

}  // namespace vaskorr::fuzz

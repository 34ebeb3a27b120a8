// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a saved game: refused with the game untouched, or restored into a game that keeps
// its invariants while it plays on.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "fuzz_support.h"
#include "state/save_file.h"
#include "turn/saved_games.h"

using namespace vaskorr;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    const bool valid = parseSaveBytes(bytes).image.has_value();

    fuzz::FuzzGame f;
    const std::string path = fuzz::writeScratch("fuzzed.vsave", bytes);
    const std::vector<std::uint8_t> before = saveBytes(f.game);
    bool restored = false;
    runHandler(f.game, [&] { restored = restoreGame(f.game, path); });
    if (restored != valid) std::abort();  // the file and the bytes were judged differently
    if (!restored) {
        if (saveBytes(f.game) != before) std::abort();  // a refused save changed the game
        return 0;
    }
    fuzz::requireSoundState(f.game.s, "the save was restored");
    fuzz::playTwoTurns(f.game);
    return 0;
}

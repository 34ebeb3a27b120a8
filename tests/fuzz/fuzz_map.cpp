// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a map file: read and checked as the game and the map compiler check it, then, when
// the game takes it, the mission set up and two turns played. A refused file must leave the game
// exactly as it was; a taken one must keep the game's invariants.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "fuzz_support.h"
#include "map_check.h"
#include "state/map_file.h"
#include "turn/startup.h"

using namespace vaskorr;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    MapParse parsed = parseMapBytes({bytes.begin(), bytes.end()});
    if (parsed.map) (void)checkMap(*parsed.map);

    fuzz::FuzzGame f;
    const std::string path = fuzz::writeScratch("fuzzed.map", bytes);
    const std::string before = f.game.s.board.mapName;
    bool taken = false;
    runHandler(f.game, [&] { taken = loadMission(f.game, path); });
    if (taken != parsed.map.has_value()) std::abort();  // the game and the reader disagree
    if (!taken) {
        if (f.game.s.board.mapName != before) std::abort();  // a refused map changed the game
        return 0;
    }
    fuzz::requireSoundState(f.game.s, "the map was opened");
    fuzz::playTwoTurns(f.game);
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "state/invariants.h"
#include "turn/startup.h"
#include "turn/turn_sequence.h"

namespace vaskorr::fuzz {

namespace fs = std::filesystem;

const std::string& scratchFolder() {
    // The function-local static creates the folder once per process on first use; mkdtemp replaces
    // the XXXXXX with a unique suffix in place, and a failure aborts the process.
    static const std::string folder = [] {
        std::string pattern = (fs::temp_directory_path() / "vaskorr-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        return pattern;
    }();
    return folder;
}

void clearScratch(const std::string& keep) {
    std::error_code ec;
    // Errors go into ec instead of being thrown, so an entry that cannot be listed or removed is
    // passed over; with the default empty keep, everything in the folder is removed.
    for (const auto& entry : fs::directory_iterator(scratchFolder(), ec))
        if (entry.path().filename() != keep) fs::remove_all(entry.path(), ec);
}

std::string writeScratch(const std::string& name, std::span<const std::uint8_t> bytes) {
    const std::string path = scratchFolder() + "/" + name;
    // Truncation makes a shorter input fully replace a longer earlier file of the same name.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
}

std::string realMapInScratch() {
    const std::string path = scratchFolder() + "/real.map";
    std::error_code ec;
    // Overwriting lets repeated calls succeed; a failed copy aborts with the system's reason.
    fs::copy_file(VASKORR_FUZZ_REAL_MAP, path, fs::copy_options::overwrite_existing, ec);
    if (ec) {
        std::fprintf(stderr, "cannot copy %s: %s\n", VASKORR_FUZZ_REAL_MAP, ec.message().c_str());
        std::abort();
    }
    return path;
}

// Members are built in declaration order, platform, then rng with seed 1, then game, which takes
// both, and the game is then made empty.
FuzzGame::FuzzGame() : platform(VASKORR_FUZZ_PROGRAM_FOLDER), rng(1), game(platform, rng) {
    createEmptyGame(game);
}

void requireSoundState(const GameState& s, const char* after) {
    const auto problems = stateProblems(s);
    if (problems.empty()) return;
    std::fprintf(stderr, "the game's invariants broke after %s:\n", after);
    for (const auto& p : problems) std::fprintf(stderr, "  %s\n", p.c_str());
    std::abort();
}

void playTwoTurns(Game& g) {
    runHandler(g, [&] {
        // beginMission runs only while marines are still being placed, so a game that is already
        // in play continues from its current turn.
        if (g.s.turn.placingMarines) beginMission(g);
    });
    requireSoundState(g.s, "the mission began");
    // Stops early once the game has ended, and the invariants are checked after each marine phase
    // ends.
    for (int turn = 0; turn < 2 && !g.ended; ++turn) {
        runHandler(g, [&] { endMarinePhase(g); });
        requireSoundState(g.s, "a turn");
    }
}

}  // namespace vaskorr::fuzz

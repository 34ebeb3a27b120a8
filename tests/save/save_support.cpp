// SPDX-License-Identifier: GPL-3.0-or-later
#include "save_support.h"

#include "cli/random_play.h"
#include "scenario.h"
#include "state/byte_codec.h"
#include "state/save_file.h"

namespace vaskorr::test {

// Builds the map path as the built-maps folder, a slash, the name and ".map", so "25" becomes
// ".../25.map".
std::string missionMap(const std::string& name) {
    return std::string(VASKORR_BUILT_MAPS) + "/" + name + ".map";
}

std::vector<std::string> randomGameLines(const std::string& map, std::uint64_t seed, int actions) {
    cli::RandomPlayOptions options;
    options.maxActions = actions;
    // A failed game is only reported with its replay script; its lines are still returned for the
    // caller to use.
    cli::RandomGame game = cli::playRandomGame(missionMap(map), seed, VASKORR_BIN_DIR, options);
    EXPECT_FALSE(game.failed()) << cli::replayScript(game);
    return game.script;
}

Json gameOf(Json dump) {
    for (const char* shown : {"messages", "sounds", "boxes", "events", "briefing"})
        dump.erase(shown);
    return dump;
}

// The function-local static plays the game once per test process, on the first call; later calls
// return the same bytes.
const std::vector<std::uint8_t>& realSave() {
    static const std::vector<std::uint8_t> bytes = [] {
        Session session(VASKORR_BIN_DIR);
        std::string script;
        for (const std::string& l : randomGameLines("25", 3, 150)) script += l + "\n";
        session.run(script);
        return saveBytes(session.game());
    }();
    return bytes;
}

void reseal(std::vector<std::uint8_t>& bytes) {
    // The length and CRC-32 cover everything after the header. The two words are written back to
    // back from kSaveLengthOffset, so bytes must hold at least a whole header.
    std::span<const std::uint8_t> payload(bytes.data() + kSaveHeaderBytes,
                                          bytes.size() - kSaveHeaderBytes);
    ByteWriter header;
    header.u32(static_cast<std::uint32_t>(payload.size()));
    header.u32(crc32(payload));
    std::copy(header.bytes().begin(), header.bytes().end(),
              bytes.begin() + static_cast<std::ptrdiff_t>(kSaveLengthOffset));
}

}  // namespace vaskorr::test

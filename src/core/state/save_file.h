// SPDX-License-Identifier: GPL-3.0-or-later
// The save file: a whole game in progress (every part of the game state, the control panel as it
// shows, the dice's exact state), so that a restored game plays on exactly as the saved one would
// have. docs/save-format.md describes the layout field by field. Files are untrusted: reading
// parses everything into a new image and checks every value before the caller changes anything.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "state/game.h"
#include "state/game_state.h"
#include "state/panel.h"
#include "state/random.h"

namespace vaskorr {

inline constexpr char kSaveMagic[8] = {'V', 'A', 'S', 'K', 'S', 'A', 'V', 'E'};
inline constexpr std::uint16_t kSaveVersion = 1;
// Magic, version, payload length, payload checksum.
inline constexpr std::size_t kSaveHeaderBytes = 8 + 2 + 4 + 4;
inline constexpr std::size_t kSaveLengthOffset = 10;
inline constexpr std::size_t kSaveChecksumOffset = 14;
// Bounds that no real game comes near; larger values mark a damaged or forged file.
inline constexpr std::size_t kSaveMaxText = 4096;           // bytes of one text
inline constexpr std::size_t kSaveMaxForced = 65536;        // queued dice values
inline constexpr std::uint64_t kSaveMaxDraws = 1ull << 32;  // numbers drawn since seeding
inline constexpr std::size_t kSaveMaxBytes = 1 << 20;

// Everything a save holds.
struct SaveImage {
    GameState state;
    PanelState panel;
    RandomState dice;
};

struct SaveParse {
    std::optional<SaveImage> image;
    std::string error;  // why the file was refused, in plain words, when it was
};

// The game as it stands.
SaveImage saveImageOf(const Game& g);

// The file's bytes for a saved game.
std::vector<std::uint8_t> saveBytes(const SaveImage& image);
inline std::vector<std::uint8_t> saveBytes(const Game& g) {
    return saveBytes(saveImageOf(g));
}

// Reads a saved game from the bytes of a file, checking its form and every value.
SaveParse parseSaveBytes(std::span<const std::uint8_t> bytes);

// Reads and parses a save file in one go.
SaveParse readSaveFile(const std::string& path);

}  // namespace vaskorr

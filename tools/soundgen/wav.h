// SPDX-License-Identifier: GPL-3.0-or-later
// Writes mono 16-bit PCM RIFF/WAVE files, byte by byte in little-endian order so the files are
// the same whatever machine builds them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace vaskorr::sound {

// The complete file image: RIFF header, "fmt " chunk (PCM, mono, 16 bits) and "data" chunk.
std::vector<std::uint8_t> encodeWav(const std::vector<std::int16_t>& samples, int sampleRate);

// Writes the file; on failure returns false and says why in `error`.
bool writeWav(const std::filesystem::path& path, const std::vector<std::int16_t>& samples,
              int sampleRate, std::string& error);

}  // namespace vaskorr::sound

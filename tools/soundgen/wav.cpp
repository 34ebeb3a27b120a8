// SPDX-License-Identifier: GPL-3.0-or-later
#include "wav.h"

#include <fstream>

namespace vaskorr::sound {

namespace {

// Writes the low 16 bits as two bytes, least significant first; higher bits are dropped.
void put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFFu));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFFu));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    put16(out, v & 0xFFFFu);
    put16(out, v >> 16);
}

// Copies only the four characters, leaving out the literal's terminating null.
void putTag(std::vector<std::uint8_t>& out, const char (&tag)[5]) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

}  // namespace

std::vector<std::uint8_t> encodeWav(const std::vector<std::int16_t>& samples, int sampleRate) {
    constexpr std::uint32_t kChannels = 1;
    constexpr std::uint32_t kBytesPerSample = 2;
    const auto rate = static_cast<std::uint32_t>(sampleRate);
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);

    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    // The RIFF size counts everything after its own 8-byte header: "WAVE" (4), the fmt chunk (24)
    // and the data chunk header (8), which gives 36 plus the data. For 1000 samples that is 2036,
    // in a 2044-byte file.
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, kChannels);
    put32(out, rate);
    // Byte rate; at 22050 Hz mono 16-bit this is 44100.
    put32(out, rate * kChannels * kBytesPerSample);
    put16(out, kChannels * kBytesPerSample);
    put16(out, 16);
    putTag(out, "data");
    put32(out, dataBytes);
    // The unsigned cast keeps the two's-complement bits, so -1 is written as FF FF.
    for (std::int16_t s : samples) put16(out, static_cast<std::uint16_t>(s));
    return out;
}

bool writeWav(const std::filesystem::path& path, const std::vector<std::int16_t>& samples,
              int sampleRate, std::string& error) {
    const std::vector<std::uint8_t> bytes = encodeWav(samples, sampleRate);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        error = "cannot open " + path.string() + " for writing";
        return false;
    }
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    // A second check is needed because opening can succeed while the write itself fails.
    if (!file) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

}  // namespace vaskorr::sound

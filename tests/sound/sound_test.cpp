// SPDX-License-Identifier: GPL-3.0-or-later
// The synthesised sound folder: every cue the game plays is there, is a clean 16-bit PCM WAV of
// a sensible length and loudness, and the five ricochets are told apart by ear.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "cues.h"

namespace {

namespace fs = std::filesystem;

// Every file the game asks for, and the longest it may last.
struct Expected {
    const char* file;
    double maxSeconds;
};
// The length limit for most cues, in seconds.
constexpr double kShort = 1.0;
// Must list exactly the files the folder holds, with nothing extra and nothing missing.
constexpr Expected kCueFiles[] = {
    {"marstep.wav", kShort},       {"opendoor.wav", kShort},  {"closedoor.wav", kShort},
    {"bulkhd.wav", 2.0},           {"doorhit.wav", kShort},   {"kinter.wav", kShort},
    {"cannon.wav", 1.5},           {"overwatch.wav", kShort}, {"ric1.wav", kShort},
    {"ric2.wav", kShort},          {"ric3.wav", kShort},      {"ric4.wav", kShort},
    {"ric5.wav", kShort},          {"jam.wav", kShort},       {"pip.wav", kShort},
    {"select.wav", kShort},        {"flamer.wav", 1.5},       {"setover.wav", kShort},
    {"clearjam.wav", kShort},      {"reload.wav", kShort},    {"airswing.wav", kShort},
    {"parry.wav", kShort},         {"fisthit.wav", kShort},   {"swordhit.wav", kShort},
    {"skarridattack.wav", kShort}, {"hiss.wav", kShort},      {"blip.wav", kShort},
    {"deadmarine.wav", 2.0},       {"deadskarrid.wav", 1.5},  {"click.wav", kShort},
};

// Fields come from the fmt chunk. Samples are always read as signed 16-bit pairs, whatever bits
// says.
struct Wav {
    int format = 0;
    int channels = 0;
    int rate = 0;
    int bits = 0;
    std::vector<std::int16_t> samples;

    // Counts samples against the rate, which equals playing time only for mono.
    double seconds() const { return static_cast<double>(samples.size()) / rate; }
};

// Reads `bytes` bytes little-endian by shifting in the highest byte first. For example, 0x44 0xAC
// gives 0xAC44 = 44100.
std::uint32_t le(const std::vector<std::uint8_t>& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + static_cast<std::size_t>(i)];
    return v;
}

// A strict reader of our own, independent of the writer: walks the RIFF chunks.
std::optional<Wav> readWav(const fs::path& path, std::string& why) {
    // A missing or unreadable file gives an empty buffer, which fails the size check below.
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> b{std::istreambuf_iterator<char>(in), {}};
    auto tag = [&](std::size_t at) { return std::string(b.begin() + at, b.begin() + at + 4); };
    if (b.size() < 12 || tag(0) != "RIFF" || tag(8) != "WAVE")
        return why = "no RIFF/WAVE", std::nullopt;
    // The RIFF size field must equal the file length minus the 8 bytes of the tag and the size
    // itself.
    if (le(b, 4, 4) != b.size() - 8) return why = "RIFF size mismatch", std::nullopt;
    Wav wav;
    bool haveFormat = false;
    // Each chunk is an 8-byte header (tag, then size) followed by its body. Bodies of odd length
    // carry one pad byte, which is why the step adds size & 1.
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::size_t size = le(b, at + 4, 4);
        if (at + 8 + size > b.size()) return why = "chunk overruns file", std::nullopt;
        // The format code, channels and rate sit at offsets 0, 2 and 4 of the body. Bits per
        // sample sits at 14, after the byte rate and the block align.
        if (tag(at) == "fmt " && size >= 16) {
            wav.format = static_cast<int>(le(b, at + 8, 2));
            wav.channels = static_cast<int>(le(b, at + 10, 2));
            wav.rate = static_cast<int>(le(b, at + 12, 4));
            wav.bits = static_cast<int>(le(b, at + 22, 2));
            haveFormat = true;
        } else if (tag(at) == "data" && haveFormat) {
            // A trailing odd byte is ignored. The first data chunk ends the read.
            for (std::size_t i = 0; i + 1 < size; i += 2)
                wav.samples.push_back(static_cast<std::int16_t>(le(b, at + 8 + i, 2)));
            return wav;
        }
        at += 8 + size + (size & 1);
    }
    return why = "no fmt chunk before the data", std::nullopt;
}

int peakOf(const Wav& wav) {
    int peak = 0;
    // Widening to int first lets -32768 become 32768 without overflow.
    for (std::int16_t s : wav.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

double dbfs(double amplitude) {
    // Full scale is 0 dB, and half scale is about -6 dB.
    return 20.0 * std::log10(amplitude / 32768.0);
}

// RMS of the loudest 50 ms stretch.
double loudestRms(const Wav& wav) {
    // 50 ms is rate / 20 samples: 1102 at 22050 Hz or 2205 at 44100 Hz. A shorter file uses its
    // whole length as one window.
    const std::size_t window = std::min<std::size_t>(wav.rate / 20, wav.samples.size());
    double best = 0.0;
    // Windows overlap, each starting a quarter window after the last.
    for (std::size_t start = 0; start + window <= wav.samples.size(); start += window / 4) {
        double sum = 0.0;
        for (std::size_t i = start; i < start + window; ++i)
            sum += double(wav.samples[i]) * wav.samples[i];
        // Keeps the largest sum of squares, and the square root is taken once at the end.
        best = std::max(best, sum);
    }
    return std::sqrt(best / static_cast<double>(window));
}

// Zero crossings per second: a rough measure of how high a sound sits.
double crossingRate(const Wav& wav) {
    int crossings = 0;
    for (std::size_t i = 1; i < wav.samples.size(); ++i)
        crossings += (wav.samples[i - 1] < 0) != (wav.samples[i] < 0);
    return crossings / wav.seconds();
}

class SoundFolder : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // The process id keeps separate test processes in separate folders.
        folder_ = fs::path(::testing::TempDir()) / ("vaskorr-sound-" + std::to_string(::getpid()));
        std::string error;
        ASSERT_TRUE(vaskorr::sound::writeAllCues(folder_, error)) << error;
    }
    static void TearDownTestSuite() { fs::remove_all(folder_); }

    // A failed read records a failure and returns an empty Wav. Checks that need samples then skip
    // that cue.
    static Wav load(const std::string& file) {
        std::string why;
        std::optional<Wav> wav = readWav(folder_ / file, why);
        EXPECT_TRUE(wav.has_value()) << file << ": " << why;
        return wav.value_or(Wav{});
    }

    static inline fs::path folder_;
};

TEST_F(SoundFolder, HoldsExactlyTheCuesOfTheGame) {
    std::vector<std::string> written;
    for (const auto& entry : fs::directory_iterator(folder_))
        written.push_back(entry.path().filename());
    std::vector<std::string> expected;
    for (const Expected& cue : kCueFiles) expected.emplace_back(cue.file);
    // Sorting makes the comparison independent of directory order.
    std::sort(written.begin(), written.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(written, expected);
}

TEST_F(SoundFolder, EveryCueIsACleanShortEvenlyLoudPcmWav) {
    for (const Expected& cue : kCueFiles) {
        SCOPED_TRACE(cue.file);
        const Wav wav = load(cue.file);
        EXPECT_EQ(wav.format, 1);
        EXPECT_EQ(wav.channels, 1);
        EXPECT_EQ(wav.bits, 16);
        EXPECT_TRUE(wav.rate == 22050 || wav.rate == 44100) << wav.rate;
        // Measures that divide by the sample count or the rate need both to be non-zero.
        if (wav.samples.empty() || wav.rate == 0) continue;
        EXPECT_GE(wav.seconds(), 0.02);
        EXPECT_LE(wav.seconds(), cue.maxSeconds);
        const int peak = peakOf(wav);
        // A sample at positive full scale counts as clipping.
        EXPECT_LT(peak, 32767) << "clips";
        // A peak above -12 dBFS means above roughly 8231.
        EXPECT_GT(dbfs(peak), -12.0) << "too quiet or silent";
        // The loudest 50 ms must sit between about 5193 and 20675 RMS (-16 to -4 dBFS).
        EXPECT_GT(dbfs(loudestRms(wav)), -16.0) << "loudness out of line";
        EXPECT_LT(dbfs(loudestRms(wav)), -4.0) << "loudness out of line";
    }
}

TEST_F(SoundFolder, FiveRicochetsSoundDifferent) {
    // Told apart by length or by pitch: each pair differs by a tenth in one of them.
    std::map<std::string, Wav> ric;
    // The map orders the files by name, so each of the 10 pairs below is visited once.
    for (const char* f : {"ric1.wav", "ric2.wav", "ric3.wav", "ric4.wav", "ric5.wav"})
        ric[f] = load(f);
    // "Apart" means differing by more than a tenth of the larger value. For example, 0.30 s
    // against 0.25 s differs by 0.05, which is more than 0.03.
    auto apart = [](double a, double b) { return std::abs(a - b) > 0.1 * std::max(a, b); };
    for (auto a = ric.begin(); a != ric.end(); ++a) {
        for (auto b = std::next(a); b != ric.end(); ++b) {
            SCOPED_TRACE(a->first + " vs " + b->first);
            EXPECT_NE(a->second.samples, b->second.samples);
            EXPECT_TRUE(apart(a->second.seconds(), b->second.seconds()) ||
                        apart(crossingRate(a->second), crossingRate(b->second)));
        }
    }
}

// Rendering a cue twice must give identical PCM.
TEST(SoundGenerator, SameCueSameSamplesEveryTime) {
    for (const vaskorr::sound::Cue& cue : vaskorr::sound::allCues()) {
        SCOPED_TRACE(std::string(cue.file));
        EXPECT_EQ(vaskorr::sound::toPcm16(vaskorr::sound::renderCue(cue)),
                  vaskorr::sound::toPcm16(vaskorr::sound::renderCue(cue)));
    }
}

TEST(SoundGenerator, UnwritableFolderIsReportedNotCrashed) {
    const fs::path blocker =
        fs::path(::testing::TempDir()) / ("vaskorr-sound-blocker-" + std::to_string(::getpid()));
    // A plain file takes the place of the parent folder, so creating blocker/sound must fail.
    std::ofstream(blocker) << "a file where a folder should be";
    std::string error;
    EXPECT_FALSE(vaskorr::sound::writeAllCues(blocker / "sound", error));
    // The error message has to name the sound folder.
    EXPECT_NE(error.find("sound"), std::string::npos) << error;
    fs::remove(blocker);
}

}  // namespace

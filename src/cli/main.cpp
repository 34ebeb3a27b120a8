// SPDX-License-Identifier: GPL-3.0-or-later
// vaskorr-cli: the game without a window, driven by a script of commands, or playing random games.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "cli/driver.h"
#include "cli/random_play.h"

namespace {

// The entry point of the windowless game parses the command line, then either runs one driver on a
// script from a file or standard input, or plays a series of random games of one map. Exit status
// 2 means a bad argument, a missing map or an unwritable trace file. Status 1 means an unreadable
// script or a random game that broke an invariant. A script run returns the driver's own status.
// Without --seed the seed comes from the clock, so two such runs differ.
constexpr const char* kUsage =
    "usage: vaskorr-cli [--seed N] [SCRIPT]\n"
    "       vaskorr-cli --random-play MAP [--seed N] [--games K] [--max-actions A]\n"
    "                   [--max-turns T] [--script-out FILE]\n"
    "\n"
    "  SCRIPT              driver commands, one a line (standard input when none is given)\n"
    "  --seed N            seeds the game's dice (random play: the first game's seed)\n"
    "  --random-play MAP   plays K games of MAP with random legal actions, seeds N, N+1, ...,\n"
    "                      one JSON line a game; a game that breaks the game's invariants has\n"
    "                      its problems and its replay script written to standard error, and\n"
    "                      the exit status is 1\n"
    "  --games K           games to play (default 1)\n"
    "  --max-actions A     actions before a game stops unfinished (default 3000)\n"
    "  --max-turns T       turns before a game stops unfinished (default 60)\n"
    "  --script-out FILE   writes each game's lines to FILE as they run (for a crash)\n"
    "  --help              this text\n";

// Every argument error ends here: the text goes to standard error with status 2, while --help
// prints the same text to standard output with status 0.
int usage() {
    std::cerr << kUsage;
    return vaskorr::cli::kExitMalformed;
}

// The running binary's folder comes from the /proc/self/exe link, or else from argv[0] made
// absolute against the current folder; when both fail the path is empty, and so is the folder.
std::string programFolder(const char* argv0) {
    std::error_code ec;
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) self = std::filesystem::absolute(argv0, ec);
    return self.parent_path().string();
}

// A whole-word unsigned number: stoull throws on "abc" or on a value past 64 bits, caught here,
// and `used` rejects a tail as in "12a".
std::optional<std::uint64_t> number(const char* text) {
    try {
        std::size_t used = 0;
        std::string s = text;
        std::uint64_t v = std::stoull(s, &used);
        if (used != s.size()) return std::nullopt;
        return v;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

struct Options {
    std::uint64_t seed =
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    std::string scriptPath;
    std::string randomMap;
    std::string scriptOut;
    std::uint64_t games = 1;
    vaskorr::cli::RandomPlayOptions play;
    bool help = false;
};

// Reads the command line; false on an unknown option, a missing or bad value.
bool parse(int argc, char** argv, Options& o) {
    for (int k = 1; k < argc; ++k) {
        std::string arg = argv[k];
        // Moves k onto the option's value, so the loop does not read it again as an argument; null
        // when the option was the last word.
        auto value = [&]() -> const char* { return ++k < argc ? argv[k] : nullptr; };
        // A value from 1 to max: "0", a missing value, or "2000000" against the cap below gives
        // nullopt.
        auto count = [&](std::uint64_t max) -> std::optional<std::uint64_t> {
            const char* v = value();
            auto n = v ? number(v) : std::nullopt;
            if (!n || *n < 1 || *n > max) return std::nullopt;
            return n;
        };
        if (arg == "--help") {
            o.help = true;
        } else if (arg == "--seed") {
            const char* v = value();
            auto n = v ? number(v) : std::nullopt;
            if (!n) return false;
            o.seed = *n;
        } else if (arg == "--random-play" || arg == "--script-out") {
            const char* v = value();
            if (!v) return false;
            (arg == "--random-play" ? o.randomMap : o.scriptOut) = v;
        } else if (arg == "--games") {
            auto n = count(1'000'000);
            if (!n) return false;
            o.games = *n;
        } else if (arg == "--max-actions" || arg == "--max-turns") {
            // The cap of a million keeps the cast to int below in range.
            auto n = count(1'000'000);
            if (!n) return false;
            (arg == "--max-actions" ? o.play.maxActions : o.play.maxTurns) = static_cast<int>(*n);
        } else if (arg.rfind("--", 0) == 0 || !o.scriptPath.empty()) {
            std::cerr << "vaskorr-cli: unknown option or extra argument: " << arg << '\n';
            return false;
        } else {
            o.scriptPath = arg;
        }
    }
    return true;
}

int randomPlay(Options& o, const std::string& folder) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(o.randomMap, ec)) {
        std::cerr << "vaskorr-cli: no map file " << o.randomMap << '\n';
        return vaskorr::cli::kExitMalformed;
    }
    int status = vaskorr::cli::kExitOk;
    for (std::uint64_t k = 0; k < o.games; ++k) {
        // Reopened with trunc for each game, so the file holds only the lines of the game being
        // played, which are the lines a crash would leave.
        std::ofstream trace;
        if (!o.scriptOut.empty()) {
            trace.open(o.scriptOut, std::ios::trunc);
            if (!trace) {
                std::cerr << "vaskorr-cli: cannot write " << o.scriptOut << '\n';
                return vaskorr::cli::kExitMalformed;
            }
            o.play.trace = &trace;
        }
        // Game k gets seed N+k: with --seed 7 --games 3 the seeds are 7, 8 and 9.
        auto game = vaskorr::cli::playRandomGame(o.randomMap, o.seed + k, folder, o.play);
        std::cout << vaskorr::cli::randomGameJson(game) << std::endl;
        // A failed game sets status 1, but the remaining games are still played.
        if (game.failed()) {
            std::cerr << vaskorr::cli::replayScript(game) << std::flush;
            status = 1;
        }
    }
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) return usage();
    if (o.help) {
        std::cout << kUsage;
        return vaskorr::cli::kExitOk;
    }
    const std::string folder = programFolder(argv[0]);
    if (!o.randomMap.empty()) {
        if (!o.scriptPath.empty()) return usage();
        return randomPlay(o, folder);
    }
    vaskorr::cli::Driver driver(std::cout, std::cerr, o.seed, folder);
    if (o.scriptPath.empty()) return driver.run(std::cin);
    std::ifstream script(o.scriptPath);
    if (!script) {
        std::cerr << "vaskorr-cli: cannot read the script " << o.scriptPath << '\n';
        // An unreadable script gives status 1, not the 2 of a bad argument.
        return 1;
    }
    return driver.run(script);
}

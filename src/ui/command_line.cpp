// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include <charconv>

namespace vaskorr::ui {
namespace {

// Accepts only text that is wholly an unsigned decimal number within 64 bits: from_chars takes no
// leading blank or minus, reports overflow through ec, and ptr != end catches trailing text, so
// "42" gives 42 while "42x", "-1" and "" give nullopt.
std::optional<std::uint64_t> parseSeed(const std::string& text) {
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// Joins args[first..] with single blanks, so {"--seed", "7", "my", "map"} from 2 gives "my map"; a
// `first` at or past the end gives an empty string.
std::string joinFrom(const std::vector<std::string>& args, std::size_t first) {
    std::string joined;
    for (std::size_t k = first; k < args.size(); ++k) {
        if (k > first) joined += ' ';
        joined += args[k];
    }
    return joined;
}

}  // namespace

// k is shared with the loop's exit, so after it k points at the first word of the map path, or at
// args.size() when there is none.
CommandLine parseCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    std::size_t k = 0;
    for (; k < args.size(); ++k) {
        const std::string& arg = args[k];
        if (arg == "--help") {
            line.help = true;
        } else if (arg == "--version") {
            line.version = true;
        } else if (arg == "--quit-after-first-frame") {
            line.quitAfterFirstFrame = true;
        } else if (arg == "--seed" || arg == "--screenshot") {
            if (k + 1 >= args.size()) {
                line.error = arg + " needs a value";
                return line;
            }
            // Pre-incrementing k consumes the value here, so the loop's own ++k moves on to the
            // word after it.
            const std::string& value = args[++k];
            if (arg == "--screenshot") {
                line.screenshot = value;
            } else if (auto seed = parseSeed(value)) {
                line.seed = seed;
            } else {
                line.error = "--seed needs a whole number, not \"" + value + "\"";
                return line;
            }
        } else if (arg == "--") {
            ++k;
            break;
        } else {
            // Any other word, an unknown one such as "-x" included, ends the options and becomes
            // the first word of the map path.
            break;
        }
    }
    line.mapPath = joinFrom(args, k);
    return line;
}

std::string usageText() {
    return "usage: vaskorr [--seed N] [--screenshot FILE] [--quit-after-first-frame] [MAP]\n"
           "\n"
           "Starts the game; MAP (for example maps/11.map beside the program) opens a mission at\n"
           "once, otherwise choose one with Game > Open. Everything after the options is the\n"
           "map's path, spaces included.\n"
           "\n"
           "  --seed N           roll the dice from seed N (the same seed plays the same game)\n"
           "  --screenshot FILE  save a picture of the window after it is first drawn, then quit\n"
           "  --quit-after-first-frame\n"
           "                     quit as soon as the window is first drawn (to time the start)\n"
           "  --version          print the version\n"
           "  --help             print this text\n";
}

}  // namespace vaskorr::ui

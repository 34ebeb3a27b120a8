// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line: a few options first, then the map path, taken whole.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vaskorr::ui {

struct CommandLine {
    bool help = false;
    bool version = false;
    std::optional<std::uint64_t> seed;  // reproducible dice
    std::string screenshot;             // save a picture of the window after its first paint
    bool quitAfterFirstFrame = false;   // end as soon as the board is first painted (timing)
    std::string mapPath;                // everything after the options, joined with blanks
    std::string error;                  // non-empty when the options cannot be understood
};

// Reads the arguments after the program's name. Options are understood only before the first
// word that is not one; from there on every word belongs to the map path.
CommandLine parseCommandLine(const std::vector<std::string>& args);

// The text --help prints.
std::string usageText();

}  // namespace vaskorr::ui

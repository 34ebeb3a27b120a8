// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line: a few options first, then the map path, taken whole.
#pragma once

#include <QStringList>
#include <cstdint>
#include <optional>
#include <string>

namespace vaskorr::ui {

struct CommandLine {
    bool help = false;
    bool version = false;
    bool fullScreen = false;            // open the window full screen
    std::optional<std::uint64_t> seed;  // reproducible dice
    std::string screenshot;             // save a picture of the window after its first paint
    bool quitAfterFirstFrame = false;   // end as soon as the board is first painted (timing)
    std::string mapPath;                // everything after the options, joined with blanks
    std::string error;                  // non-empty when the options cannot be understood

    // Nobody is there to answer a box: the run ends on its own after the first frame.
    bool unattended() const { return !screenshot.empty() || quitAfterFirstFrame; }
};

// Reads the arguments after the program's name, by the usual conventions (`-h`, `--seed=N` or
// `--seed N`, `--` ends the options). Options are understood only before the first word that is
// not one; from there on every word belongs to the map path. An unknown option is an error.
CommandLine parseCommandLine(const QStringList& args);

// The text --help prints.
std::string usageText();

}  // namespace vaskorr::ui

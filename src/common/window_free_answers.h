// SPDX-License-Identifier: GPL-3.0-or-later
// What the desktop programs answer without opening a window: their help, their version, or why
// their command line is refused.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vaskorr {

struct ProgramTexts {
    std::string_view name;    // put before a refusal: "vaskorr: ..."
    std::string usage;        // what --help prints, and what follows a refusal
    std::string versionLine;  // what --version prints
};

// Prints the refusal (`error` not empty: status 2), the help or the version line (status 0);
// nothing, when the program is to open its window.
std::optional<int> answerWithoutWindow(const ProgramTexts& program, const std::string& error,
                                       bool help, bool version);

}  // namespace vaskorr

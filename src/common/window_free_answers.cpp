// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_free_answers.h"

#include <iostream>

namespace vaskorr {

// The order of the checks sets precedence: an error beats --help, and --help beats --version. A
// refusal goes to stderr with the usage after it; help and version go to stdout.
std::optional<int> answerWithoutWindow(const ProgramTexts& program, const std::string& error,
                                       bool help, bool version) {
    if (!error.empty()) {
        std::cerr << program.name << ": " << error << "\n\n" << program.usage;
        return 2;
    }
    if (help) {
        std::cout << program.usage;
        return 0;
    }
    if (version) {
        std::cout << program.versionLine << '\n';
        return 0;
    }
    return std::nullopt;
}

}  // namespace vaskorr

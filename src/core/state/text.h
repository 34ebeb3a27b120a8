// SPDX-License-Identifier: GPL-3.0-or-later
// Joining the pieces of a message. Strings are built by appending, never by `"literal" + string`:
// GCC 12 at -O3 mistakes that form's insert at the front for an overlapping copy (a false
// -Wrestrict), which stops a release build with warnings as errors.
#pragma once

#include <string>
#include <string_view>

namespace vaskorr {

template <typename... Pieces>
std::string concat(const Pieces&... pieces) {
    std::string text;
    ((text += pieces), ...);
    return text;
}

// "(x, y)", as messages name a cell.
inline std::string cellText(int x, int y) {
    return concat("(", std::to_string(x), ", ", std::to_string(y), ")");
}

// 'word', as messages quote what was read.
inline std::string quotedWord(std::string_view word) {
    return concat("'", word, "'");
}

}  // namespace vaskorr

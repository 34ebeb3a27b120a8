// SPDX-License-Identifier: GPL-3.0-or-later
// The message panel, as the rules use it: one typed line at a time, or a clear.
#pragma once

#include <string_view>

#include "state/game.h"

namespace vaskorr {

inline void showMessage(Game& g, std::string_view text) {
    g.platform.showMessage(text);
}

// Scrolls every line out of view: eight blank lines.
inline void clearMessages(Game& g) {
    for (int k = 0; k < 8; ++k) g.platform.showMessage(" ");
}

}  // namespace vaskorr

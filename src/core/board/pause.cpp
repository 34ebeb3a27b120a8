// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/pause.h"

#include <cmath>

namespace vaskorr {

// Rounded to the nearest millisecond, halves to the even one (the current rounding mode).
void pause(Game& g, double seconds) {
    g.platform.sleepMs(static_cast<int>(std::nearbyint(seconds * 1000.0)));
}

}  // namespace vaskorr

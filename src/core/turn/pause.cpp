/*
 * Blocks for the given seconds, rounded to whole milliseconds: 0.25 waits 250 ms.
 */
#include "turn/pause.h"

#include <cmath>

namespace vaskorr {

void SHSleep(Game& g, double seconds) {
    g.platform.sleepMs(static_cast<int>(std::lround(seconds * 1000.0)));
}

}  // namespace vaskorr

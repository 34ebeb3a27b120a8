// SPDX-License-Identifier: GPL-3.0-or-later
// The map checker: whether a map holds what its mission needs and follows the rules every map
// follows (used area, entries and their blocks, bulkheads, exits, doors, start squares, placed
// blips, mission objects, and the routes between them). The rules are listed in
// docs/map-format.md, "Checking a map". A map that passes can be played and won; the checker never
// judges whether it plays well.
#pragma once

#include <string>
#include <vector>

#include "state/map_file.h"

namespace vaskorr {

// One broken rule. `rule` is a short name from the list in docs/map-format.md ("entry", "exit",
// "reach", ...); `x`, `y` name the cell at fault, or are -1 when the fault is the map's as a whole.
struct MapFault {
    int x = -1, y = -1;
    std::string rule;
    std::string message;
};

// Every fault of a map, cell faults in row order within each group of rules. Empty for a good map.
std::vector<MapFault> checkMap(const MapImage& map);

// "(7, 20) room: ..." or, for the whole map, "roster: ...".
std::string describe(const MapFault& fault);

}  // namespace vaskorr

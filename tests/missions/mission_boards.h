// Boards for the mission tests: a floored room with start squares where a case wants them, and a
// run that opens it as a mission and returns the state right after the setup.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "harness.h"

namespace vaskorr::test {

using Cells = std::vector<std::pair<int, int>>;

// Floor over 1..maxX-1 x 1..maxY-1 (a void rim), start squares of the two squads.
inline MapImage missionBoard(int campaign, int mission, const Cells& squad1,
                             const Cells& squad2 = {}, int maxX = 24, int maxY = 18) {
    MapImage map = blankMap(campaign, mission, maxX, maxY);
    for (int y = 1; y < maxY; ++y)
        for (int x = 1; x < maxX; ++x) map.grid.set(x, y, kLayerFloor, 1);
    for (auto [x, y] : squad1) map.grid.set(x, y, kLayerMarker, kMarkerStartSquad1);
    for (auto [x, y] : squad2) map.grid.set(x, y, kLayerMarker, kMarkerStartSquad2);
    return map;
}

// Start squares on a lattice, four cells apart, so that every 3 x 3 block around one is floor.
inline Cells lattice(int count, int firstRow) {
    Cells cells;
    for (int k = 0; k < count; ++k) cells.emplace_back(3 + 4 * (k % 5), firstRow + 4 * (k / 5));
    return cells;
}

// Enough start squares for every roster: eight for the first squad, six for the second.
inline MapImage rosterBoard(int campaign, int mission) {
    return missionBoard(campaign, mission, lattice(8, 3), lattice(6, 11), 24, 18);
}

// Opens `map` after the script lines in `before` (a rand queue, say), then runs `after` and
// dumps the state.
inline ScriptRun openMission(const MapImage& map, const std::string& before = "",
                             const std::string& after = "") {
    TempDir dir;
    std::string path = dir.writeMap("mission.map", map);
    return runScript(before + "load " + path + "\n" + after + "dump\n");
}

// The state right after the mission's setup, as the last dump of `openMission` shows it.
inline Json stateAfterOpening(const MapImage& map, const std::string& before = "") {
    return openMission(map, before).lastDump();
}

}  // namespace vaskorr::test

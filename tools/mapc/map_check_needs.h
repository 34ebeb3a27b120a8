// SPDX-License-Identifier: GPL-3.0-or-later
// What each of the eighteen missions needs from its map, beyond the rules every map follows.
#pragma once

#include <array>
#include <optional>

#include "state/types.h"

namespace vaskorr::mapcheck {

// A target room that must burn: all nine cells floor, no doors, and one reachable floor opening
// at the middle of a side from which a flamer facing the room sees all of it.
struct FlameRoom {
    const char* name;
    int minX, minY;  // the room is minX..minX + 2, minY..minY + 2
};

struct MissionNeeds {
    const char* name;  // "KESH 1"
    int campaign = 0, mission = 0;
    int squad1 = 0, squad2 = 0;  // start squares needed with marker 10 and with marker 11
    int minEntries = 1;
    int maxEntries = -1;  // -1: no limit
    int bulkheads = -1;   // exact count; -1: any
    int minExits = 0;
    bool noExits = false;         // TORVAK 2: the only way out opens during play
    bool scatteredSquad = false;  // KESH 2: 3 x 3 landing blocks around the squares
    std::array<std::optional<FlameRoom>, 2> rooms{};
    i16 forbiddenObject = 0;  // an object that must not lie on the map (0: none)
    bool console = false, archive = false, damping = false, toxins = false, pods = false,
         controlComputer = false, airPumps = false, placedBlips = false;
    bool bulkheadsOnly = false;  // every entry is a bulkhead
    bool fixedCellsTorvak2 = false, fixedCellsTorvak6 = false;
};

// The needs of a mission; nullopt for a campaign and mission that name none of the eighteen.
std::optional<MissionNeeds> needsOf(int campaign, int mission);

// TORVAK 2's late exit, TORVAK 6's entries and second-wave cells, TORVAK 6's exit reach.
inline constexpr int kTorvak2ExitX = 17, kTorvak2ExitY = 1;
inline constexpr int kTorvak6Entries[2][2] = {{13, 1}, {9, 30}};
inline constexpr int kTorvak6Waves[2][2] = {{29, 12}, {29, 18}};
inline constexpr int kTorvak6ExitSteps = 40;
// TORVAK 5: the damping controls lie where storm-kinter marines become targets.
inline constexpr int kDampingMinX = 11, kDampingMaxY = 11;

}  // namespace vaskorr::mapcheck

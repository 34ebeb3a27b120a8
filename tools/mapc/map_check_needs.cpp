// SPDX-License-Identifier: GPL-3.0-or-later
#include "map_check_needs.h"

#include <array>

namespace vaskorr::mapcheck {
namespace {

// All fields not set here keep the MissionNeeds defaults: minEntries 1, maxEntries -1, bulkheads
// -1, minExits 0 and every flag false.
MissionNeeds base(const char* name, int campaign, int mission, int squad1, int squad2) {
    MissionNeeds n;
    n.name = name;
    n.campaign = campaign;
    n.mission = mission;
    n.squad1 = squad1;
    n.squad2 = squad2;
    return n;
}

std::array<MissionNeeds, 6> kesh() {
    // Index is mission - 1, so m[0] is KESH 1. The array is built anew on each call.
    std::array<MissionNeeds, 6> m = {base("KESH 1", 1, 1, 5, 0), base("KESH 2", 1, 2, 6, 0),
                                     base("KESH 3", 1, 3, 5, 5), base("KESH 4", 1, 4, 5, 5),
                                     base("KESH 5", 1, 5, 5, 5), base("KESH 6", 1, 6, 5, 5)};
    m[0].minEntries = 5;
    m[0].bulkheads = 0;
    // The room's corner is (6, 21), so it spans x 6..8 and y 21..23.
    m[0].rooms[0] = FlameRoom{"the south room", 6, 21};
    m[1].scatteredSquad = true;
    m[2].minExits = 1;
    m[2].forbiddenObject = kObjectDataUnit;
    m[3].minEntries = 8;
    m[3].bulkheads = 0;
    m[3].rooms[0] = FlameRoom{"room A", 9, 7};
    m[3].rooms[1] = FlameRoom{"room B", 9, 18};
    m[4].minExits = 1;
    m[5].toxins = true;
    return m;
}

std::array<MissionNeeds, 6> torvak() {
    std::array<MissionNeeds, 6> m = {base("TORVAK 1", 2, 1, 5, 0), base("TORVAK 2", 2, 2, 5, 5),
                                     base("TORVAK 3", 2, 3, 4, 3), base("TORVAK 4", 2, 4, 5, 5),
                                     base("TORVAK 5", 2, 5, 5, 5), base("TORVAK 6", 2, 6, 7, 0)};
    m[0].console = true;
    m[1].noExits = true;
    m[1].fixedCellsTorvak2 = true;
    m[2].minExits = 1;
    m[2].minEntries = 2;
    m[3].archive = true;
    m[3].minExits = 1;
    m[4].damping = true;
    m[4].bulkheads = 3;
    m[4].minEntries = 5;
    // minEntries and maxEntries both set to 2 require exactly two entries, and bulkheads 0 makes
    // both plain entries.
    m[5].minEntries = 2;
    m[5].maxEntries = 2;
    m[5].bulkheads = 0;
    m[5].minExits = 2;
    m[5].fixedCellsTorvak6 = true;
    return m;
}

std::array<MissionNeeds, 6> valdren() {
    std::array<MissionNeeds, 6> m = {base("VALDREN 1", 3, 1, 5, 5), base("VALDREN 2", 3, 2, 5, 5),
                                     base("VALDREN 3", 3, 3, 5, 5), base("VALDREN 4", 3, 4, 5, 5),
                                     base("VALDREN 5", 3, 5, 5, 5), base("VALDREN 6", 3, 6, 5, 5)};
    // Four bulkheads with bulkheadsOnly make every entry one of exactly four bulkheads.
    m[0].bulkheads = 4;
    m[0].bulkheadsOnly = true;
    m[1].placedBlips = true;
    m[2].console = true;
    m[2].bulkheads = 4;
    m[2].minEntries = 4;
    m[3].controlComputer = true;
    m[4].pods = true;
    m[5].airPumps = true;
    m[5].minEntries = 2;
    return m;
}

}  // namespace

std::optional<MissionNeeds> needsOf(int campaign, int mission) {
    // The mission is range-checked before indexing, so index stays within 0..5. For example,
    // campaign 2, mission 3 gives torvak()[2], TORVAK 3, with squads of 4 and 3. Each call builds
    // the campaign's six entries and returns one of them.
    if (mission < 1 || mission > 6) return std::nullopt;
    auto index = static_cast<std::size_t>(mission - 1);
    switch (campaign) {
        case 1:
            return kesh()[index];
        case 2:
            return torvak()[index];
        case 3:
            return valdren()[index];
        default:
            return std::nullopt;
    }
}

}  // namespace vaskorr::mapcheck

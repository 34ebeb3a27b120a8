// SPDX-License-Identifier: GPL-3.0-or-later
// The mission maps the build compiles into bin/maps: each passes the map checker, and each,
// opened through the driver, deploys the roster its mission calls for.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "board/sight.h"
#include "map_check.h"
#include "scenario.h"
#include "state/map_loader.h"

namespace vaskorr {
namespace {

namespace fs = std::filesystem;
using test::Json;

const char* const kMissionMaps[] = {"11", "12", "13", "14", "15", "16", "21", "22", "23",
                                    "24", "25", "26", "31", "32", "33", "34", "35", "36"};

fs::path builtMap(const std::string& name) {
    return fs::path(VASKORR_BUILT_MAPS) / (name + ".map");
}

// The mission maps that have landed so far.
std::vector<std::string> presentMaps() {
    std::vector<std::string> present;
    for (const char* name : kMissionMaps)
        if (fs::exists(builtMap(name))) present.push_back(name);
    return present;
}

TEST(MissionMaps, AllEighteenMissionMapsExist) {
    for (const char* name : kMissionMaps) EXPECT_TRUE(fs::exists(builtMap(name))) << builtMap(name);
}

TEST(MissionMaps, EachPassesTheCheckerAndNamesItsMission) {
    for (const std::string& name : presentMaps()) {
        MapParse parse = readMapFile(builtMap(name).string());
        ASSERT_TRUE(parse.map) << name << ": " << parse.error;
        EXPECT_EQ(parse.map->campaign * 10 + parse.map->mission, std::stoi(name)) << name;
        for (const MapFault& fault : checkMap(*parse.map))
            ADD_FAILURE() << name << ".txt: " << describe(fault);
    }
}

// How a mission deploys: the facing of each slot it fills (N, E, S, W; '?' at random), the
// scan order of each squad's start markers and the first slot of the second squad.
struct Roster {
    const char* map;
    const char* facings;
    const char* order1;  // "TD-LR", "TD-RL", "BU-LR", "C-RL/TD"; "" when the squad lands at random
    const char* order2;  // "" for a mission with one squad
    int secondSquad = 5;
};

const Roster kRosters[] = {
    {"11", "WWWWW", "TD-LR", ""},           {"12", "?????", "", ""},
    {"13", "NNNNNEEEEE", "TD-LR", "TD-RL"}, {"14", "WWWWWWWWWW", "TD-LR", "TD-LR"},
    {"15", "WWWWWEEEEE", "TD-LR", "TD-RL"}, {"16", "WWWWWEEEEE", "TD-LR", "TD-LR"},
    {"21", "EEEEE", "TD-RL", ""},           {"22", "NNNNNNNNNN", "TD-LR", "TD-LR"},
    {"23", "SSSSSSS", "BU-LR", "BU-LR", 4}, {"24", "SSSSSSSSSS", "BU-LR", "BU-LR"},
    {"25", "NNNNNNNNNN", "TD-LR", "TD-LR"}, {"26", "WWWWWWW", "TD-LR", ""},
    {"31", "WWWWWWWWWW", "TD-LR", "TD-LR"}, {"32", "EEEEEEEEEE", "TD-RL", "TD-RL"},
    {"33", "EENNNEEEEE", "TD-RL", "TD-RL"}, {"34", "EEEEEEEEEE", "TD-RL", "TD-RL"},
    {"35", "SSSSSSSSSS", "BU-LR", "BU-LR"}, {"36", "EEEEEEEEEE", "C-RL/TD", "C-RL/TD"},
};

// The first cell holding `marker` in the scan order.
std::pair<int, int> firstMarker(const MapImage& map, i16 marker, const std::string& order) {
    auto holds = [&](int x, int y) { return map.grid.at(x, y, kLayerMarker) == marker; };
    if (order == "C-RL/TD") {
        for (int x = map.maxX; x >= 0; --x)
            for (int y = 0; y <= map.maxY; ++y)
                if (holds(x, y)) return {x, y};
        return {-1, -1};
    }
    bool up = order == "BU-LR";
    for (int k = 0; k <= map.maxY; ++k) {
        int y = up ? map.maxY - k : k;
        for (int j = 0; j <= map.maxX; ++j) {
            int x = order == "TD-RL" ? map.maxX - j : j;
            if (holds(x, y)) return {x, y};
        }
    }
    return {-1, -1};
}

int facingOf(char letter) {
    switch (letter) {
        case 'N':
            return kNorth;
        case 'E':
            return kEast;
        case 'S':
            return kSouth;
        default:
            return kWest;
    }
}

void expectSquadLeader(const Json& marines, const MapImage& map, int slot, i16 marker,
                       const std::string& order) {
    if (order.empty()) return;
    auto [x, y] = firstMarker(map, marker, order);
    const Json& m = marines[static_cast<std::size_t>(slot)];
    EXPECT_EQ(m["x"], x) << "slot " << slot;
    EXPECT_EQ(m["y"], y) << "slot " << slot;
}

TEST(MissionMaps, EachDeploysItsRoster) {
    for (const Roster& r : kRosters) {
        fs::path path = builtMap(r.map);
        if (!fs::exists(path)) continue;  // AllEighteenMissionMapsExist reports it
        SCOPED_TRACE(r.map);
        MapParse parse = readMapFile(path.string());
        ASSERT_TRUE(parse.map) << parse.error;
        auto run = test::runScript("load " + path.string() + "\ndump\n");
        ASSERT_EQ(run.status, 0) << run.errors;
        const Json& marines = run.lastDump()["marines"];
        std::string facings = r.facings;
        int onBoard = 0;
        for (std::size_t slot = 0; slot < marines.size(); ++slot)
            onBoard += marines[slot]["onBoard"] == 1;
        EXPECT_EQ(onBoard, static_cast<int>(facings.size()));
        for (std::size_t slot = 0; slot < facings.size(); ++slot) {
            const Json& m = marines[slot];
            EXPECT_EQ(m["onBoard"], 1) << "slot " << slot;
            if (facings[slot] != '?') {
                EXPECT_EQ(m["facing"], facingOf(facings[slot])) << "slot " << slot;
            }
        }
        expectSquadLeader(marines, *parse.map, 0, kMarkerStartSquad1, r.order1);
        expectSquadLeader(marines, *parse.map, r.secondSquad, kMarkerStartSquad2, r.order2);
    }
}

// A room that must burn whole, and the cells at the middle of its sides a flamer may use.
struct FlameRoom {
    const char* map;
    int minX, minY;  // the room is minX..minX + 2, minY..minY + 2
};

const FlameRoom kFlameRooms[] = {{"11", 6, 21}, {"14", 9, 7}, {"14", 9, 18}};

// Whether a marine standing at (x, y), facing `facing`, sees all nine cells of the room at
// grade 3 (frontal, close). A door in the opening is taken as opened.
bool seesRoomWhole(const MapImage& map, const FlameRoom& room, int x, int y, int facing) {
    GameState s;
    installMap(s, map, "room.map");
    if (s.board.map.at(x, y, kLayerDoor) == kDoorClosed)
        s.board.map.set(x, y, kLayerDoor, kDoorOpen);
    test::placeMarine(s, 0, {x, y}, facing);
    for (int ty = room.minY; ty <= room.minY + 2; ++ty)
        for (int tx = room.minX; tx <= room.minX + 2; ++tx)
            if (sightGrade(s, x, y, tx, ty) != kSightFrontalClose) return false;
    return true;
}

// The mission's own sight rule, which the checker only approximates by the rooms' shape: from at
// least one opening a flamer facing the room sees every cell of it at grade 3.
TEST(MissionMaps, EachFlameRoomIsSeenWholeFromAnOpening) {
    for (const FlameRoom& room : kFlameRooms) {
        fs::path path = builtMap(room.map);
        if (!fs::exists(path)) continue;
        MapParse parse = readMapFile(path.string());
        ASSERT_TRUE(parse.map) << parse.error;
        int cx = room.minX + 1, cy = room.minY + 1;
        bool seen = false;
        for (int facing : {kNorth, kEast, kSouth, kWest}) {
            // The opening lies two cells from the centre, against the facing.
            int x = cx - 2 * facingDx(facing), y = cy - 2 * facingDy(facing);
            if (parse.map->grid.at(x, y, kLayerFloor) == 0) continue;
            seen = seen || seesRoomWhole(*parse.map, room, x, y, facing);
        }
        EXPECT_TRUE(seen) << room.map << ": room at (" << room.minX << ", " << room.minY << ")";
    }
}

}  // namespace
}  // namespace vaskorr

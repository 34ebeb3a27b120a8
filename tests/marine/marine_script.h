// Scenarios for the marine actions: an open room drawn as text, marines and aliens stood on it with
// driver lines, and expectations read from the dump by JSON pointer.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "board_text.h"
#include "harness.h"

namespace vaskorr::test {

// A room of `w` x `h` cells: floor inside a ring of wall.
inline std::string openRoom(int w = 21, int h = 21) {
    std::string rows;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            rows += (x == 0 || y == 0 || x == w - 1 || y == h - 1) ? '#' : '.';
        rows += '\n';
    }
    return rows;
}

inline std::string setCell(int x, int y, int layer, int value) {
    return "set cell " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(layer) +
           " " + std::to_string(value) + "\n";
}

inline std::string wallAt(int x, int y) {
    return setCell(x, y, kLayerFloor, 0) + setCell(x, y, kLayerObject, 1);
}
inline std::string doorAt(int x, int y, int state) {
    return setCell(x, y, kLayerDoor, state);
}
inline std::string fireAt(int x, int y, int value) {
    return setCell(x, y, kLayerFire, value);
}
// A bulkhead as our maps draw it: an entry cell without floor holding an open door.
inline std::string bulkheadAt(int x, int y) {
    return setCell(x, y, kLayerFloor, 0) + setCell(x, y, kLayerDoor, kDoorOpen) +
           setCell(x, y, kLayerMarker, kMarkerEntry);
}

inline std::string field(const std::string& table, int k, const std::string& name, int value) {
    return "set " + table + " " + std::to_string(k) + " " + name + " " + std::to_string(value) +
           "\n";
}

// Marine `k` on (x, y) with `facing`, 4 AP and a storm kinter.
inline std::string marineAt(int k, int x, int y, int facing = kNorth) {
    return field("marine", k, "onBoard", 1) + field("marine", k, "x", x) +
           field("marine", k, "y", y) + field("marine", k, "facing", facing) +
           field("marine", k, "AP", kMarineAP) + field("marine", k, "weapons", kWeaponKinter) +
           setCell(x, y, kLayerOccupant, kOccupantMarine) + setCell(x, y, kLayerIndex, k);
}

// Record `k` of the Skarrid ("skarrid") or blip ("blip") table on (x, y).
inline std::string alienAt(const std::string& table, int k, int x, int y) {
    const int kind = table == "skarrid" ? kOccupantSkarrid : kOccupantBlip;
    return field(table, k, "state", 1) + field(table, k, "x", x) + field(table, k, "y", y) +
           setCell(x, y, kLayerOccupant, kind) + setCell(x, y, kLayerIndex, k);
}

// The selected marine 0 with `ap` action points and `cp` command points.
inline std::string points(int ap, int cp) {
    return field("marine", 0, "AP", ap) + "set marCP " + std::to_string(cp) + "\n";
}

// Opens `rows` (campaign 0, mission 0: no setup runs) from `dir`.
inline std::string openBoard(const TempDir& dir, const std::string& rows = openRoom()) {
    return "load " + dir.writeMap("room.map", boardFromText(rows, 0, 0)) + "\n";
}

// The marine phase under way, the panel showing it.
inline std::string marinePhase(int cp = 0) {
    return "set marCP " + std::to_string(cp) + "\nset MarinePhase 1\ncall SetButtons\n";
}

// The lines a run printed that carry `member` ("vars" for the dumps, "layers" for cells, "rows"
// for layers), in order.
inline std::vector<Json> printed(const ScriptRun& run, const char* member) {
    std::vector<Json> lines;
    for (const Json& j : run.output)
        if (j.contains(member)) lines.push_back(j);
    return lines;
}

// The results of the `call` lines of procedure `name`, in order.
inline std::vector<Json> results(const ScriptRun& run, const std::string& name) {
    std::vector<Json> values;
    for (const Json& j : run.output)
        if (j.contains("call") && j["call"] == name) values.push_back(j["result"]);
    return values;
}

// What a dump must show: a JSON pointer into it and the value there.
using Expectations = std::vector<std::pair<std::string, Json>>;

inline void expectDump(const Json& dump, const Expectations& expected, const std::string& what) {
    for (const auto& [pointer, value] : expected) {
        const Json::json_pointer at(pointer);
        if (!dump.contains(at)) {
            ADD_FAILURE() << what << ": nothing at " << pointer;
            continue;
        }
        EXPECT_EQ(dump.at(at), value) << what << ": " << pointer;
    }
}

// Runs `script` with a dump at its end and checks the dump.
inline Json runAndExpect(const std::string& script, const Expectations& expected,
                         const std::string& what) {
    ScriptRun run = runScript(script + "dump\n");
    EXPECT_EQ(run.status, 0) << what << ": " << run.errors;
    if (run.status != 0) return Json();
    const Json dump = run.lastDump();
    expectDump(dump, expected, what);
    return dump;
}

}  // namespace vaskorr::test

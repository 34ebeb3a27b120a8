// SPDX-License-Identifier: GPL-3.0-or-later
// KESH 2: one start square removed at random, then each marine of a random free slot lands at
// random in the 3 x 3 block around the next square, facing a random way; no placement stage.
#include <gtest/gtest.h>

#include "scenario.h"

namespace vaskorr {
namespace {

using test::Json;
using test::missionBoard;
using test::openMission;

struct Landing {
    int slot, x, y, facing;
};

void expectLandings(const Json& d, const std::vector<Landing>& landings) {
    std::vector<bool> landed(11, false);
    for (const auto& l : landings) {
        SCOPED_TRACE("slot " + std::to_string(l.slot));
        const Json& m = d["marines"][l.slot];
        landed[static_cast<std::size_t>(l.slot)] = true;
        EXPECT_EQ(m["onBoard"], 1);
        EXPECT_EQ(m["x"], l.x);
        EXPECT_EQ(m["y"], l.y);
        EXPECT_EQ(m["facing"], l.facing);
        EXPECT_EQ(m["AP"], kMarineAP);
        EXPECT_EQ(m["weapons"], l.slot == 3 ? kWeaponFlamer : kWeaponKinter);
    }
    for (int slot = 0; slot < 11; ++slot)
        if (!landed[static_cast<std::size_t>(slot)]) {
            EXPECT_EQ(d["marines"][slot]["onBoard"], 0);
        }
}

int squadMarkersLeft(const Json& layer) {
    int n = 0;
    for (const Json& row : layer["rows"])
        for (const Json& v : row) n += v == kMarkerStartSquad1;
    return n;
}

TEST(Kesh2Drop, ScattersTheSquadOverTheStartSquaresByTheDice) {
    auto map = missionBoard(1, 2, {{3, 3}, {8, 3}, {13, 3}, {3, 8}, {8, 8}, {13, 8}});
    auto run = openMission(map,
                           "rand 0.0"                      // removes (3, 3), the first square
                           " 0.0 0.5 0.3"                  // slot 0, centre of (8, 3), east
                           " 0.0 0.2 0.0 0.99"             // slot 0 again, so 1; (12, 2); west
                           " 0.9 0.99 0.5"                 // slot 4; (4, 9); south
                           " 0.4 0.25 0.0"                 // slot 2; (7, 9); north
                           " 0.0 0.2 0.9 0.4 0.7 0.7 0.6"  // slot 3 at last; (14, 7); south
                           " 0.5\n",                       // command points 4
                           "layer 6\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    const Json& d = run.lastDump();
    expectLandings(d, {{0, 8, 3, kEast},
                       {1, 12, 2, kWest},
                       {4, 4, 9, kSouth},
                       {2, 7, 9, kNorth},
                       {3, 14, 7, kSouth}});
    EXPECT_EQ(squadMarkersLeft(run.output[0]), 0);
    EXPECT_EQ(d["vars"]["marCP"], 4);
    EXPECT_EQ(d["vars"]["stats_MarineCount"], 5);
    EXPECT_EQ(d["vars"]["mIdx"], 0);
    EXPECT_EQ(d["vars"]["PlacingMarines"], false);
    EXPECT_EQ(d["vars"]["MarinePhase"], 1);
    EXPECT_EQ(d["vars"]["OverFear"], 2);
}

TEST(Kesh2Drop, RedrawsTheCellWhileItHasNoFloorADoorOrAUnit) {
    auto map = missionBoard(1, 2, {{3, 3}, {8, 3}, {10, 3}});
    map.grid.set(7, 2, kLayerFloor, 0);
    map.grid.set(7, 3, kLayerDoor, kDoorClosed);
    auto run = openMission(map,
                           "rand 0.0"               // removes (3, 3)
                           " 0.0 0.0 0.15 0.8 0.0"  // slot 0: wall, door, then (9, 3); north
                           " 0.2 0.15 0.5 0.3"      // slot 1: (9, 3) is taken, then (10, 3); east
                           " 0.4"                   // slot 2, with no square left
                           " 0.99\n");              // command points 6
    const Json& d = run.lastDump();
    expectLandings(d, {{0, 9, 3, kNorth}, {1, 10, 3, kEast}});
    EXPECT_EQ(d["vars"]["marCP"], 6);
}

TEST(Kesh2Drop, AMarineWithNowhereToLandStaysOffTheBoard) {
    // (20, 3) lies in the void: no cell of its block can take a marine, and no die is rolled
    // for it.
    auto map = missionBoard(1, 2, {{3, 3}, {20, 3}, {3, 8}}, {}, 24, 14);
    for (int y = 1; y < 14; ++y)
        for (int x = 15; x < 24; ++x) map.grid.set(x, y, kLayerFloor, 0);
    auto run = openMission(map,
                           "rand 0.99"     // removes the third square, (3, 8)
                           " 0.0 0.5 0.0"  // slot 0 at (3, 3), north
                           " 0.0 0.2"      // slot 1, for the square in the void
                           " 0.2"          // slot 1 again, with no square left
                           " 0.5\n",       // command points 4
                           "layer 6\n");
    const Json& d = run.lastDump();
    expectLandings(d, {{0, 3, 3, kNorth}});
    EXPECT_EQ(squadMarkersLeft(run.output[0]), 0);
    EXPECT_EQ(d["vars"]["marCP"], 4);
}

TEST(Kesh2Drop, OneSquareLessThanTheMarkersOnTheMap) {
    for (int squares : {5, 6, 8}) {
        auto run = openMission(missionBoard(1, 2, test::lattice(squares, 3)));
        int onBoard = 0;
        for (const Json& m : run.lastDump()["marines"]) onBoard += m["onBoard"].get<int>();
        EXPECT_EQ(onBoard, std::min(squares - 1, 5)) << squares << " squares";
    }
}

TEST(Kesh2Drop, DroppingASquadThatIsAlreadyDownEnds) {
    auto run = openMission(missionBoard(1, 2, test::lattice(6, 3)), "", "call KESH_2_Setup\n");
    EXPECT_EQ(run.status, 0) << run.errors;
    int onBoard = 0;
    for (const Json& m : run.lastDump()["marines"]) onBoard += m["onBoard"].get<int>();
    EXPECT_EQ(onBoard, 5);
}

}  // namespace
}  // namespace vaskorr

// SPDX-License-Identifier: GPL-3.0-or-later
// Opening maps through the driver: what a load sets, what it keeps, what it refuses, and that no
// file, however broken, crashes the game or changes a game in progress.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "harness.h"
#include "state/text.h"

namespace vaskorr {
namespace {

using test::blankMap;
using test::Json;
using test::runScript;
using test::TempDir;

// The dump without what is recorded per event, to compare games.
Json gameOf(Json dump) {
    for (const char* k : {"messages", "sounds", "boxes"}) dump.erase(k);
    return dump;
}

TEST(Loader, LoadSetsHeaderBoundsAndFreshTables) {
    TempDir dir;
    MapImage m = blankMap(3, 2, 40, 30);
    m.minX = 2;
    m.minY = 1;
    m.grid.set(5, 6, kLayerFloor, 4);
    std::string path = dir.writeMap("32.map", m);
    auto run = runScript("load " + path + "\ndump\ncell 5 6\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    const auto& vars = run.lastDump()["vars"];
    EXPECT_EQ(vars["mapname"], path);
    EXPECT_EQ(vars["Campaign"], 3);
    EXPECT_EQ(vars["Mission"], 2);
    EXPECT_EQ(vars["minXused"], 2);
    EXPECT_EQ(vars["maxXused"], 40);
    EXPECT_EQ(vars["minYused"], 1);
    EXPECT_EQ(vars["maxYused"], 30);
    EXPECT_EQ(vars["old_x"], -1);
    EXPECT_EQ(vars["undoX"], -1);
    EXPECT_EQ(run.output.back()["layers"][0], 4);
    const auto& blips = run.lastDump()["blips"];
    EXPECT_EQ(blips[0]["count"], 1);
    EXPECT_EQ(blips[12]["count"], 2);
    EXPECT_EQ(blips[21]["count"], 3);
    EXPECT_EQ(blips[24]["count"], 6);
    EXPECT_EQ(blips[26]["count"], 0);
    EXPECT_EQ(blips[3]["frame"], 1);
}

TEST(Loader, OldLayoutPlaysAsKeshOne) {
    TempDir dir;
    MapImage m = blankMap(0, 0, 25, 15);
    m.version = 1;
    std::string path = dir.writeMap("old.map", m);
    auto run = runScript("load " + path + "\ndump\n");
    const auto& vars = run.lastDump()["vars"];
    EXPECT_EQ(vars["Campaign"], 1);
    EXPECT_EQ(vars["Mission"], 1);
    EXPECT_EQ(vars["maxXused"], 25);
    EXPECT_EQ(vars["maxYused"], 15);
}

TEST(Loader, UnknownCampaignOrMissionLoadsTheGridAndDeploysNobody) {
    TempDir dir;
    for (auto [c, m] : {std::pair{0, 1}, {4, 1}, {1, 0}, {1, 7}, {-3, 200}}) {
        MapImage map = blankMap(c, m);
        map.grid.set(2, 2, kLayerFloor, 1);
        map.grid.set(2, 2, kLayerMarker, kMarkerStartSquad1);
        auto run = runScript("load " + dir.writeMap("odd.map", map) + "\ndump\ncell 2 2\n");
        const auto& dump = run.lastDump();
        EXPECT_EQ(dump["vars"]["Campaign"], c);
        EXPECT_FALSE(dump["vars"]["PlacingMarines"]);
        for (const auto& marine : dump["marines"]) EXPECT_EQ(marine["onBoard"], 0);
        EXPECT_EQ(dump["panel"]["TurnButton"]["caption"], "End Turn");
        EXPECT_EQ(run.output.back()["layers"][0], 1);
        EXPECT_EQ(run.output.back()["layers"][2], 0);
    }
}

TEST(Loader, AMapPlacesNoUnitButItsBlips) {
    // A file may name any occupant in any cell; only the blips inside the used area's reach
    // become units, nothing is left pointing at a unit that is not there, and the other values
    // (the missions' objects) stay.
    TempDir dir;
    MapImage map = blankMap(0, 1, 20, 20);
    const struct {
        int x, y, occupant, index;
    } cells[] = {
        {3, 3, kOccupantMarine, 0}, {4, 4, kOccupantSkarrid, 0}, {5, 5, kOccupantSkarrid, 13},
        {6, 6, kOccupantBlip, 5},   {30, 30, kOccupantBlip, 0},  {7, 7, 9, 2},
    };
    for (const auto& c : cells) {
        map.grid.set(c.x, c.y, kLayerOccupant, c.occupant);
        map.grid.set(c.x, c.y, kLayerIndex, c.index);
    }
    std::string script = "load " + dir.writeMap("crowded.map", map) + "\n";
    for (const auto& c : cells) script += "cell " + std::to_string(c.x) + " " + std::to_string(c.y) + "\n";
    auto run = runScript(script);  // the harness checks the invariants after the load
    ASSERT_EQ(run.status, 0) << run.errors;
    for (std::size_t k = 0; k < std::size(cells); ++k) {
        const int expected = cells[k].x == 6 ? kOccupantBlip : cells[k].x == 7 ? 9 : kOccupantNone;
        EXPECT_EQ(run.output[k]["layers"][kLayerOccupant], expected) << cells[k].x;
    }
}

TEST(Loader, AStartSquareAlreadyTakenIsPassedOver) {
    // A map may put a blip or a mission object on a start square: the squad deploys on the free
    // squares only, and the blip and the object keep their cells.
    TempDir dir;
    MapImage map = blankMap(1, 1, 20, 20);
    const struct {
        int x, occupant;
    } squares[] = {{3, kOccupantBlip}, {7, 9}, {11, kOccupantNone}, {15, kOccupantNone}};
    for (const auto& q : squares) {
        map.grid.set(q.x, 5, kLayerFloor, 1);
        map.grid.set(q.x, 5, kLayerMarker, kMarkerStartSquad1);
        map.grid.set(q.x, 5, kLayerOccupant, q.occupant);
    }
    std::string script = "load " + dir.writeMap("taken.map", map) + "\n";
    for (const auto& q : squares) script += "cell " + std::to_string(q.x) + " 5\n";
    auto run = runScript(script);  // the harness checks the invariants after the load
    ASSERT_EQ(run.status, 0) << run.errors;
    const int expected[] = {kOccupantBlip, 9, kOccupantMarine, kOccupantMarine};
    for (std::size_t k = 0; k < std::size(squares); ++k)
        EXPECT_EQ(run.output[k]["layers"][kLayerOccupant], expected[k]) << squares[k].x;
    EXPECT_EQ(run.output[2]["layers"][kLayerIndex], 0);  // the first marine on the first free one
}

TEST(Loader, ARefusedFileChangesNothingAndIsReportedInABox) {
    TempDir dir;
    MapImage good = blankMap(0, 0);
    good.grid.set(1, 1, kLayerFloor, 3);
    std::string goodPath = dir.writeMap("good.map", good);
    std::vector<std::uint8_t> badBounds = mapBytes(blankMap(1, 1));
    badBounds[8] = 60;  // maxXused 60
    const std::string refused[] = {
        (dir.path() / "missing.map").string(),
        dir.write("empty.map", {}),
        dir.write("stub.map", {2, 0, 1}),
        dir.write("bounds.map", badBounds),
        dir.path().string(),
    };
    for (const auto& path : refused) {
        auto run = runScript("load " + goodPath + "\nset marCP 5\ndump\nload " + path + "\ndump\n");
        EXPECT_EQ(run.status, 0) << path;
        ASSERT_EQ(run.output.size(), 2u);
        EXPECT_EQ(gameOf(run.output[0]), gameOf(run.output[1])) << path;
        const auto& boxes = run.output[1]["boxes"];
        ASSERT_EQ(boxes.size(), 1u) << path;
        EXPECT_NE(boxes[0]["text"].get<std::string>().find(path), std::string::npos);
        EXPECT_TRUE(boxes[0]["answer"].is_null());
        // Standard error says so too, on one line that names the file.
        EXPECT_NE(run.errors.find("line 4: load refused: The file"), std::string::npos)
            << run.errors;
        EXPECT_NE(run.errors.find(path), std::string::npos) << run.errors;
        EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
    }
}

TEST(Loader, OpeningAMapAgainLeaksNothingOfThePreviousGame) {
    TempDir dir;
    std::string path = dir.writeMap("a.map", blankMap(0, 0));
    auto run = runScript("load " + path + "\ndump\n" +
                         "set Targeting 2\nset TargetPicked false\nset undoFlag true\n"
                         "set stats_Shots 9\nset KillCount 4\nset mokState 2\nset podHits 3 2\n"
                         "set skarrid 4 moved 1\nset skarrid 4 state 1\nset blip 3 delay 5\n"
                         "set marine 2 kills 7\nset marine 2 name SGT. Old\nset StopBlipsTurn 8\n"
                         "set cell 4 4 2 1\nload " +
                         path + "\ndump\n");
    ASSERT_EQ(run.output.size(), 2u);
    EXPECT_EQ(gameOf(run.output[0]), gameOf(run.output[1]));
}

TEST(Loader, BrokenFilesNeverCrashOrChangeALoadedGame) {
    TempDir dir;
    MapImage good = blankMap(0, 0, 50, 50);
    good.grid.set(10, 10, kLayerFloor, 2);
    std::string goodPath = dir.writeMap("good.map", good);
    const auto goodBytes = mapBytes(good);

    std::mt19937 gen(99);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<std::size_t> length(0, kMapFileBytes + 200);
    std::string script = "load " + goodPath + "\ndump\n";
    int refusedCount = 0;
    std::vector<bool> refusals;
    for (int k = 0; k < 300; ++k) {
        std::vector<std::uint8_t> bytes;
        switch (k % 3) {
            case 0:  // a good file cut anywhere
                bytes.assign(goodBytes.begin(),
                             goodBytes.begin() + static_cast<long>(length(gen) % goodBytes.size()));
                break;
            case 1:  // garbage of any length
                bytes.resize(length(gen));
                for (auto& b : bytes) b = static_cast<std::uint8_t>(byte(gen));
                break;
            default:  // a good file with a scrambled header and grid
                bytes = goodBytes;
                for (int n = 0; n < 50; ++n)
                    bytes[static_cast<std::size_t>(length(gen)) % bytes.size()] =
                        static_cast<std::uint8_t>(byte(gen));
                break;
        }
        bool refused = !parseMapBytes(bytes).map;
        refusedCount += refused;
        refusals.push_back(refused);
        // Every case starts from the good game; a refused file must leave it exactly as it was.
        std::string name = concat("f", std::to_string(k), ".map");
        script += "load " + dir.write(name, bytes) + "\ndump\nload " + goodPath + "\n";
        if (!refused) script += "dump\n";  // keep the accepted ones out of the comparison below
    }
    // Hostile files may name units that do not exist: the invariants are not theirs to keep.
    auto run = runScript(script, test::ScriptOptions{.checkInvariants = false});
    ASSERT_EQ(run.status, 0);
    EXPECT_GT(refusedCount, 50);
    const auto reference = gameOf(run.output[0]);
    std::size_t line = 1;
    for (int k = 0; k < 300 && line < run.output.size(); ++k) {
        // Refused loads are followed by one dump, accepted loads by two; only refused ones must
        // equal the reference (mapname and all) and tell why.
        const auto& after = run.output[line];
        if (!refusals[static_cast<std::size_t>(k)]) {
            line += 2;
        } else {
            EXPECT_EQ(gameOf(after), reference) << "file " << k;
            EXPECT_FALSE(after["boxes"].empty()) << "file " << k;
            line += 1;
        }
    }
}

}  // namespace
}  // namespace vaskorr

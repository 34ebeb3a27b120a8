// SPDX-License-Identifier: GPL-3.0-or-later
// Revealing blips: which marine sees one, what it turns into and where its Skarrid stand.
#include <gtest/gtest.h>

#include "board/sight.h"
#include "cli/recording_platform.h"
#include "scenario.h"

namespace vaskorr {
namespace {

using test::alienAt;
using test::facingOnly;
using test::Json;
using test::marineAt;
using test::runScript;
using test::setCell;
using test::Spot;
using test::TempDir;

// Blip records by the Skarrid they hold (the counts are fixed per record when a map opens).
constexpr int kBlipOfOne = 4;
constexpr int kBlipOfThree = 13;
constexpr int kFalseContact = 25;

std::string loadBoard(const TempDir& dir, const std::string& terrain) {
    return test::loadMap(dir, "reveal.map", test::boardFromText(terrain, 0, 0));
}

std::string cellLine(Spot c) {
    return "cell " + std::to_string(c.x) + " " + std::to_string(c.y) + "\n";
}

// Occupant kind and index of a printed cell.
std::pair<int, int> occupant(const Json& cell) {
    return {cell["layers"][kLayerOccupant].get<int>(), cell["layers"][kLayerIndex].get<int>()};
}

// An open room, the marine at (3, 5) facing north.
constexpr const char* kRoom = "#######\n#.....#\n#.....#\n#.....#\n#.....#\n#.....#\n#######";
constexpr Spot kRoomMarine{3, 5};

TEST(Reveal, ASeenBlipBecomesItsSkarridOnItsCellAndAnUnseenOneStays) {
    TempDir dir;
    const Spot seen{3, 2}, behindWall{1, 5};
    auto run =
        runScript(loadBoard(dir, "#######\n#.....#\n#.....#\n#.....#\n#.....#\n#.#...#\n#######") +
                  marineAt(0, kRoomMarine.x, kRoomMarine.y, facingOnly(kNorth)) +
                  alienAt("blip", kBlipOfOne, seen.x, seen.y) +
                  alienAt("blip", 7, behindWall.x, behindWall.y) +
                  "set blip 4 moved 1\nset skarrid 0 facing 3\n"
                  "set undoFlag true\ncall CheckBlips\ndump\n" +
                  cellLine(seen));
    ASSERT_EQ(run.status, 0) << run.errors;
    const Json& d = run.output[1];
    EXPECT_EQ(d["blips"][kBlipOfOne]["state"], kBlipUsedUp);
    EXPECT_EQ(d["blips"][7]["state"], kBlipOnBoard);  // west of the wall: hidden
    const Json& skarrid = d["skarrids"][0];
    EXPECT_EQ(skarrid["state"], kSkarridOnBoard);
    EXPECT_EQ(skarrid["x"], seen.x);
    EXPECT_EQ(skarrid["y"], seen.y);
    EXPECT_EQ(skarrid["moved"], 1);   // inherited from the blip
    EXPECT_EQ(skarrid["facing"], 3);  // left as the record had it
    EXPECT_EQ(skarrid["frame"], 1);
    EXPECT_EQ(d["skarrids"][1]["state"], kSkarridFree);
    EXPECT_EQ(occupant(run.output[2]), std::make_pair(int{kOccupantSkarrid}, 0));
    EXPECT_EQ(d["vars"]["undoFlag"], false);  // a reveal cannot be taken back
    EXPECT_EQ(d["vars"]["mIdx"], 0);
}

TEST(Reveal, NothingSeenChangesNothing) {
    TempDir dir;
    auto run = runScript(loadBoard(dir, kRoom) +
                         marineAt(0, kRoomMarine.x, kRoomMarine.y, facingOnly(kSouth)) +
                         alienAt("blip", kBlipOfOne, 3, 2) +
                         "set mIdx 6\nset undoFlag true\n"
                         "call CheckBlips\ncall IsBlipSeen 4\ndump\n");
    const Json& d = run.lastDump();
    EXPECT_EQ(d["blips"][kBlipOfOne]["state"], kBlipOnBoard);
    EXPECT_EQ(d["skarrids"][0]["state"], kSkarridFree);
    EXPECT_EQ(d["vars"]["undoFlag"], true);
    EXPECT_EQ(d["vars"]["mIdx"], 6);
}

// A blip of three in a corridor: its first Skarrid on its cell, the others on the first free
// cells around it clockwise from north.
TEST(Reveal, FurtherSkarridTakeTheFirstFreeCellsClockwiseFromNorth) {
    TempDir dir;
    const Spot blip{2, 2};
    auto run = runScript(loadBoard(dir, "#####\n##.##\n##.##\n##.##\n##.##\n#####") +
                         marineAt(0, 2, 4, facingOnly(kNorth)) +
                         alienAt("blip", kBlipOfThree, blip.x, blip.y) +
                         "set blip 13 moved 1\ncall CheckBlips\ndump\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    const Json& s = run.lastDump()["skarrids"];
    const std::vector<std::pair<int, int>> expected = {{2, 2}, {2, 1}, {2, 3}};
    for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_EQ(s[k]["state"], kSkarridOnBoard) << k;
        EXPECT_EQ(std::make_pair(s[k]["x"].get<int>(), s[k]["y"].get<int>()), expected[k]) << k;
        EXPECT_EQ(s[k]["moved"], 1) << k;
        EXPECT_EQ(s[k]["hold"], 0) << k;
    }
    EXPECT_EQ(s[3]["state"], kSkarridFree);
}

// Around a blip on the floor only free, unburnt floor without a closed door takes a Skarrid.
TEST(Reveal, FurtherSkarridSkipFireClosedDoorsUnitsAndWalls) {
    TempDir dir;
    //   north burning, north-east closed door, east a Skarrid, south-east wall, south a fresh
    //   flame (still fire), south-west an open door: the second Skarrid goes there, the third west.
    const Spot blip{2, 2};
    auto run = runScript(loadBoard(dir, "#####\n#..+#\n#...#\n#/.##\n#...#\n#####") +
                         alienAt("blip", kBlipOfThree, blip.x, blip.y) +
                         alienAt("skarrid", 0, 3, 2) + setCell(2, 1, kLayerFire, kFireBurning1) +
                         setCell(2, 3, kLayerFire, kFireFresh1) + "call FlipBlip 13\ndump\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    const Json& s = run.lastDump()["skarrids"];
    EXPECT_EQ(std::make_pair(s[1]["x"].get<int>(), s[1]["y"].get<int>()), std::make_pair(2, 2));
    EXPECT_EQ(std::make_pair(s[2]["x"].get<int>(), s[2]["y"].get<int>()), std::make_pair(1, 3));
    EXPECT_EQ(std::make_pair(s[3]["x"].get<int>(), s[3]["y"].get<int>()), std::make_pair(1, 2));
}

TEST(Reveal, SkarridWithNoFreeCellAroundAreLost) {
    TempDir dir;
    // The marine stands west of the blip; north burns, south is a closed door, the rest is wall.
    auto run =
        runScript(loadBoard(dir, "######\n###.##\n##...#\n###+##\n######") +
                  marineAt(0, 3, 2, facingOnly(kEast)) + alienAt("blip", kBlipOfThree, 4, 2) +
                  setCell(3, 1, kLayerFire, kFireBurning2) + "call CheckBlips\ndump\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    const Json& d = run.lastDump();
    EXPECT_EQ(d["blips"][kBlipOfThree]["state"], kBlipUsedUp);
    EXPECT_EQ(d["skarrids"][0]["state"], kSkarridOnBoard);
    EXPECT_EQ(d["skarrids"][1]["state"], kSkarridFree);
    EXPECT_EQ(d["skarrids"][2]["state"], kSkarridFree);
}

// A blip still waiting outside the floor spreads its Skarrid over floorless cells of the used area,
// all of them held.
TEST(Reveal, AHeldBlipSpreadsOverFloorlessCellsInsideTheUsedArea) {
    TempDir dir;
    const std::string board = "#####\n.#...\n E...\n# ...\n#####";
    auto run = runScript(loadBoard(dir, board) + alienAt("blip", kBlipOfThree, 1, 2) +
                         "set blip 13 hold 1\ncall FlipBlip 13\ndump\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    const Json& s = run.lastDump()["skarrids"];
    // North (1, 1) is wall: taken first; north-east, east and south-east are floor; south (1, 3)
    // is void: taken second.
    const std::vector<std::pair<int, int>> expected = {{1, 2}, {1, 1}, {1, 3}};
    for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_EQ(std::make_pair(s[k]["x"].get<int>(), s[k]["y"].get<int>()), expected[k]) << k;
        EXPECT_EQ(s[k]["hold"], 1) << k;
    }
}

// A false contact vanishes, and the cell it frees is looked through at once: the blip behind it
// (a lower record, checked before it in the same pass) is revealed too.
TEST(Reveal, AFalseContactVanishesAndExposesTheBlipBehindIt) {
    TempDir dir;
    const Spot nearBlip{1, 3}, farBlip{1, 1};
    auto run = runScript(loadBoard(dir, "###\n#.#\n#.#\n#.#\n#.#\n###") +
                         marineAt(0, 1, 4, facingOnly(kNorth)) +
                         alienAt("blip", kFalseContact, nearBlip.x, nearBlip.y) +
                         alienAt("blip", kBlipOfOne, farBlip.x, farBlip.y) +
                         "call CheckBlips\ndump\n" + cellLine(nearBlip) + cellLine(farBlip));
    ASSERT_EQ(run.status, 0) << run.errors;
    const Json& d = run.output[1];
    EXPECT_EQ(d["blips"][kFalseContact]["state"], kBlipUsedUp);
    EXPECT_EQ(d["blips"][kBlipOfOne]["state"], kBlipUsedUp);
    EXPECT_EQ(occupant(run.output[2]), std::make_pair(0, 0));
    EXPECT_EQ(occupant(run.output[3]), std::make_pair(int{kOccupantSkarrid}, 0));
}

TEST(Reveal, WithEveryRecordTakenTheBlipVanishes) {
    TempDir dir;
    std::string crushed;
    for (int k = 0; k < kSkarridCount; ++k)
        crushed += "set skarrid " + std::to_string(k) + " state 2\n";
    auto run = runScript(loadBoard(dir, kRoom) +
                         marineAt(0, kRoomMarine.x, kRoomMarine.y, facingOnly(kNorth)) +
                         alienAt("blip", kBlipOfThree, 3, 2) + crushed +
                         "call FirstFreeSkarrid\ncall CheckBlips\ndump\n" + cellLine({3, 2}));
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.output[0], (Json{{"call", "FirstFreeSkarrid"}, {"result", -1}}));
    EXPECT_EQ(run.output[2]["vars"]["i"], kSkarridCount);
    EXPECT_EQ(run.output[2]["blips"][kBlipOfThree]["state"], kBlipUsedUp);
    EXPECT_EQ(occupant(run.output[3]), std::make_pair(0, 0));
}

TEST(Reveal, FirstFreeSkarridLeavesTheRecordFoundInI) {
    auto run = runScript(
        "set skarrid 0 state 2\nset skarrid 1 state 2\nset skarrid 3 state 2\n"
        "call FirstFreeSkarrid\ndump\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.output[0], (Json{{"call", "FirstFreeSkarrid"}, {"result", 2}}));
    EXPECT_EQ(run.output[1]["vars"]["i"], 2);
}

// Indices outside the table, records not on the board and a record whose cell names another unit
// reveal nothing and disturb nobody.
TEST(Reveal, RecordsThatStandNowhereRevealNothing) {
    TempDir dir;
    const Spot skarridCell{3, 2};
    auto run = runScript(
        loadBoard(dir, kRoom) + marineAt(0, kRoomMarine.x, kRoomMarine.y, facingOnly(kNorth)) +
        alienAt("skarrid", 0, skarridCell.x, skarridCell.y) +
        // Blip 5 claims the Skarrid's cell; blip 6 is used up there.
        "set blip 5 state 1\nset blip 5 x 3\nset blip 5 y 2\n"
        "set blip 6 state 2\nset blip 6 x 3\nset blip 6 y 2\n"
        "call FlipBlip 5\ncall IsBlipSeen -1\ncall IsBlipSeen 27\ncall IsBlipSeen 6\n"
        "call FlipBlip 99\ncall FlipBlip 6\ndump\n" +
        cellLine(skarridCell));
    ASSERT_EQ(run.status, 0) << run.errors;
    const Json& d = run.output[6];
    EXPECT_EQ(d["blips"][5]["state"], kBlipUsedUp);
    EXPECT_EQ(d["blips"][6]["state"], kBlipUsedUp);
    EXPECT_EQ(d["skarrids"][1]["state"], kSkarridFree);
    EXPECT_EQ(occupant(run.output[7]), std::make_pair(int{kOccupantSkarrid}, 0));
}

// A platform that notes which marine was selected whenever a cell is redrawn.
class SpotterWatch : public cli::RecordingPlatform {
  public:
    const GameState* state = nullptr;
    std::vector<int> selectedAtRedraw;
    void redrawCell(int x, int y) override {
        RecordingPlatform::redrawCell(x, y);
        selectedAtRedraw.push_back(state->turn.selectedMarine);
    }
};

// Several marines see the blip: the lowest index on the board is the spotter, selected while the
// reveal is drawn; the selection comes back afterwards. Marine 10 never spots.
TEST(Reveal, TheLowestIndexedMarineOnTheBoardIsTheSpotter) {
    SpotterWatch platform;
    RandomSource dice(1);
    auto g = std::make_unique<Game>(platform, dice);
    GameState& s = g->s;
    platform.state = &s;
    s.board.maxX = s.board.maxY = 10;
    for (int y = 1; y < 10; ++y)
        for (int x = 1; x < 10; ++x) s.board.map.set(x, y, kLayerFloor, 1);
    const Spot blip{5, 2};
    test::placeBlip(s, kBlipOfOne, blip).count = 1;
    test::placeMarine(s, 10, {9, 2}, kWest);  // sees it, but record 10 is never deployed
    test::placeMarine(s, 7, {5, 5}, kNorth);  // sees it
    test::placeMarine(s, 3, {2, 2}, kEast);   // sees it along its forward line: the spotter
    test::placeMarine(s, 1, {4, 1}, kNorth);  // right beside it, facing away
    s.board.marines[0] = {
        .onBoard = 0, .facing = kWest, .x = 8, .y = 2};  // would see it, not on board
    s.turn.selectedMarine = 9;

    revealSeenBlips(*g);
    EXPECT_EQ(s.board.blips[kBlipOfOne].state, kBlipUsedUp);
    ASSERT_FALSE(platform.selectedAtRedraw.empty());
    EXPECT_EQ(platform.selectedAtRedraw.front(), 3);
    EXPECT_EQ(s.turn.selectedMarine, 9);
}

}  // namespace
}  // namespace vaskorr

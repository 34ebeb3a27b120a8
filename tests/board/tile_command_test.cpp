// SPDX-License-Identifier: GPL-3.0-or-later
// The driver's `tile` answer, printed exactly, and the board's procedures behind `call`.
#include <string>

#include <gtest/gtest.h>

#include "scenario.h"

namespace vaskorr {
namespace {

using test::runScript;
using test::TempDir;

// A 27 x 13 room (the smallest board the view needs), floor and wall style 1, with an entry at
// (0, 2), an exit at (26, 5), a closed door at (5, 2) and the data unit at (8, 3).
constexpr const char* kBoard = R"(
###########################
#.........................#
E....+....................#
#.......M.................#
#.........................#
#.........................X
#.........................#
#.........................#
#.........................#
#.........................#
#.........................#
#.........................#
###########################)";

// Returns the script text that loads kBoard from a file in dir, so each run starts from the same
// room.
std::string loadLine(const TempDir& dir) {
    return test::loadMap(dir, "tile.map", test::boardFromText(kBoard, 0, 0));
}

// Each JSON answer is dumped in compact form so the test compares the exact printed text, key
// order included.
std::vector<std::string> printedText(const test::ScriptRun& run) {
    std::vector<std::string> lines;
    for (const auto& j : run.output) lines.push_back(j.dump());
    return lines;
}

// With the centre at (13, 6) every tested cell is in view. The entry and exit take the picture set
// by their floor neighbour. The door at (5, 2) has floor east and west and on the up-left at (4,
// 1), so it shows DoorList 9. The corner (0, 0) is wall style 1, and (30, 30) lies outside the
// used area and shows the void.
TEST(TileCommand, PrintsTheComposedImagesExactly) {
    TempDir dir;
    auto run = runScript(loadLine(dir) +
                         "set CenterX 13\nset CenterY 6\n"
                         "tile 0 2\ntile 26 5\ntile 5 2\ntile 8 3\ntile 0 0\ntile 30 30\n"
                         "set cell 3 3 4 2\ntile 3 3\n");
    // Status 0 means the whole script ran; on failure the captured error text is printed.
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(
        printedText(run),
        (std::vector<std::string>{
            R"({"tile":[0,2],"images":[["EntryList",2]],"ring":null,"small":null})",
            R"({"tile":[26,5],"images":[["EntryList",8]],"ring":null,"small":null})",
            R"({"tile":[5,2],"images":[["FloorList",1],["DoorList",9]],"ring":null,"small":null})",
            R"({"tile":[8,3],"images":[["FloorList",1],["MiscList",2]],"ring":null,"small":null})",
            R"({"tile":[0,0],"images":[["WallList",1]],"ring":null,"small":null})",
            R"({"tile":[30,30],"images":[["MiscList",7]],"ring":null,"small":null})",
            R"({"tile":[3,3],"images":[["FloorList",1]],"ring":["BigList",1],"small":null})",
        }));
}

// In view, the marine gets the whole selection ring 9 and the overwatch mark. At the top-left cell
// the ring becomes the cut picture 12. Once the cell is out of view, ring and mark both disappear,
// while the image stack stays the same.
TEST(TileCommand, ASelectedMarineOnOverwatchAtTheViewsTopLeft) {
    TempDir dir;
    // Centre (13, 6): the view starts at column and row -3, so (1, 1) lies well inside it. Centre
    // (17, 10): (1, 1) is the top-left cell. Centre (18, 10): (1, 1) is out of view. `tile` reads
    // the centre as it stands; only a redraw clamps it.
    auto run =
        runScript(loadLine(dir) +
                  "set marine 0 onBoard 1\nset marine 0 x 1\nset marine 0 y 1\n"
                  "set marine 0 facing 2\nset marine 0 weapons 1\nset marine 0 weaponState 1\n"
                  "set cell 1 1 2 1\nset cell 1 1 3 0\nset mIdx 0\nset MarinePhase 1\n"
                  "tile 1 1\nset CenterX 17\nset CenterY 10\ntile 1 1\n"
                  "set CenterX 18\ntile 1 1\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(
        printedText(run),
        (std::vector<std::string>{
            R"({"tile":[1,1],"images":[["FloorList",1],["MarineList",3]],"ring":["BigList",9],"small":["SmallList",1]})",
            R"({"tile":[1,1],"images":[["FloorList",1],["MarineList",3]],"ring":["BigList",12],"small":["SmallList",1]})",
            R"({"tile":[1,1],"images":[["FloorList",1],["MarineList",3]],"ring":null,"small":null})",
        }));
}

// The same composed stack is printed after the single-cell redraw and after the full redraw; both
// calls report a null result.
TEST(TileCommand, ASingleCellRedrawShowsAnObjectAtOnce) {
    TempDir dir;
    auto run = runScript(loadLine(dir) +
                         "set cell 10 8 1 35\nset cell 10 8 4 8\ncall DrawTile 10 8\n"
                         "tile 10 8\ncall Drawscrn\ntile 10 8\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    const std::string composed =
        R"({"tile":[10,8],"images":[["FloorList",1],["MiscList",3],["FlameList",6]],"ring":null,"small":null})";
    EXPECT_EQ(printedText(run),
              (std::vector<std::string>{R"({"call":"DrawTile","result":null})", composed,
                                        R"({"call":"Drawscrn","result":null})", composed}));
}

// Each line has a wrong argument count, a non-number or a coordinate out of range. The run ends
// with status 2 and prints nothing, so a bad line is refused before it produces any output.
TEST(TileCommand, BadLinesAreRefused) {
    for (const char* line : {"tile 3\n", "tile 3 4 5\n", "tile x 4\n", "tile 3 99999\n",
                             "call DrawTile 3\n", "call Drawscrn 1\n"}) {
        auto run = runScript(line);
        EXPECT_EQ(run.status, 2) << line;
        EXPECT_TRUE(run.output.empty()) << line;
    }
}

// Drawscrn pulls the centre back inside the board: CenterX 40 becomes 13, and CenterY 1 is raised
// to 6.
TEST(BoardCalls, DrawscrnClampsTheCentre) {
    TempDir dir;
    auto run = runScript(loadLine(dir) + "set CenterX 40\nset CenterY 1\ncall Drawscrn\ndump\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.lastDump()["vars"]["CenterX"], 13);  // maxXused 26 - 13
    EXPECT_EQ(run.lastDump()["vars"]["CenterY"], 6);
}

// The blip starts at frame 3, and each animation tick moves it on: 3 → 1 → 2. Output entries 0 and
// 2 are the call results, so entries 1 and 3 are the tile answers, and images[1] is the picture
// above the floor.
TEST(BoardCalls, TheAnimationTickAdvancesBlipFrames) {
    TempDir dir;
    auto run = runScript(loadLine(dir) +
                         "set blip 3 state 1\nset blip 3 x 4\nset blip 3 y 4\nset blip 3 frame 3\n"
                         "set cell 4 4 2 3\nset cell 4 4 3 3\n"
                         "call animTimer_Timer\ntile 4 4\ncall animTimer_Timer\ntile 4 4\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.output[1]["images"][1], test::Json::parse(R"(["BlipList",1])"));
    EXPECT_EQ(run.output[3]["images"][1], test::Json::parse(R"(["BlipList",2])"));
}

}  // namespace
}  // namespace vaskorr

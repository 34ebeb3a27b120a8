// SPDX-License-Identifier: GPL-3.0-or-later
// The sight grades a marine gets, case by case, as driver scenarios: each board is drawn with the
// viewer facing north and is played at all four facings.
#include <gtest/gtest.h>

#include "scenario.h"

namespace vaskorr {
namespace {

using test::Json;
using test::runScript;
using test::TempDir;

struct GradeCase {
    const char* name;
    std::string drawing;
    int grade;
};

// A one-wide corridor with the viewer at its south end and the target `distance` cells ahead.
std::string corridorAhead(int distance) {
    std::string d = "###\n#T#\n";
    for (int k = 1; k < distance; ++k) d += "#.#\n";
    return d + "#V#\n###";
}

// A two-wide corridor: the viewer in the west lane, the target `ahead` cells up the east lane.
std::string laneAhead(int ahead) {
    std::string d = "####\n#.T#\n";
    for (int k = 1; k < ahead; ++k) d += "#..#\n";
    return d + "#V.#\n####";
}

const std::vector<GradeCase>& gradeCases() {
    static const std::vector<GradeCase> cases = {
        // The side lines: the whole row both ways, never frontal.
        {"row three cells to the right", "#######\n#.....#\n#V..T.#\n#.....#\n#######", 1},
        {"row three cells to the left", "#######\n#.....#\n#T..V.#\n#.....#\n#######", 1},
        {"row far to the right", "#" + std::string(1, 'V') + std::string(19, '.') + "T#", 1},
        {"row past a Skarrid", "#######\n#.....#\n#V.uT.#\n#.....#\n#######", 0},
        // The forward line: close up to 12, far from 13.
        {"ahead at distance 1", corridorAhead(1), 3},
        {"ahead at distance 12", corridorAhead(12), 3},
        {"ahead at distance 13", corridorAhead(13), 2},
        {"ahead at distance 30", corridorAhead(30), 2},
        // Behind is never seen.
        {"directly behind", "###\n#.#\n#V#\n#T#\n###", 0},
        {"behind across an open room", "#####\n#...#\n#.V.#\n#...#\n#...#\n#..T#\n#####", 0},
        // The forward diagonals: frontal while one of the two cells beside them is clear.
        {"forward diagonal right", "#####\n#..T#\n#.V.#\n#...#\n#####", 3},
        {"forward diagonal left", "#####\n#T..#\n#.V.#\n#...#\n#####", 3},
        {"forward diagonal, forward cell a wall", "#####\n#.#T#\n#.V.#\n#####", 3},
        {"forward diagonal, right cell a wall", "#####\n#..T#\n#.V##\n#####", 3},
        {"forward diagonal, both cells walls", "#####\n#.#T#\n#.V##\n#####", 0},
        {"forward diagonal left, both cells walls", "#####\n#T#.#\n##V.#\n#####", 0},
        // The side lanes: frontal at their first cell only.
        {"one ahead, two to the right", "#######\n#.....#\n#...T.#\n#.V...#\n#######", 1},
        {"one ahead, three to the left", "#######\n#.....#\n#T....#\n#...V.#\n#######", 1},
        {"one ahead, three right, row only one deep",
         "########\n#......#\n#....T.#\n#.V.####\n########", 0},
        // The lanes beside the forward line: frontal, at most one cell beyond the forward line.
        {"lane beside the line, one past its end",
         "#####\n#...#\n#.#T#\n#...#\n#...#\n#.V.#\n#####", 3},
        {"lane beside the line, two past its end",
         "#####\n#..T#\n#.#.#\n#...#\n#...#\n#.V.#\n#####", 0},
        {"lane beside the line at distance 12", laneAhead(11), 3},
        {"lane beside the line at distance 13", laneAhead(12), 2},
        // The second diagonals.
        {"second diagonal past the lane beside the line",
         "#######\n#...T.#\n#...#.#\n#.V#..#\n#######", 3},
        {"second diagonal past the lane ahead of the side line",
         "#######\n#.#.T.#\n#.#...#\n#.V...#\n#######", 3},
        {"second diagonal left", "#######\n#.T...#\n#.#...#\n#..#V.#\n#######", 3},
        {"second diagonal with one clear cell in each lane",
         "#######\n#..#T.#\n#...#.#\n#.V#..#\n#######", 0},
        {"second diagonal, forward and right cells walls",
         "#######\n#...T.#\n#.#...#\n#.V#..#\n#######", 0},
        // Doors.
        {"closed door on the forward line", "###\n#T#\n#.#\n#+#\n#.#\n#V#\n###", 0},
        {"open door on the forward line", "###\n#T#\n#.#\n#/#\n#.#\n#V#\n###", 3},
        {"destroyed door on the forward line", "###\n#T#\n#.#\n#_#\n#.#\n#V#\n###", 3},
        {"closed door on the target itself", "###\n#D#\n#.#\n#V#\n###", 3},
        {"closed door on the row", "#######\n#V.+T.#\n#######", 0},
        // Units.
        {"Skarrid on the target", "###\n#U#\n#.#\n#V#\n###", 3},
        {"Skarrid one cell before the target", "###\n#T#\n#u#\n#V#\n###", 0},
        // Fire: only a cell burning 1 or 2 blocks; a burning target is never seen.
        {"burning target next to the marine", "###\n#F#\n#V#\n###", 0},
        {"burning cell before the target", "###\n#T#\n#f#\n#.#\n#V#\n###", 0},
        {"fresh flame before the target", "###\n#T#\n#n#\n#.#\n#V#\n###", 3},
        {"muzzle flash before the target", "###\n#T#\n#m#\n#V#\n###", 3},
        {"fresh flame on the target", "###\n#N#\n#.#\n#V#\n###", 3},
        // A cell without floor is never seen.
        {"wall straight ahead", "###\n#W#\n#V#\n###", 0},
    };
    return cases;
}

int losGrade(const test::SightLayout& layout, int facing) {
    TempDir dir;
    auto run = runScript(test::sightSetup(dir, layout, facing) +
                         test::losLine(layout.viewer, layout.target));
    EXPECT_EQ(run.status, 0) << run.errors;
    if (run.output.empty()) return -1;
    return run.output.back()["grade"].get<int>();
}

TEST(SightGrades, EveryCaseAtEveryFacing) {
    for (const GradeCase& c : gradeCases()) {
        for (int facing = kNorth; facing <= kWest; ++facing) {
            const auto layout = test::layoutOf(test::turned(test::drawingRows(c.drawing), facing));
            ASSERT_GE(layout.viewer.x, 0) << c.name;
            ASSERT_GE(layout.target.x, 0) << c.name;
            EXPECT_EQ(losGrade(layout, facing), c.grade) << c.name << ", facing " << facing;
        }
    }
}

// The same board seen with the viewer turned: the grade follows the facing, not the board.
TEST(SightGrades, TurningTheViewerChangesTheGrade) {
    // Target three cells east of the viewer in an open room.
    const auto layout =
        test::layoutOf(test::drawingRows("#######\n#.....#\n#V..T.#\n#.....#\n#######"));
    EXPECT_EQ(losGrade(layout, kNorth), 1);
    EXPECT_EQ(losGrade(layout, kEast), 3);
    EXPECT_EQ(losGrade(layout, kSouth), 1);
    EXPECT_EQ(losGrade(layout, kWest), 0);
}

// `los` sets the shared cells and sightGradeOfWorkingCells leaves them as it found them; `call
// sightGradeOfWorkingCells` reads them.
TEST(SightGrades, LosSetsTheSharedCellsAndIsInLOSKeepsThem) {
    TempDir dir;
    const auto layout = test::layoutOf(test::drawingRows(corridorAhead(5)));
    auto run = runScript(test::sightSetup(dir, layout, kNorth) +
                         test::losLine(layout.viewer, layout.target) +
                         "dump\nset ty 4\ncall IsInLOS\nset ox 0\ncall IsInLOS\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.output.size(), 4u);
    EXPECT_EQ(run.output[0], (Json{{"grade", 3}}));
    const Json& vars = run.output[1]["vars"];
    EXPECT_EQ(vars["ox"], layout.viewer.x);
    EXPECT_EQ(vars["oy"], layout.viewer.y);
    EXPECT_EQ(vars["tx"], layout.target.x);
    EXPECT_EQ(vars["ty"], layout.target.y);
    EXPECT_EQ(run.output[2], (Json{{"call", "IsInLOS"}, {"result", 3}}));  // a nearer cell ahead
    EXPECT_EQ(run.output[3], (Json{{"call", "IsInLOS"}, {"result", 0}}));  // from the wall
}

// The viewer's facing comes from the marine record the viewer cell names. A cell naming no marine
// record (a stray value from a map file, a stale cell) and a dead marine see nothing.
TEST(SightGrades, AViewerCellNamingNoLivingMarineSeesNothing) {
    TempDir dir;
    const auto layout = test::layoutOf(test::drawingRows(corridorAhead(3)));
    const std::string los = test::losLine(layout.viewer, layout.target);
    const std::string base = test::sightSetup(dir, layout, kNorth);
    const std::string clearViewer =
        "set marine 0 onBoard 0\n" +
        test::setCell(layout.viewer.x, layout.viewer.y, kLayerOccupant, 0);
    struct Stray {
        const char* what;
        std::string lines;
    } strays[] = {
        {"index beyond the marine table",
         clearViewer + test::setCell(layout.viewer.x, layout.viewer.y, kLayerIndex, 11)},
        {"index far beyond every table",
         clearViewer + test::setCell(layout.viewer.x, layout.viewer.y, kLayerIndex, 32000)},
        {"negative index",
         clearViewer + test::setCell(layout.viewer.x, layout.viewer.y, kLayerIndex, -1)},
        {"dead marine", "set marine 0 facing 9\n"},
        {"facing out of range", "set marine 0 facing -3\n"},
    };
    auto run = runScript(base + los);
    ASSERT_EQ(run.output.size(), 1u);
    EXPECT_EQ(run.output[0]["grade"], 3);  // the same board with a sound viewer
    for (const Stray& s : strays) {
        run = runScript(base + s.lines + los);
        ASSERT_EQ(run.output.size(), 1u) << s.what << ": " << run.errors;
        EXPECT_EQ(run.output[0]["grade"], 0) << s.what;
    }
}

TEST(SightGrades, MalformedLosLinesAreRefused) {
    for (const char* bad :
         {"los", "los 1 2 3", "los 1 2 3 4 5", "los a 2 3 4", "los 1 2 3 99999"}) {
        auto run = runScript(std::string(bad) + "\n");
        EXPECT_EQ(run.status, 2) << bad;
        EXPECT_TRUE(run.output.empty()) << bad;
    }
}

// Every cell of a whole board made floor.
std::string floorEverywhere() {
    std::string lines;
    for (int y = 0; y <= kGridMax; ++y)
        for (int x = 0; x <= kGridMax; ++x) lines += test::setCell(x, y, kLayerFloor, 1);
    return lines;
}

// Cells off the board read as empty: a target there is never seen, and the edge ends every scan.
TEST(SightGrades, TheEdgeOfTheBoardEndsEveryScan) {
    TempDir dir;
    auto run = runScript(test::loadMap(dir, "open.map", test::blankMap(0, 0, 50, 50)) +
                         floorEverywhere() + test::marineAt(0, 0, 0, test::facingOnly(kNorth)) +
                         "los 0 0 0 -1\nlos 0 0 -1 0\nlos 0 0 50 0\n" +
                         test::marineAt(1, 50, 50, test::facingOnly(kSouth)) +
                         "los 50 50 50 51\nlos 50 50 0 50\nlos 50 50 49 49\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    std::vector<int> grades;
    for (const Json& j : run.output) grades.push_back(j["grade"].get<int>());
    EXPECT_EQ(grades, (std::vector<int>{0, 0, 1, 0, 1, 0}));
}

}  // namespace
}  // namespace vaskorr

// SPDX-License-Identifier: GPL-3.0-or-later
// Points and selection: what actions cost, who is selected next, the name line and the view.
#include <gtest/gtest.h>

#include "scenario.h"

namespace vaskorr {
namespace {

using namespace test;

// A marine's starting action points and command pool, the call made, the values expected
// afterwards and the text of both labels.
struct PointsCase {
    int ap, cp;
    const char* call;
    int apAfter, cpAfter;
    const char *lblAP, *lblCP;
};

// ChangeAP first takes the cost from the marine's AP, then takes any shortfall from the pool. With
// 1 AP and 4 CP, a cost of 3 uses the 1 AP and 2 from the pool, leaving 0 and 2. The AP label is
// one character counted up from '0', so 10 points shows ':'.
TEST(Points, ChangeAPSpendsActionPointsFirstThenTheCommandPool) {
    const PointsCase cases[] = {
        {1, 4, "ChangeAP 3", 0, 2, "AP: 0", "CP: 2"},  // the pool pays the shortfall
        {4, 2, "ChangeAP 1", 3, 2, "AP: 3", "CP: 2"},
        {2, 1, "ChangeAP 2", 0, 1, "AP: 0", "CP: 1"},
        {0, 3, "ChangeAP 2", 0, 1, "AP: 0", "CP: 1"},
        {3, 5, "ChangeAP 0", 3, 5, "AP: 3", "CP: 5"},  // only the labels
        {3, 5, "ChangeCP 2", 3, 3, "", "CP: 3"},       // the AP label is not touched
        {3, 5, "ChangeCP 0", 3, 5, "", "CP: 5"},
        {4, 6, "ChangeAP -6", 10, 6, "AP: :", "CP: 6"},  // the character after the digits
    };
    TempDir dir;
    for (const auto& c : cases) {
        auto run = runScript(openBlankBoard(dir) + marineAt(0, 10, 10, pointsOnly(c.ap)) +
                             line("set marCP " + std::to_string(c.cp)) +
                             line("call " + std::string(c.call)) + "dump\n");
        ASSERT_EQ(run.status, 0) << run.errors;
        const auto& d = run.lastDump();
        EXPECT_EQ(d["marines"][0]["AP"], c.apAfter) << c.call;
        EXPECT_EQ(d["vars"]["marCP"], c.cpAfter) << c.call;
        EXPECT_EQ(d["panel"]["lblAP"], c.lblAP) << c.call;
        EXPECT_EQ(d["panel"]["lblCP"], c.lblCP) << c.call;
    }
}

// One Next Marine case, with the setup script and the record expected to be selected.
struct NextCase {
    const char* what;
    std::string squad;  // marines on the board and the selection
    int nextIdx;
    int leftRecord, apLeft;  // the marine left behind and its AP afterwards
};

// A marine still holding the full kMarineAP keeps its points when passed over. One that has spent
// some loses the rest. The search skips empty records and wraps past record 10 to record 0.
TEST(Selection, NextMarineSkipsEmptyRecordsAndTakesTheRestOfAStartedMarinesAP) {
    const NextCase cases[] = {
        {"an untouched marine keeps 4 AP",
         marineAt(0, 10, 10, pointsOnly(4)) + marineAt(3, 12, 10, pointsOnly(kMarineAP)), 3, 0, 4},
        {"a marine that acted loses the rest",
         marineAt(0, 10, 10, pointsOnly(3)) + marineAt(3, 12, 10, pointsOnly(kMarineAP)), 3, 0, 0},
        {"nothing left stays nothing",
         marineAt(0, 10, 10, pointsOnly(0)) + marineAt(3, 12, 10, pointsOnly(kMarineAP)), 3, 0, 0},
        {"the only marine is selected again", marineAt(0, 10, 10, pointsOnly(2)), 0, 0, 0},
        {"past record 10 round to the first",
         marineAt(9, 10, 10, pointsOnly(1)) + marineAt(0, 12, 10, pointsOnly(kMarineAP)) +
             "set mIdx 9\n",
         0, 9, 0},
    };
    TempDir dir;
    for (const auto& c : cases) {
        // The undo snapshot is saved first, so the test can see that the new selection drops it.
        auto run = runScript(openBlankBoard(dir) + c.squad + marinePhase() +
                             "call SaveUndo\nclick Nextmarine\ndump\n");
        ASSERT_EQ(run.status, 0) << run.errors;
        const auto& d = run.lastDump();
        EXPECT_EQ(d["vars"]["mIdx"], c.nextIdx) << c.what;
        EXPECT_EQ(d["marines"][c.leftRecord]["AP"], c.apLeft) << c.what;
        EXPECT_FALSE(d["vars"]["undoFlag"]) << c.what;  // a new selection takes nothing back
        EXPECT_FALSE(d["panel"]["btnUndo"]["enabled"]) << c.what;
        EXPECT_EQ(d["sounds"], Json::array({"\\sound\\select.wav"})) << c.what;
        EXPECT_FALSE(d["ended"]) << c.what;
    }
}

// The weapon flags add a suffix to the name line: 1 is SK, 4 is AC and 2 is HF. When flags
// combine, 5 shows AC, while 3 and 7 show HF.
TEST(Selection, TheNameLineAndPointLabelsFollowTheSelection) {
    // Flags tested in the order storm kinter, assault cannon, heavy flamer: the last match wins.
    const std::pair<int, const char*> suffixes[] = {
        {0, ""}, {1, " (SK)"}, {4, " (AC)"}, {2, " (HF)"}, {5, " (AC)"}, {3, " (HF)"}, {7, " (HF)"},
    };
    TempDir dir;
    for (auto [weapons, suffix] : suffixes) {
        // Next Marine moves from record 0 to record 1, so the line and labels come from record 1's
        // name, kills, 4 AP and the pool of 3.
        auto run = runScript(openBlankBoard(dir) + marineAt(0, 10, 10, pointsOnly(1)) +
                             marineAt(1, 11, 10, pointsOnly(4)) +
                             line("set marine 1 weapons " + std::to_string(weapons)) +
                             "set marine 1 kills 12\nset marine 1 name SGT. VOSS\nset marCP 3\n" +
                             marinePhase() + "click Nextmarine\ndump\n");
        const auto& panel = run.lastDump()["panel"];
        EXPECT_EQ(panel["MarineName"], std::string("SGT. VOSS") + suffix + "  [Kills: 12]");
        EXPECT_EQ(panel["lblAP"], "AP: 4");
        EXPECT_EQ(panel["lblCP"], "CP: 3");
    }
}

// With no marine found, Next Marine sets AllDead, ends the game and reports result 0. The turn
// button clicked afterwards is skipped with a note.
TEST(Selection, WithNoMarineLeftTheMissionIsLostAtOnce) {
    TempDir dir;
    // Out of the squads, and the record beyond them that is never deployed.
    const std::string boards[] = {"", marineAt(10, 5, 5, pointsOnly(kMarineAP)),
                                  "set marine 4 facing 9\nset marine 4 kills 2\n"};
    for (const auto& setup : boards) {
        auto run = runScript(openBlankBoard(dir) + setup + marinePhase() +
                             "click Nextmarine\ndump\nclick TurnButton\n");
        ASSERT_EQ(run.status, 0) << run.errors;
        const auto& d = run.lastDump();
        EXPECT_TRUE(d["vars"]["AllDead"]);
        EXPECT_TRUE(d["ended"]);
        ASSERT_FALSE(d["report"].is_null());
        EXPECT_EQ(d["report"]["result"], 0);
        EXPECT_NE(run.errors.find("the game is over"), std::string::npos);
    }
}

// The phase, the marine's square, and whether the view centre should move onto that square.
struct ViewCase {
    int phase, x, y;
    bool recentred;
};

TEST(Selection, MakeMarineVisibleRecentresOnlyOutsideTheView) {
    // View centre (20, 20): the player's view reaches 16 columns and 9 rows out; during the
    // Skarrid phase the view follows closer, within 7 columns and 5 rows.
    const ViewCase cases[] = {
        {1, 36, 29, false}, {1, 4, 11, false},  {1, 37, 20, true}, {1, 20, 10, true},
        {0, 27, 25, false}, {0, 13, 15, false}, {0, 28, 20, true}, {0, 20, 26, true},
    };
    TempDir dir;
    for (const auto& c : cases) {
        auto run = runScript(openBlankBoard(dir) + marineAt(2, c.x, c.y, pointsOnly(kMarineAP)) +
                             "set CenterX 20\nset CenterY 20\n" +
                             line("set MarinePhase " + std::to_string(c.phase)) +
                             "call MakeMarineVisible 2\ndump\n");
        const auto& v = run.lastDump()["vars"];
        // From centre 20: x 36 is 16 out and stays, x 37 is 17 out and recentres, and y 10 is 10
        // out and recentres. In the Skarrid phase x 27 (7 out) stays and x 28 (8 out) recentres.
        EXPECT_EQ(v["CenterX"], c.recentred ? c.x : 20) << c.phase << " " << c.x << "," << c.y;
        EXPECT_EQ(v["CenterY"], c.recentred ? c.y : 20) << c.phase << " " << c.x << "," << c.y;
    }
}

}  // namespace
}  // namespace vaskorr

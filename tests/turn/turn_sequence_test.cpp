// SPDX-License-Identifier: GPL-3.0-or-later
// End Turn: the Skarrid phase's bookkeeping and ranking, and the start of the next turn.
#include <gtest/gtest.h>

#include "scenario.h"

namespace vaskorr {
namespace {

using namespace test;

TEST(EndTurn, EachTurnRestoresThePointsAndRollsTheCommandDieFromTheQueue) {
    TempDir dir;
    // Marine 0 has died; the selection still points at him. Record 10 is never in play.
    auto run = runScript(openBlankBoard(dir) + marineAt(2, 20, 18, pointsOnly(1)) +
                         marineAt(5, 30, 30, pointsOnly(0)) +
                         "set marine 0 facing 9\nset marine 0 AP 3\nset marine 10 AP 1\n"
                         "set mIdx 0\nset marCP 0\nset TurnCount 4\nset SusFireBonus 2\n" +
                         marinePhase() + "call SaveUndo\n" +
                         "rand 0.5\nclick TurnButton\ndump\n"
                         "rand 0\nclick TurnButton\ndump\n"
                         "rand 0.999\nkey e\ndump\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    auto dumps = printed(run, "vars");
    ASSERT_EQ(dumps.size(), 3u);
    const int dice[] = {4, 1, 6};
    for (int k = 0; k < 3; ++k) {
        const auto& d = dumps[static_cast<std::size_t>(k)];
        const auto& v = d["vars"];
        EXPECT_EQ(v["TurnCount"], 5 + k);
        EXPECT_EQ(v["marCP"], dice[k]);
        EXPECT_EQ(v["MarinePhase"], 1);
        EXPECT_EQ(v["mIdx"], 2);  // the lowest marine on the board
        EXPECT_EQ(v["SusFireBonus"], 0);
        EXPECT_EQ(v["CenterX"], 20);  // the view centres on him
        EXPECT_EQ(v["CenterY"], 18);
        EXPECT_FALSE(v["undoFlag"]);
        for (int m = 0; m < 10; ++m) EXPECT_EQ(d["marines"][m]["AP"], 4) << m;
        EXPECT_EQ(d["marines"][10]["AP"], 1);
        EXPECT_EQ(d["sounds"], Json::array({"\\sound\\click.wav"}));
        EXPECT_TRUE(d["panel"]["TurnButton"]["enabled"]);  // offered again for the next turn
        EXPECT_EQ(d["panel"]["lblCP"], "CP: " + std::to_string(dice[k]));
        EXPECT_FALSE(d["ended"]);
    }
}

TEST(EndTurn, BlipDelaysCountDownAndEveryBlipIsRankedByItsGoal) {
    TempDir dir;
    // The marine stands at (40, 5); the mission's target cell is (5, 40), the goal of every unit
    // that is free to move. A held blip keeps the distance to the nearest marine.
    auto run = runScript(openBlankBoard(dir) + marineAt(0, 40, 5, pointsOnly(kMarineAP)) +
                         "set targetX 5\nset targetY 40\n" + alienAt("blip", 0, 5, 5) +
                         "set blip 0 delay 2\nset blip 0 hold 1\n" + alienAt("blip", 1, 5, 6) +
                         "set blip 1 delay 1\nset blip 1 hold 1\n" + alienAt("blip", 2, 6, 6, 2) +
                         "set blip 2 delay 3\nset blip 2 moved 1\n" + "set blip 3 delay 3\n" +
                         alienAt("skarrid", 4, 8, 36) + "set skarrid 4 moved 1\n" + marinePhase() +
                         "click TurnButton\ndump\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    const auto& blips = run.lastDump()["blips"];
    struct Expect {
        int delay, hold, moved, distance;
    };
    const Expect expected[] = {
        {1, 1, 1, 35},  // still held: ranked by the nearest marine, and the move finds it held
        {0, 0, 1, 34},  // delay over, hold lifted: ranked by its goal, and moved
        {2, 0, 0, 35},  // used up: counted down and ranked, but it no longer moves
        {3, 0, 0, 0},   // a free record is left alone
    };
    for (int k = 0; k < 4; ++k) {
        const auto& b = blips[static_cast<std::size_t>(k)];
        EXPECT_EQ(b["delay"], expected[k].delay) << "blip " << k;
        EXPECT_EQ(b["hold"], expected[k].hold) << "blip " << k;
        EXPECT_EQ(b["moved"], expected[k].moved) << "blip " << k;
        EXPECT_EQ(b["distance"], expected[k].distance) << "blip " << k;
    }
    // A Skarrid that moved last phase moves again; its distance is to the target cell.
    const auto& skarrid = run.lastDump()["skarrids"][4];
    EXPECT_EQ(skarrid["moved"], 1);
    EXPECT_EQ(skarrid["distance"], 7);
}

TEST(EndTurn, UnitsFartherThanOneHundredFromTheirGoalDoNotAct) {
    TempDir dir;
    // The target cell lies off the board at (80, 45): (1, 24) is 100 away, (0, 24) is 101.
    auto run = runScript(openBlankBoard(dir) + marineAt(0, 50, 0, pointsOnly(kMarineAP)) +
                         "set targetX 80\nset targetY 45\n" + alienAt("blip", 5, 0, 24) +
                         alienAt("blip", 6, 1, 24) + alienAt("skarrid", 0, 0, 23) +
                         alienAt("skarrid", 1, 2, 24) + marinePhase() + "click TurnButton\ndump\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    const auto& d = run.lastDump();
    EXPECT_EQ(d["blips"][5]["distance"], 101);
    EXPECT_EQ(d["blips"][5]["moved"], 0);
    EXPECT_EQ(d["blips"][6]["distance"], 100);
    EXPECT_EQ(d["blips"][6]["moved"], 1);
    EXPECT_EQ(d["skarrids"][0]["distance"], 102);
    EXPECT_EQ(d["skarrids"][0]["moved"], 0);
    EXPECT_EQ(d["skarrids"][1]["distance"], 99);
    EXPECT_EQ(d["skarrids"][1]["moved"], 1);
}

TEST(EndTurn, WithNoMarineAndNoTargetTheAliensWaitAndTheTurnStillEnds) {
    TempDir dir;
    auto run = runScript(openBlankBoard(dir) + "set targetX -1\nset mIdx 7\n" +
                         alienAt("blip", 0, 10, 10) + alienAt("skarrid", 2, 12, 12) +
                         marinePhase() + "click TurnButton\ndump\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    const auto& d = run.lastDump();
    EXPECT_EQ(d["vars"]["TurnCount"], 1);
    EXPECT_EQ(d["vars"]["mIdx"], 7);  // nobody to select
    EXPECT_EQ(d["blips"][0]["moved"], 0);
    EXPECT_EQ(d["skarrids"][2]["moved"], 0);
    EXPECT_GT(d["blips"][0]["distance"].get<int>(), 100);
    EXPECT_GT(d["skarrids"][2]["distance"].get<int>(), 100);
    EXPECT_FALSE(d["ended"]);
}

TEST(EndTurn, TorvakSixOpensItsSecondWaveEntriesFromTheFourthPhase) {
    TempDir dir;
    struct Case {
        int campaign, mission, turnsDone;
        bool secondWave;
    };
    const Case cases[] = {{2, 6, 2, false}, {2, 6, 3, true}, {2, 6, 7, true}, {2, 5, 3, false}};
    for (const auto& c : cases) {
        auto run = runScript(openBlankBoard(dir) + marineAt(0, 20, 20, pointsOnly(kMarineAP)) +
                             "set cell 13 1 6 1\nset cell 9 30 6 1\n" +
                             line("set Campaign " + std::to_string(c.campaign)) +
                             line("set Mission " + std::to_string(c.mission)) +
                             line("set TurnCount " + std::to_string(c.turnsDone)) + marinePhase() +
                             "click TurnButton\ncell 29 12\ncell 29 18\ncell 13 1\ncell 9 30\n");
        ASSERT_EQ(run.status, 0) << run.errors;
        auto cells = printed(run, "cell");
        ASSERT_EQ(cells.size(), 4u);
        int second = c.secondWave ? 1 : 0;
        EXPECT_EQ(cells[0]["layers"][6], second) << c.turnsDone;
        EXPECT_EQ(cells[1]["layers"][6], second) << c.turnsDone;
        EXPECT_EQ(cells[2]["layers"][6], 1) << c.turnsDone;  // open again after the wave
        EXPECT_EQ(cells[3]["layers"][6], 1) << c.turnsDone;
    }
}

}  // namespace
}  // namespace vaskorr

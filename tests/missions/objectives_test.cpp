// SPDX-License-Identifier: GPL-3.0-or-later
// The objective in the message panel: a cleared panel, the mission's lines with their counters,
// and the turn in progress.
#include <gtest/gtest.h>

#include "harness.h"

namespace vaskorr {
namespace {

using test::Json;

struct ObjectiveCase {
    int campaign, mission;
    std::vector<std::string> lines;  // with KillCount 7, WinCount 2, TurnCount 4
};

// Eighteen missions, then two numbers that match no mission, for which the panel shows only the
// turn line.
const ObjectiveCase kObjectives[] = {
    {1, 1, {"FLAME SOUTH ROOM"}},
    {1, 2, {"KILL 30 SKARRIDS", "Killed: 7"}},
    {1, 3, {"ESCAPE WITH M.O.K."}},
    {1, 4, {"FLAME WESTERN ROOMS"}},
    {1, 5, {"5 MARINES MUST ESCAPE...", "Escaped so far: 2"}},
    {1, 6, {"DEFEND TOXINS FOR 16 TURNS"}},
    {2, 1, {"ACTIVATE COMPUTER CONSOLE"}},
    {2, 2, {"KILL 25 AND 4 ESCAPE", "Killed: 7", "Escaped: 2"}},
    {2, 3, {"3 MARINES MUST ESCAPE", "Escaped so far: 2"}},
    {2, 4, {"ESCAPE WITH ARCHIVE"}},
    {2, 5, {"DESTROY DAMPING CONTROLS", "Entry points may be sealed"}},
    {2, 6, {"2 MUST ESCAPE IN 12 TURNS", "Escaped so far: 2"}},
    {3, 1, {"SEAL ALL ENTRY POINTS"}},
    {3, 2, {"CLEAR SECTION OF SKARRIDS"}},
    {3, 3, {"DOWNLOAD FROM COMPUTER CONSOLE"}},
    {3, 4, {"SHUT DOWN CONTROL COMPUTER"}},
    {3, 5, {"DESTROY CRYOGENIC PODS"}},
    {3, 6, {"ATTACH TOXINS TO AIR PUMPS"}},
    {0, 1, {}},  // no such campaign: the turn alone
    {3, 7, {}},  // no such mission
};

// The panel's messages after `call PROC` on a game of the given mission.
Json panelAfter(const std::string& proc, int campaign, int mission, const std::string& extra = "") {
    // The counters are set before the call, so every line that quotes a counter shows 7 kills or 2
    // escaped.
    auto run = test::runScript("set Campaign " + std::to_string(campaign) + "\nset Mission " +
                               std::to_string(mission) +
                               "\nset KillCount 7\nset WinCount 2\nset TurnCount 4\n" + extra +
                               "dump\ncall " + proc + "\ndump\n");
    EXPECT_EQ(run.status, 0) << run.errors;
    return run.lastDump();
}

TEST(FlashObjective, ClearsThePanelThenShowsTheObjectiveAndTheTurn) {
    for (const auto& c : kObjectives) {
        SCOPED_TRACE(std::to_string(c.campaign) + " " + std::to_string(c.mission));
        Json expected = Json::array();
        // Eight single-space lines clear the panel first; then come the mission's lines, then the
        // turn, one more than TurnCount (4 shows "Turn 5").
        for (int k = 0; k < 8; ++k) expected.push_back(" ");
        for (const auto& line : c.lines) expected.push_back(line);
        expected.push_back("  Turn 5");
        EXPECT_EQ(panelAfter("FlashInfo", c.campaign, c.mission)["messages"], expected);
    }
}

// The indexes count the eight blank lines: for KESH 2 the counter is at 9 and the turn at 10; for
// TORVAK 2 the turn is at 11.
TEST(FlashObjective, CountsTurnsFromOneAndCountersAsPlainNumbers) {
    auto first = panelAfter("FlashInfo", 1, 2, "set TurnCount 0\nset KillCount 30\n");
    EXPECT_EQ(first["messages"][9], "Killed: 30");
    EXPECT_EQ(first["messages"][10], "  Turn 1");
    auto late = panelAfter("FlashInfo", 2, 2, "set TurnCount 119\nset WinCount 0\n");
    EXPECT_EQ(late["messages"][10], "Escaped: 0");
    EXPECT_EQ(late["messages"][11], "  Turn 120");
}

TEST(MissionStatusButton, ClicksThenShowsTheObjective) {
    // Eleven messages: eight blank lines, the two objective lines, and the turn.
    Json d = panelAfter("MissStatbtn_Click", 2, 3);
    EXPECT_EQ(d["sounds"], Json::array({"\\sound\\click.wav"}));
    EXPECT_EQ(d["messages"].size(), 11u);
    EXPECT_EQ(d["messages"][8], "3 MARINES MUST ESCAPE");
}

}  // namespace
}  // namespace vaskorr

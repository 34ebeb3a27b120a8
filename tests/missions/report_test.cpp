// SPDX-License-Identifier: GPL-3.0-or-later
// The after-action report: title by result, statistics as the report window shows them, the
// mission's debriefing; shown once, and then the game is over.
#include <gtest/gtest.h>

#include "board/mission_texts.h"
#include "harness.h"

namespace vaskorr {
namespace {

using test::Json;

struct ReportCase {
    int campaign, mission, result;
    int shots, hits, losses, roster, kills;
    const char* title;
    const char* accuracy;
    const char* lossText;
};

// Results 2, 0 and 1 are completed, failed and draw. Accuracy is hits over shots and losses over
// roster, e.g. 2/3 is 66.67% and 1/7 is 14.29%; zero shots gives 0.00%.
const ReportCase kReports[] = {
    {1, 1, 2, 4, 3, 0, 5, 12, "Mission Completed", "75.00%", "0.00%"},
    {2, 6, 0, 3, 2, 1, 7, 0, "Mission Failed", "66.67%", "14.29%"},
    {2, 2, 1, 0, 0, 10, 10, 25, "Result is a Draw", "0.00%", "100.00%"},
    {3, 1, 1, 7, 7, 3, 10, 4, "Result is a Draw", "100.00%", "30.00%"},
    {1, 2, 0, 1000, 1, 0, 0, 31, "Mission Failed", "0.10%", "0.00%"},  // no roster: no division
    // Halves round away from zero: 3.125 and 0.125 go up.
    {1, 1, 2, 32, 1, 1, 800, 0, "Mission Completed", "3.13%", "0.13%"},
};

Json reportOf(int campaign, int mission, const std::string& stats, const std::string& call,
              const std::string& after = "") {
    auto run =
        test::runScript("set Campaign " + std::to_string(campaign) + "\nset Mission " +
                        std::to_string(mission) + "\n" + stats + call + "\n" + after + "dump\n");
    EXPECT_EQ(run.status, 0) << run.errors;
    return run.lastDump();
}

TEST(Report, TitlesAndFiguresByResult) {
    for (const auto& c : kReports) {
        SCOPED_TRACE(c.title + std::string(" ") + c.accuracy + " " + c.lossText);
        std::string stats = "set stats_Shots " + std::to_string(c.shots) + "\nset stats_Hits " +
                            std::to_string(c.hits) + "\nset stats_Losses " +
                            std::to_string(c.losses) + "\nset stats_MarineCount " +
                            std::to_string(c.roster) + "\nset KillCount " +
                            std::to_string(c.kills) + "\n";
        Json d =
            reportOf(c.campaign, c.mission, stats, "call ShowReport " + std::to_string(c.result));
        const Json& r = d["report"];
        EXPECT_EQ(r["result"], c.result);
        EXPECT_EQ(r["title"], c.title);
        // Shots and kills are reported as strings, the way the report window shows them.
        EXPECT_EQ(r["shots"], std::to_string(c.shots));
        EXPECT_EQ(r["kills"], std::to_string(c.kills));
        EXPECT_EQ(r["accuracy"], c.accuracy);
        EXPECT_EQ(r["losses"], c.lossText);
        // The text must be the shared debriefing for this result, and never empty for these cases.
        EXPECT_EQ(r["blurb"], debriefing(c.campaign, c.mission, c.result));
        EXPECT_FALSE(r["blurb"].get<std::string>().empty());
        EXPECT_EQ(d["ended"], true);
    }
}

TEST(Report, ParagraphOnlyWhereTheMissionHasOneForTheResult) {
    struct Case {
        int campaign, mission, result;
        bool paragraph;
    };
    const Case cases[] = {
        {1, 1, 1, false},  // a draw in a mission that cannot draw
        {2, 3, 1, true},   // TORVAK 3 can
        {4, 1, 2, false},  // no such campaign
        {1, 0, 0, false},  // no such mission
        {2, 4, 5, false},  // no such result
    };
    for (const auto& c : cases) {
        Json r = reportOf(c.campaign, c.mission, "",
                          "call ShowReport " + std::to_string(c.result))["report"];
        EXPECT_EQ(r["blurb"].get<std::string>().empty(), !c.paragraph)
            << c.campaign << " " << c.mission << " " << c.result;
    }
    // A result the report does not know gets the generic title.
    Json odd = reportOf(2, 4, "", "call ShowReport 5")["report"];
    EXPECT_EQ(odd["title"], "After Action Report");
}

TEST(Report, IsShownOnceAndEndsTheGame) {
    // A second report, a FlashInfo and a counter change follow the first report.
    Json d = reportOf(1, 1, "", "call ShowReport 2",
                      "call ShowReport 0\ncall FlashInfo\nset KillCount 9\n");
    // The second ShowReport changes nothing: the result stays 2.
    EXPECT_EQ(d["report"]["result"], 2);
    EXPECT_EQ(d["ended"], true);
    // FlashInfo writes nothing to the panel, and KillCount reads 0, so the later set had no effect
    // either.
    EXPECT_EQ(d["messages"], Json::array());
    EXPECT_EQ(d["vars"]["KillCount"], 0);
}

TEST(Report, InitStatsZeroesTheCountersOfTheMission) {
    auto run = test::runScript(
        "set stats_Shots 5\nset stats_Hits 4\nset stats_Losses 3\nset KillCount 2\n"
        "set TurnCount 6\nset WinCount 1\nset stats_MarineCount 10\ncall InitStats\ndump\n");
    const Json& v = run.lastDump()["vars"];
    // Six counters are reset while the marine count is left at 10.
    for (const char* name :
         {"stats_Shots", "stats_Hits", "stats_Losses", "KillCount", "TurnCount", "WinCount"})
        EXPECT_EQ(v[name], 0) << name;
    EXPECT_EQ(v["stats_MarineCount"], 10);
}

}  // namespace
}  // namespace vaskorr

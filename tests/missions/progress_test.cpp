// SPDX-License-Identifier: GPL-3.0-or-later
// The record of results kept between runs: read back as written, counted as missions end, and any
// damaged or forged text refused whole rather than half believed.
#include <gtest/gtest.h>

#include "missions/progress.h"

namespace vaskorr {
namespace {

// The first and last mission indexes; kMissionCount is one past the end.
constexpr int kKesh1 = 0;
constexpr int kValdren6 = kMissionCount - 1;

// Wins after 12, 9 and 11 turns keep the fewest, 9; the loss in 3 turns and the draw in 16 do not
// count toward the best.
TEST(Progress, ResultsAreCountedAndTheFewestTurnsOfAWinKept) {
    CampaignProgress p;
    recordResult(p, kKesh1, kResultCompleted, 12);
    recordResult(p, kKesh1, kResultFailed, 3);
    recordResult(p, kKesh1, kResultCompleted, 9);
    recordResult(p, kKesh1, kResultCompleted, 11);
    recordResult(p, kKesh1, kResultDraw, 16);
    const MissionRecord& r = p.missions[kKesh1];
    EXPECT_EQ(r.won, 3);
    EXPECT_EQ(r.lost, 1);
    EXPECT_EQ(r.drawn, 1);
    EXPECT_EQ(r.bestTurns, 9);
    // A win before the first turn ended counts as one turn; an index outside is ignored.
    recordResult(p, kValdren6, kResultCompleted, 0);
    EXPECT_EQ(p.missions[kValdren6].bestTurns, 1);
    // Both indexes fall outside 0 to kMissionCount - 1, so nothing is recorded.
    recordResult(p, kMissionCount, kResultCompleted, 4);
    recordResult(p, -1, kResultCompleted, 4);
    EXPECT_FALSE(allMissionsWon(p));
}

TEST(Progress, TextReadsBackAsWritten) {
    CampaignProgress p;
    recordResult(p, kKesh1, kResultCompleted, 7);
    recordResult(p, kKesh1, kResultFailed, 2);
    recordResult(p, kValdren6, kResultDraw, 20);
    // Only played missions are written, each named by its campaign and mission digits (index 0 is
    // "mission 11", the last "mission 36"); a draw with no win keeps best 0.
    const std::string text = progressText(p);
    EXPECT_EQ(text,
              "vaskorr-progress 1\n"
              "mission 11 won 1 lost 1 drawn 0 best 7\n"
              "mission 36 won 0 lost 0 drawn 1 best 0\n");
    const ProgressParse back = parseProgress(text);
    ASSERT_EQ(back.error, "");
    // Writing the parsed record out again must give back the same text byte for byte.
    EXPECT_EQ(progressText(back.progress), text);
}

TEST(Progress, AllWonOnlyWhenEveryMissionIsWon) {
    CampaignProgress p;
    for (int k = 0; k < kMissionCount; ++k) recordResult(p, k, kResultCompleted, 5);
    EXPECT_TRUE(allMissionsWon(p));
    // A record with no win makes the check fail, even though the mission was played.
    p.missions[7] = MissionRecord{0, 2, 1, 0};
    EXPECT_FALSE(allMissionsWon(p));
}

TEST(Progress, TheMissionOfferedNextFollowsTheResult) {
    constexpr int kKesh6 = 5, kTorvak1 = 6;
    CampaignProgress someWon;
    // Missions 0, 1 and 2 are won, so index 3 is the first not won.
    for (int k : {kKesh1, 1, 2}) recordResult(someWon, k, kResultCompleted, 5);
    CampaignProgress allWon;
    for (int k = 0; k < kMissionCount; ++k) recordResult(allWon, k, kResultCompleted, 5);
    struct Case {
        const char* what;
        const CampaignProgress& progress;
        int index, result, offered;
    };
    const Case cases[] = {
        {"a win leads on", someWon, kKesh1, kResultCompleted, 1},
        {"so does a draw", someWon, kKesh1, kResultDraw, 1},
        {"a loss offers it again", someWon, 4, kResultFailed, 4},
        {"a sixth leads to the next campaign", someWon, kKesh6, kResultCompleted, kTorvak1},
        {"after the last, the first not won", someWon, kValdren6, kResultCompleted, 3},
        {"the last again when all are won", allWon, kValdren6, kResultCompleted, kValdren6},
    };
    for (const Case& c : cases)
        EXPECT_EQ(missionAfter(c.progress, c.index, c.result), c.offered) << c.what;
}

TEST(Progress, CommentsBlankLinesAndLaterMissionsAreSkipped) {
    // The comment, the blank line, the CRLF endings and the extra spaces are all tolerated; only
    // the mission 47 line is skipped and counted as ignored.
    const ProgressParse read = parseProgress(
        "# kept by the game\n\nvaskorr-progress 1\r\n"
        "mission 47 won 1 lost 0 drawn 0 best 3\n"  // not a shipped mission
        "  mission 23   won 2 lost 0 drawn 0 best 5  \r\n");
    ASSERT_EQ(read.error, "");
    EXPECT_EQ(read.ignoredLines, 1);
    EXPECT_EQ(read.progress.missions[missionIndex(2, 3)].won, 2);
    EXPECT_EQ(read.progress.missions[missionIndex(2, 3)].bestTurns, 5);
}

TEST(Progress, DamagedOrForgedTextsAreRefusedWhole) {
    const struct {
        const char* what;
        const char* text;
    } cases[] = {
        {"empty", ""},
        {"only comments", "# nothing\n"},
        {"another header", "vaskorr-progress 2\n"},
        {"binary",
         "\x7f"
         "ELF\x02\x01\n"},
        {"negative count", "vaskorr-progress 1\nmission 11 won -1 lost 0 drawn 0 best 0\n"},
        {"huge count", "vaskorr-progress 1\nmission 11 won 1 lost 99999999999 drawn 0 best 4\n"},
        {"over the limit", "vaskorr-progress 1\nmission 11 won 1000001 lost 0 drawn 0 best 4\n"},
        {"not a number", "vaskorr-progress 1\nmission 11 won two lost 0 drawn 0 best 4\n"},
        {"sign", "vaskorr-progress 1\nmission 11 won +2 lost 0 drawn 0 best 4\n"},
        {"fields swapped", "vaskorr-progress 1\nmission 11 lost 0 won 1 drawn 0 best 4\n"},
        {"field missing", "vaskorr-progress 1\nmission 11 won 1 lost 0 drawn 0\n"},
        {"field extra", "vaskorr-progress 1\nmission 11 won 1 lost 0 drawn 0 best 4 more 1\n"},
        {"best without a win", "vaskorr-progress 1\nmission 11 won 0 lost 3 drawn 0 best 4\n"},
        {"win without a best", "vaskorr-progress 1\nmission 11 won 2 lost 0 drawn 0 best 0\n"},
        {"named twice",
         "vaskorr-progress 1\nmission 11 won 1 lost 0 drawn 0 best 4\n"
         "mission 11 won 5 lost 0 drawn 0 best 2\n"},
        {"garbage line", "vaskorr-progress 1\nmission 11 won 1 lost 0 drawn 0 best 4\nhello\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ProgressParse read = parseProgress(c.text);
        EXPECT_NE(read.error, "");
        // No mission may end up played, even in the cases whose earlier lines were valid before
        // the bad one.
        for (const MissionRecord& r : read.progress.missions) EXPECT_FALSE(r.played());
    }
}

}  // namespace
}  // namespace vaskorr

// SPDX-License-Identifier: GPL-3.0-or-later
// Random play through the driver: on every mission map a few games of random legal actions end or
// reach the cap with the game's invariants intact, and a game's recorded lines replay it exactly.
#include <gtest/gtest.h>

#include <string>

#include "cli/random_play.h"
#include "harness.h"

namespace vaskorr {
namespace {

using test::Json;

std::string missionMap(const std::string& name) {
    return std::string(VASKORR_BUILT_MAPS) + "/" + name + ".map";
}

std::string scriptOf(const cli::RandomGame& game) {
    std::string script;
    for (const std::string& line : game.script) script += line + "\n";
    return script;
}

class RandomPlay : public ::testing::TestWithParam<const char*> {};

TEST_P(RandomPlay, GamesKeepTheInvariantsAndGetPastPlacement) {
    for (std::uint64_t seed : {1u, 2u}) {
        cli::RandomGame game = cli::playRandomGame(missionMap(GetParam()), seed, VASKORR_BIN_DIR);
        EXPECT_FALSE(game.failed()) << cli::replayScript(game);
        // The player begins the mission and plays turns; a capped game stops at a cap.
        EXPECT_TRUE(game.ended || game.turns >= 1) << cli::randomGameJson(game);
        cli::RandomPlayOptions caps;
        if (!game.ended && !game.failed()) {
            EXPECT_TRUE(game.actions == caps.maxActions || game.turns == caps.maxTurns)
                << cli::randomGameJson(game);
        }
        EXPECT_EQ(game.ended, game.result.has_value()) << cli::randomGameJson(game);
    }
}

INSTANTIATE_TEST_SUITE_P(Missions, RandomPlay,
                         ::testing::Values("11", "12", "13", "14", "15", "16", "21", "22", "23",
                                           "24", "25", "26", "31", "32", "33", "34", "35", "36"));

// The recorded lines, run as a plain script with the game's seed, end in the very same game.
TEST(RandomPlayReplay, TheRecordedLinesReplayTheGame) {
    for (const char* map : {"12", "25", "34"}) {
        cli::RandomPlayOptions short_;
        short_.maxActions = 400;
        cli::RandomGame game = cli::playRandomGame(missionMap(map), 9, VASKORR_BIN_DIR, short_);
        ASSERT_FALSE(game.failed()) << cli::replayScript(game);
        ASSERT_EQ(game.script.front(), "load " + missionMap(map));

        test::ScriptRun replay = test::runScript(scriptOf(game) + "dump\n", {9, VASKORR_BIN_DIR});
        ASSERT_EQ(replay.status, 0) << replay.errors;
        const Json& d = replay.lastDump();
        EXPECT_EQ(d["vars"]["TurnCount"].get<int>(), game.turns) << map;
        EXPECT_EQ(d["ended"].get<bool>(), game.ended) << map;
        if (game.result) {
            EXPECT_EQ(d["report"]["result"].get<int>(), *game.result) << map;
        }
    }
}

TEST(RandomPlayReplay, DifferentSeedsPlayDifferentGames) {
    cli::RandomPlayOptions short_;
    short_.maxActions = 200;
    auto a = cli::playRandomGame(missionMap("11"), 1, VASKORR_BIN_DIR, short_);
    auto b = cli::playRandomGame(missionMap("11"), 2, VASKORR_BIN_DIR, short_);
    auto again = cli::playRandomGame(missionMap("11"), 1, VASKORR_BIN_DIR, short_);
    EXPECT_NE(a.script, b.script);
    EXPECT_EQ(a.script, again.script);
}

TEST(RandomPlayReplay, AMissingMapIsAFailedGameNotACrash) {
    cli::RandomGame game = cli::playRandomGame("/no/such/folder/99.map", 1, VASKORR_BIN_DIR);
    ASSERT_TRUE(game.failed());
    EXPECT_NE(game.problems.front().find("could not be opened"), std::string::npos)
        << game.problems.front();
    EXPECT_EQ(game.actions, 0);
}

}  // namespace
}  // namespace vaskorr

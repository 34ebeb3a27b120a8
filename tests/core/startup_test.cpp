// SPDX-License-Identifier: GPL-3.0-or-later
// Opening maps from the Game menu's dialog and from the command line.
#include <gtest/gtest.h>

#include "cli/recording_platform.h"
#include "harness.h"
#include "turn/startup.h"

namespace vaskorr {
namespace {

// Members are built in declaration order, so platform and rng exist before game is given
// references to them. createEmptyGame then runs in the constructor body.
struct StartupFixture : ::testing::Test {
    StartupFixture() : game(platform, rng) { createEmptyGame(game); }
    cli::RecordingPlatform platform;
    RandomSource rng;
    Game game;
    test::TempDir dir;
};

TEST_F(StartupFixture, OpenDialogLoadsTheChosenFileAndCancelChangesNothing) {
    MapImage map = test::blankMap(2, 3, 33, 22);
    std::string path = dir.writeMap("23.map", map);

    // With no file queued on the platform, the dialog acts as cancelled, and the empty game's name
    // and 50-column bound stay as they were.
    openMapFromMenu(game);  // nothing queued: the player cancels
    EXPECT_EQ(game.s.board.mapName, "");
    EXPECT_EQ(game.s.board.maxX, 50);

    platform.chosenFiles = {path};
    openMapFromMenu(game);
    EXPECT_EQ(game.s.board.mapName, path);
    EXPECT_EQ(game.s.mission.campaign, 2);
    EXPECT_EQ(game.s.mission.number, 3);
    EXPECT_EQ(game.s.board.maxX, 33);

    const std::size_t boxesBefore = platform.boxes.size();  // a bare map may be told what it lacks
    // This file is never written, so the load fails.
    platform.chosenFiles = {(dir.path() / "nothing.map").string()};
    openMapFromMenu(game);
    // After the failed load the earlier map is kept, and exactly one new box with the map error
    // title reports the failure.
    EXPECT_EQ(game.s.board.mapName, path);
    ASSERT_EQ(platform.boxes.size(), boxesBefore + 1);
    EXPECT_EQ(platform.boxes.back().title, kMapErrorTitle);
}

TEST_F(StartupFixture, CommandLineMapIsTakenWholeAndAFailureIsReported) {
    // The path has a space in it; loading it whole shows the command line is not split on spaces.
    std::string path = dir.writeMap("with blank.map", test::blankMap(1, 4));
    std::string error;
    EXPECT_TRUE(startWithCommandLine(game, path, error));
    EXPECT_EQ(game.s.board.mapName, path);
    EXPECT_EQ(game.s.mission.number, 4);

    Game fresh(platform, rng);
    createEmptyGame(fresh);
    // A path with a trailing quote cannot be opened. The fresh game keeps its empty state, the
    // error names the cause, and the caption stays the default one.
    EXPECT_FALSE(startWithCommandLine(fresh, path + "\"", error));
    EXPECT_NE(error.find("cannot be read"), std::string::npos);
    EXPECT_EQ(fresh.s.board.mapName, "");
    EXPECT_EQ(fresh.s.board.maxX, 50);
    EXPECT_EQ(platform.caption, kWindowCaption);
}

TEST_F(StartupFixture, BriefingPageIsShownWhenItExists) {
    // This platform is given the directory, and it looks for briefing pages under it.
    cli::RecordingPlatform withPages(dir.path().string());
    Game g(withPages, rng);
    createEmptyGame(g);
    std::string path = dir.writeMap("m.map", test::blankMap(3, 5));
    ASSERT_TRUE(loadMission(g, path));
    EXPECT_FALSE(withPages.briefing);  // no page yet

    std::filesystem::create_directories(dir.path() / "maps");
    // The page name joins the campaign and mission numbers, so campaign 3 and mission 5 look for
    // maps/35.html.
    dir.write("maps/35.html", {'<', 'p', '>'});
    ASSERT_TRUE(loadMission(g, path));
    ASSERT_TRUE(withPages.briefing);
    EXPECT_EQ(*withPages.briefing, (dir.path() / "maps" / "35.html").string());
}

}  // namespace
}  // namespace vaskorr

// Opening maps from the Game menu's dialog and from the command line.
#include <gtest/gtest.h>

#include "cli/recording_platform.h"
#include "harness.h"
#include "turn/startup.h"

namespace vaskorr {
namespace {

struct StartupFixture : ::testing::Test {
    StartupFixture() : game(platform, rng) { Form_Initialize(game); }
    cli::RecordingPlatform platform;
    RandomSource rng;
    Game game;
    test::TempDir dir;
};

TEST_F(StartupFixture, OpenDialogLoadsTheChosenFileAndCancelChangesNothing) {
    MapImage map = test::blankMap(2, 3, 33, 22);
    std::string path = dir.writeMap("23.map", map);

    mnuOpen_Click(game);  // nothing queued: the player cancels
    EXPECT_EQ(game.s.mapname, "");
    EXPECT_EQ(game.s.maxXused, 50);

    platform.chosenFiles = {path};
    mnuOpen_Click(game);
    EXPECT_EQ(game.s.mapname, path);
    EXPECT_EQ(game.s.Campaign, 2);
    EXPECT_EQ(game.s.Mission, 3);
    EXPECT_EQ(game.s.maxXused, 33);

    const std::size_t boxesBefore = platform.boxes.size();  // a bare map may be told what it lacks
    platform.chosenFiles = {(dir.path() / "nothing.map").string()};
    mnuOpen_Click(game);
    EXPECT_EQ(game.s.mapname, path);
    ASSERT_EQ(platform.boxes.size(), boxesBefore + 1);
    EXPECT_EQ(platform.boxes.back().title, kMapErrorTitle);
}

TEST_F(StartupFixture, CommandLineMapIsTakenWholeAndAFailureIsReported) {
    std::string path = dir.writeMap("with blank.map", test::blankMap(1, 4));
    std::string error;
    EXPECT_TRUE(Form_Load(game, path, error));
    EXPECT_EQ(game.s.mapname, path);
    EXPECT_EQ(game.s.Mission, 4);

    Game fresh(platform, rng);
    Form_Initialize(fresh);
    EXPECT_FALSE(Form_Load(fresh, path + "\"", error));
    EXPECT_NE(error.find("cannot be opened"), std::string::npos);
    EXPECT_EQ(fresh.s.mapname, "");
    EXPECT_EQ(fresh.s.maxXused, 50);
    EXPECT_EQ(platform.caption, kWindowCaption);
}

TEST_F(StartupFixture, BriefingPageIsShownWhenItExists) {
    cli::RecordingPlatform withPages(dir.path().string());
    Game g(withPages, rng);
    Form_Initialize(g);
    std::string path = dir.writeMap("m.map", test::blankMap(3, 5));
    ASSERT_TRUE(ReadMap(g, path));
    EXPECT_FALSE(withPages.briefing);  // no page yet

    std::filesystem::create_directories(dir.path() / "maps");
    dir.write("maps/35.html", {'<', 'p', '>'});
    ASSERT_TRUE(ReadMap(g, path));
    ASSERT_TRUE(withPages.briefing);
    EXPECT_EQ(*withPages.briefing, (dir.path() / "maps" / "35.html").string());
}

}  // namespace
}  // namespace vaskorr

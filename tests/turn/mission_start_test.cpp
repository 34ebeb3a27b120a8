// SPDX-License-Identifier: GPL-3.0-or-later
// The mission's start: "Begin Mission" after placement, finishSetup's opening of each mission,
// and opening a map while a mission runs.
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>

#include "scenario.h"

namespace vaskorr {
namespace {

using namespace test;

// The panel as startPlacement leaves it.
void showPlacementPanel(Game& g) {
    // Begin Mission is shown and enabled, and Next Marine is off.
    g.panel[Button::Turn] = {true, true, "Begin Mission"};
    g.panel[Button::NextMarine].enabled = false;
}

// Clicking the turn button during placement must clear placement and start the marine phase. It
// must also reset undo, the statistics and the counters, and find the target square.
TEST(MissionStart, BeginMissionEndsPlacementAndStartsTheFirstTurn) {
    TempDir dir;
    Session session;
    // The script leaves stale values that Begin Mission has to clear. It also puts target object
    // 34 on layer 1 at (12, 4) and at (9, 30).
    ASSERT_EQ(session.run(openBlankBoard(dir) + marineAt(0, 10, 10, pointsOnly(kMarineAP)) +
                          marineAt(1, 30, 30, pointsOnly(4)) +
                          "set Campaign 1\nset Mission 2\nset PlacingMarines true\nset mIdx 1\n"
                          "set undoFlag true\nset undoX 3\nset stats_Shots 7\nset stats_Hits 2\n"
                          "set stats_Losses 1\nset KillCount 5\nset TurnCount 9\nset WinCount 2\n"
                          "set TargetObject 34\nset cell 12 4 1 34\nset cell 9 30 1 34\n"
                          "call SetButtons\ndump\n"),
              0);
    // This runs after the script's SetButtons, so the click meets the placement panel and not the
    // one SetButtons left.
    showPlacementPanel(session.game());
    ASSERT_EQ(session.run("click TurnButton\n"), 0) << session.notes();
    Json d = session.dump();
    const auto& v = d["vars"];
    EXPECT_FALSE(v["PlacingMarines"]);
    EXPECT_EQ(v["MarinePhase"], 1);
    EXPECT_EQ(d["panel"]["TurnButton"],
              (Json{{"enabled", true}, {"visible", true}, {"caption", "End Turn"}}));
    EXPECT_EQ(d["panel"]["Nextmarine"],
              (Json{{"enabled", true}, {"visible", true}, {"caption", "Next Marine"}}));
    EXPECT_EQ(d["sounds"], Json::array({"\\sound\\click.wav"}));
    EXPECT_FALSE(v["undoFlag"]);
    // -1 is the cleared value of the undo position.
    EXPECT_EQ(v["undoX"], -1);
    for (const char* zeroed :
         {"stats_Shots", "stats_Hits", "stats_Losses", "KillCount", "TurnCount", "WinCount"})
        EXPECT_EQ(v[zeroed], 0) << zeroed;
    EXPECT_EQ(v["targetX"], 9);  // the lowest column holding the target object
    EXPECT_EQ(v["targetY"], 30);
    EXPECT_EQ(v["CenterX"], 30);  // the view moved to the selected marine
    EXPECT_EQ(v["CenterY"], 30);
    EXPECT_EQ(d["panel"]["MarineName"], "0  [Kills: 0]");
}

struct Opening {
    int campaign, mission;
    bool skarridPhaseFirst;
};

// The test runs all eighteen missions of campaigns 1 to 3. Only campaign 2 missions 4 and 5, and
// campaign 3 mission 5, open with the Skarrid phase.
TEST(MissionStart, FinishSetupOpensEachMissionWithItsPhase) {
    std::vector<Opening> openings;
    for (int c = 1; c <= 3; ++c)
        for (int m = 1; m <= 6; ++m)
            openings.push_back({c, m, (c == 2 && (m == 4 || m == 5)) || (c == 3 && m == 5)});
    TempDir dir;
    for (const auto& o : openings) {
        std::string mission = line("set Campaign " + std::to_string(o.campaign)) +
                              line("set Mission " + std::to_string(o.mission));
        // One marine with 2 action points and a command pool of 2, set so the test can see whether
        // a fresh turn replaced them.
        auto run = runScript(openBlankBoard(dir) + marineAt(0, 20, 20, pointsOnly(2)) + mission +
                             "set PlacingMarines true\nset marCP 2\nrand 0.99\n"
                             "call TurnButton_Click\ndump\n");
        ASSERT_EQ(run.status, 0) << run.errors;
        const auto& d = run.lastDump();
        std::string which = std::to_string(o.campaign) + "/" + std::to_string(o.mission);
        EXPECT_EQ(d["vars"]["MarinePhase"], 1) << which;
        EXPECT_FALSE(d["ended"]) << which;
        if (o.skarridPhaseFirst) {
            // The Skarrid move before the player does: a whole turn has passed.
            EXPECT_EQ(d["vars"]["TurnCount"], 1) << which;
            // The pool grows from 2 to 6 and the marine's points from 2 to 4, because a whole turn
            // has passed; the second click sound belongs to that turn.
            EXPECT_EQ(d["vars"]["marCP"], 6) << which;
            EXPECT_EQ(d["marines"][0]["AP"], 4) << which;
            EXPECT_EQ(d["sounds"], Json::array({"\\sound\\click.wav", "\\sound\\click.wav"}))
                << which;
        } else {
            EXPECT_EQ(d["vars"]["TurnCount"], 0) << which;
            EXPECT_EQ(d["vars"]["marCP"], 2) << which;
            EXPECT_EQ(d["marines"][0]["AP"], 2) << which;
            EXPECT_EQ(d["sounds"], Json::array({"\\sound\\click.wav"})) << which;
        }
    }
}

// Outside the campaigns, FinishSetup keeps the phase already set. Phase 0 runs a Skarrid phase and
// counts a turn, while phase 1 does not. Both cases end in the marine phase with record 0
// selected.
TEST(MissionStart, AMissionOutsideTheCampaignsKeepsWhateverPhaseItHas) {
    TempDir dir;
    for (int phase : {0, 1}) {
        auto run =
            runScript(openBlankBoard(dir) + line("set MarinePhase " + std::to_string(phase)) +
                      "rand 0\ncall FinishSetup\ndump\n");
        ASSERT_EQ(run.status, 0) << run.errors;
        const auto& d = run.lastDump();
        // No marine anywhere: a Skarrid phase, if one runs, finds nobody and the game goes on.
        EXPECT_EQ(d["vars"]["TurnCount"], phase == 0 ? 1 : 0);
        EXPECT_EQ(d["vars"]["MarinePhase"], 1);
        EXPECT_EQ(d["vars"]["mIdx"], 0);
        EXPECT_FALSE(d["ended"]);
    }
}

// Loading a map partway through a mission must leave the same state as loading it into a new
// session.
TEST(MissionStart, OpeningAMapMidMissionStartsAsCleanlyAsAFreshProgram) {
    TempDir dir;
    // The load line for a 40 x 30 board is written once and used by both sessions.
    std::string second = loadMap(dir, "second.map", blankMap(0, 0, 40, 30));

    // The played session has marines, a Skarrid, a blip, statistics, an undo snapshot, a finished
    // turn and a target being chosen.
    Session played;
    ASSERT_EQ(
        played.run(openBlankBoard(dir) + marineAt(0, 10, 10, pointsOnly(1)) +
                   marineAt(6, 12, 10, pointsOnly(kMarineAP)) + alienAt("skarrid", 3, 20, 20) +
                   alienAt("blip", 7, 30, 30) + marinePhase() +
                   "set TurnCount 6\nset stats_Shots 3\nset KillCount 2\nset marCP 1\n"
                   "call SaveUndo\nclick TurnButton\nclick Nextmarine\ncall SaveUndo\n"
                   "set Targeting 1\nset TargetPicked false\ncall SetButtons\n"),
        0)
        << played.notes();
    // These panel texts are set directly, so the comparison also shows that loading resets them.
    played.game().panel.killsLabel = "TOTAL KILLS: 2";
    played.game().panel[Button::Fire].caption = "Heavy Flamer";
    ASSERT_EQ(played.run(second), 0);

    Session fresh;
    ASSERT_EQ(fresh.run(second), 0);
    Json a = played.dump(), b = fresh.dump();
    // Only the parts listed are compared.
    for (const char* part : {"vars", "marines", "skarrids", "blips", "panel", "menu"})
        EXPECT_EQ(a[part], b[part]) << part;
}

// A TORVAK 2 board (two squads) with the given start squares.
std::string squadBoard(const TempDir& dir, std::initializer_list<std::array<int, 3>> starts) {
    // Each start is written as floor value 1 and its marker value on the marker layer. The first
    // two numbers of each triple are x and y.
    MapImage map = blankMap(2, 2, 40, 30);
    for (auto [x, y, marker] : starts) {
        map.grid.set(x, y, kLayerFloor, 1);
        map.grid.set(x, y, kLayerMarker, marker);
    }
    return loadMap(dir, "squads.map", map);
}

// Three start squares are shared between the two squads. Each marine that gets a square is placed,
// and play goes on with those three.
TEST(MissionStart, ASquadShortOfStartSquaresPlaysWithTheMarinesItHas) {
    TempDir dir;
    auto run =
        runScript(squadBoard(dir, {{5, 5, 10}, {7, 5, 10}, {20, 9, 11}}) +
                  "click TurnButton\nrand 0.2\nclick TurnButton\ndump\n"
                  "click Nextmarine\ndump\nclick Nextmarine\ndump\nclick Nextmarine\ndump\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    auto dumps = printed(run, "vars");
    ASSERT_EQ(dumps.size(), 4u);
    std::vector<int> onBoard;
    // Records 0 to 10 are scanned for the marines placed on the board.
    for (int k = 0; k < 11; ++k)
        if (dumps[0]["marines"][k]["onBoard"] == 1) onBoard.push_back(k);
    ASSERT_EQ(onBoard.size(), 3u);
    EXPECT_EQ(dumps[0]["vars"]["TurnCount"], 1);
    // The first turn begins with the lowest placed record selected.
    EXPECT_EQ(dumps[0]["vars"]["mIdx"], onBoard[0]);
    // Next Marine visits each of them once and comes back to the first.
    for (std::size_t k = 1; k < 4; ++k) EXPECT_EQ(dumps[k]["vars"]["mIdx"], onBoard[k % 3]) << k;
    EXPECT_FALSE(dumps[3]["ended"]);
}

// With no start square the game does not end at the start. It ends, as a loss with result 0, only
// when Next Marine looks for a marine.
TEST(MissionStart, ASquadWithNoStartSquareEndsOnlyWhenAMarineIsAskedFor) {
    TempDir dir;
    auto run = runScript(squadBoard(dir, {}) + "dump\nclick TurnButton\nclick TurnButton\ndump\n" +
                         "click Nextmarine\ndump\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    auto dumps = printed(run, "vars");
    ASSERT_EQ(dumps.size(), 3u);
    // Placement is still under way after the load.
    EXPECT_TRUE(dumps[0]["vars"]["PlacingMarines"]);
    EXPECT_EQ(dumps[1]["vars"]["MarinePhase"], 1);
    EXPECT_EQ(dumps[1]["vars"]["TurnCount"], 1);
    EXPECT_FALSE(dumps[1]["ended"]);
    EXPECT_TRUE(dumps[2]["ended"]);
    EXPECT_EQ(dumps[2]["report"]["result"], 0);
}

}  // namespace
}  // namespace vaskorr

// SPDX-License-Identifier: GPL-3.0-or-later
// The player's input: the panel's buttons as the rules offer them, keys, menus, and the driver's
// commands that carry them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "board/pause.h"
#include "cli/recording_platform.h"
#include "scenario.h"

namespace vaskorr {
namespace {

using namespace test;

TEST(Input, MalformedInputLinesStopTheScript) {
    const char* bad[] = {
        "click",        "click Bogus",  "click TurnButton now",
        "arrow 8",      "arrow -1",     "arrow x",
        "key",          "key ab",       "key e n",
        "keydown F3",   "keydown",      "menu",
        "menu mnuOpen", "menu mnuBPT5",
    };
    for (const char* lineText : bad) {
        // The trailing "menu mnuBPT3" and "dump" only run if the bad line lets the script go on.
        auto run = runScript(std::string("menu mnuBPT2\n") + lineText + "\nmenu mnuBPT3\ndump\n");
        EXPECT_EQ(run.status, 2) << lineText;
        EXPECT_TRUE(run.output.empty()) << lineText;
        EXPECT_NE(run.errors.find("line 2"), std::string::npos) << lineText << ": " << run.errors;
    }
}

// Controls that are disabled, or that are hidden, are not errors. Each still exits with status 0
// and leaves a note, and nothing in the game changes.
TEST(Input, ADisabledOrHiddenControlDoesNothingWithANote) {
    Session session;
    Json before = session.dump();
    // A fresh session has opened no map, yet the button already carries the "End Turn" caption.
    EXPECT_EQ(before["panel"]["TurnButton"]["caption"], "End Turn");  // no map: as designed
    // None of these three inputs is offered on the empty panel, so each only adds a note.
    ASSERT_EQ(session.run("click TurnButton\nkey e\narrow 2\n"), 0);
    // Enabled but not visible, so the note must call it hidden rather than disabled.
    session.game().panel[Button::MissionStatus] = {true, false, "Mission Status"};
    // The object button shown with nobody on the board to act: nothing changes either.
    session.game().panel[Button::MissionObject] = {true, true, "Get MOK"};
    // The arrow is turned on with no marine present, so pressing it has nothing to move.
    session.game().panel.arrows[5] = true;
    ASSERT_EQ(session.run("click MissStatbtn\nclick cmdMOK\narrow 5\n"), 0);
    Json after = session.dump();
    // The game's own state is compared part by part, before the first run and after the second.
    for (const char* part : {"vars", "marines", "sounds", "messages"})
        EXPECT_EQ(before[part], after[part]) << part;
    // Only these three notes are looked for; the object button and arrow 5 are checked only by the
    // state staying the same.
    for (const char* note :
         {"TurnButton is disabled", "arrow 2 is disabled", "MissStatbtn is hidden"})
        EXPECT_NE(session.notes().find(note), std::string::npos) << note;
}

// One row of expected panel states. For arrows and aboutFace, 1 means enabled, 0 means disabled,
// and -1 skips the check.
struct PanelCase {
    int phase;
    bool placing;
    int targeting;
    bool turn, next, status, mok;
    int arrows, aboutFace;  // -1: in the marine phase the movement rules decide
};

// SetButtons alone must set each button from the phase, the placement flag and the targeting
// state. It does this over a panel left as placement leaves it.
TEST(Input, ThePanelOffersOnlyWhatThePhaseAllows) {
    const PanelCase cases[] = {
        {0, false, 0, false, false, false, false, 0, 0},    // the Skarrid phase
        {0, true, 0, true, false, false, false, 1, 1},      // placement: turning is free
        {1, false, 0, true, true, true, true, -1, -1},      // the marine phase
        {1, false, 1, false, false, false, false, -1, -1},  // choosing a target
    };
    TempDir dir;
    for (const auto& c : cases) {
        Session session;
        // One marine with a full set of action points, so the marine phase has someone who could
        // act.
        ASSERT_EQ(session.run(openBlankBoard(dir) + marineAt(0, 10, 10, pointsOnly(kMarineAP))), 0);
        Game& g = session.game();
        g.panel[Button::Turn].enabled = c.placing;  // as placement leaves them
        g.panel[Button::NextMarine].enabled = false;
        g.s.turn.marinePhase = static_cast<i16>(c.phase);
        g.s.turn.placingMarines = c.placing;
        g.s.turn.targeting = static_cast<i16>(c.targeting);
        // With an undo snapshot held, btnUndo becomes enabled only in the marine phase, including
        // while a target is being chosen.
        g.s.undo.held = true;
        ASSERT_EQ(session.run("call SetButtons\n"), 0);
        const Json panel = session.dump()["panel"];
        std::string which =
            std::to_string(c.phase) + (c.placing ? " placing " : " ") + std::to_string(c.targeting);
        EXPECT_EQ(panel["TurnButton"]["enabled"], c.turn) << which;
        EXPECT_EQ(panel["Nextmarine"]["enabled"], c.next) << which;
        EXPECT_EQ(panel["MissStatbtn"]["enabled"], c.status) << which;
        EXPECT_EQ(panel["cmdMOK"]["enabled"], c.mok) << which;
        if (c.arrows >= 0) {
            for (const auto& arrow : panel["Control"])
                EXPECT_EQ(arrow["enabled"], c.arrows == 1) << which;
        }
        if (c.aboutFace >= 0) {
            EXPECT_EQ(panel["AboutFaceBtn"]["enabled"], c.aboutFace == 1) << which;
        }
        // In all four cases these five are expected disabled.
        for (const char* off : {"Doorbutton", "kinter", "MFire_Button", "Assault", "btnAuxWeapon"})
            EXPECT_FALSE(panel[off]["enabled"]) << which << " " << off;
        EXPECT_EQ(panel["btnUndo"]["enabled"], c.phase == 1) << which;  // follows the snapshot
    }
}

// A script of key lines, with the selected record, turn count, view x centre and sounds expected
// after it.
struct KeyCase {
    std::string keys;
    int mIdx, turnCount, centreX;
    std::vector<std::string> sounds;
};

// Marine 0 stands at (30, 20), marine 1 at (40, 40), and the view is centred on (25, 25).
TEST(Input, KeysGiveTheirCommandsOnlyWhileTheButtonIsOffered) {
    TempDir dir;
    const std::string board = openBlankBoard(dir) + marineAt(0, 30, 20, pointsOnly(kMarineAP)) +
                              marineAt(1, 40, 40, pointsOnly(kMarineAP)) +
                              "set CenterX 25\nset CenterY 25\n" + marinePhase();
    // "n" selects marine 1 and moves the view, which ends at x 37 rather than the marine's 40. "e"
    // ends the turn, and the view lands on marine 0's x of 30. "c" moves the view to marine 0 with
    // no sound. While targeting, "n" and "e" do nothing.
    const KeyCase cases[] = {
        {"key n\n", 1, 0, 37, {"\\sound\\select.wav"}},
        {"key N\nkey E\nkey x\nkey 5\n", 0, 0, 25, {}},  // exact characters only
        {"key e\n", 0, 1, 30, {"\\sound\\click.wav"}},
        {"key c\n", 0, 0, 30, {}},
        {"set Targeting 1\ncall SetButtons\nkey n\nkey e\n", 0, 0, 25, {}},
    };
    for (const auto& c : cases) {
        auto run = runScript(board + c.keys + "dump\n");
        ASSERT_EQ(run.status, 0) << run.errors;
        const auto& d = run.lastDump();
        EXPECT_EQ(d["vars"]["mIdx"], c.mIdx) << c.keys;
        EXPECT_EQ(d["vars"]["TurnCount"], c.turnCount) << c.keys;
        EXPECT_EQ(d["vars"]["CenterX"], c.centreX) << c.keys;
        EXPECT_EQ(d["sounds"], Json(c.sounds)) << c.keys;
    }
}

// From (20, 20), Left gives x 19 and two presses of Up give y 18. At (37, 44) neither Right nor
// Down moves the view, and at (13, 6) neither Left nor Up does.
TEST(Input, CursorKeysScrollTheViewWithinItsBounds) {
    TempDir dir;
    auto run = runScript(openBlankBoard(dir) + "set CenterX 20\nset CenterY 20\n" +
                         "keydown Left\nkeydown Up\nkeydown Up\ndump\n" +
                         "set CenterX 37\nset CenterY 44\nkeydown Right\nkeydown Down\ndump\n" +
                         "set CenterX 13\nset CenterY 6\nkeydown Left\nkeydown Up\ndump\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    const std::pair<int, int> centres[] = {{19, 18}, {37, 44}, {13, 6}};
    auto dumps = printed(run, "vars");
    ASSERT_EQ(dumps.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(dumps[k]["vars"]["CenterX"], centres[k].first) << k;
        EXPECT_EQ(dumps[k]["vars"]["CenterY"], centres[k].second) << k;
    }
}

// F1 shows ctrlhelp.html from the program folder. F2 shows maps/<campaign><mission>.html, so
// campaign 1, mission 2 gives maps/12.html.
TEST(Input, FunctionKeysShowTheHelpAndTheBriefingWhenTheyExist) {
    TempDir folder;
    std::filesystem::create_directories(folder.path() / "maps");
    std::ofstream(folder.path() / "ctrlhelp.html") << "<html></html>";
    std::ofstream(folder.path() / "maps" / "12.html") << "<html></html>";
    auto run = runScript(
        "keydown F2\ndump\nkeydown F1\ndump\nset Campaign 1\nset Mission 2\n"
        "keydown F2\ndump\n",
        ScriptOptions{.programFolder = folder.path().string()});
    ASSERT_EQ(run.status, 0) << run.errors;
    // The output indexes count only the three dumps, so the keys themselves print nothing here.
    EXPECT_TRUE(run.output[0]["briefing"].is_null());  // no page for the empty board
    EXPECT_EQ(run.output[1]["briefing"], (folder.path() / "ctrlhelp.html").string());
    EXPECT_EQ(run.output[2]["briefing"], (folder.path() / "maps" / "12.html").string());
}

// The first and third choices pick one item and then another, so the last item picked is the one
// that must stay.
TEST(Input, BlipsPerTurnKeepsExactlyOneItemChecked) {
    const std::pair<const char*, int> choices[] = {
        {"mnuBPT3\nmenu mnuBPTNormal", 1},
        {"mnuBPT2", 2},
        {"mnuBPT4\nmenu mnuBPT3", 3},
        {"mnuBPT4", 4},
    };
    const char* items[] = {"mnuBPTNormal", "mnuBPT2", "mnuBPT3", "mnuBPT4"};
    TempDir dir;
    for (auto [menu, modifier] : choices) {
        // The option stays in force when another map is opened.
        auto run = runScript(std::string("menu ") + menu + "\n" + openBlankBoard(dir) + "dump\n");
        ASSERT_EQ(run.status, 0) << run.errors;
        const auto& d = run.lastDump();
        EXPECT_EQ(d["vars"]["BlipsPerTurnModifier"], modifier) << menu;
        // Item k is checked exactly when its place, counted from 1, equals the modifier;
        // mnuBPTNormal stands for 1.
        for (int k = 0; k < 4; ++k) EXPECT_EQ(d["menu"][items[k]], k + 1 == modifier) << menu;
    }
}

// After mnuExit the script still exits 0. The later click and key are skipped, so the turn count
// stays 0 and no sound plays.
TEST(Input, ExitEndsTheProgramAndLaterInputIsSkipped) {
    TempDir dir;
    auto run = runScript(openBlankBoard(dir) + marineAt(0, 10, 10, pointsOnly(kMarineAP)) +
                         marinePhase() + "menu mnuExit\nclick TurnButton\nkey n\ndump\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    const auto& d = run.lastDump();
    EXPECT_TRUE(d["ended"]);
    EXPECT_EQ(d["vars"]["TurnCount"], 0);
    EXPECT_TRUE(d["sounds"].empty());
    EXPECT_NE(run.errors.find("the game is over: click skipped"), std::string::npos);
}

// Records the pauses asked for.
class PausePlatform : public cli::RecordingPlatform {
  public:
    // Each pause is stored rather than slept, so the test runs at once and can read the
    // milliseconds asked for.
    void sleepMs(int ms) override { pauses.push_back(ms); }
    std::vector<int> pauses;
};

// Ties go to the even millisecond: 1.5 ms gives 2, 2.5 ms gives 2, 12.5 ms gives 12 and 0.5 ms
// gives 0.
TEST(Input, PausesRoundToTheNearestMillisecondHalvesToEven) {
    PausePlatform platform;
    RandomSource rng;
    Game g(platform, rng);
    const std::pair<double, int> cases[] = {
        {0.005, 5},  {0.2, 200},  {1.0, 1000},  {0.0005, 0},
        {0.0015, 2}, {0.0025, 2}, {0.0125, 12}, {0.0, 0},
    };
    for (auto [seconds, ms] : cases) {
        platform.pauses.clear();
        pause(g, seconds);
        EXPECT_EQ(platform.pauses, std::vector<int>{ms}) << seconds;
    }
}

}  // namespace
}  // namespace vaskorr

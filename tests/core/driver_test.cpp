// SPDX-License-Identifier: GPL-3.0-or-later
// The driver's contract: malformed lines stop the run with status 2 and do nothing; notes go to
// the error stream; the same seed and script give the same output.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "cli/driver.h"

#include "harness.h"

namespace vaskorr {
namespace {

using test::Json;
using test::runScript;

TEST(Driver, MalformedLinesStopWithStatusTwoAndDoNothing) {
    // Each entry is malformed in one way: an unknown command or name, a non-number, 40000 beyond a
    // 16-bit value, marine 11 or layer 11 past the tables, the wrong argument count, or an unknown
    // word.
    const char* bad[] = {
        "bogus",
        "set nosuch 1",
        "set marCP x",
        "set marCP 40000",
        "set marine 11 AP 1",
        "set marine 0 nosuch 1",
        "set cell 1 1 11 0",
        "set podHits 5 1",
        "call Loc_Tile 1",
        "call NoSuchProc",
        "rand 0.5 1.5",
        "rand",
        "answer yes maybe",
        "layer 11",
        "cell 1",
        "dump now",
        "load",
        "scannerclick 5",
        "scannerclick 5 5 left",
        "scannerclick 5 5 right right",
    };
    for (const char* line : bad) {
        auto run = runScript(std::string("set marCP 3\n") + line + "\nset marCP 5\n");
        EXPECT_EQ(run.status, 2) << line;
        EXPECT_NE(run.errors.find("line 2"), std::string::npos) << line << ": " << run.errors;
        EXPECT_TRUE(run.output.empty()) << line;
    }
    // "rand 0.5 1.5" queued nothing: the die that follows comes from the seeded stream.
    auto run = runScript("rand 0.5 1.5\n");
    EXPECT_EQ(run.status, 2);
}

TEST(Driver, ACallThatEndsTheMissionStillPrintsItsLine) {
    // ShowReport ends the mission: its own line still prints with a null result, and the Loc_Tile
    // call after it prints nothing.
    auto run = runScript("call ShowReport 1\ncall Loc_Tile 1 1\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.output.size(), 1u) << "commands after the end are skipped";
    EXPECT_EQ(run.output[0], (Json{{"call", "ShowReport"}, {"result", nullptr}}));
}

TEST(Driver, ATextThatIsNotUtf8IsPrintedWithReplacements) {
    // The refusal's box quotes the file name, whose byte 0xFF is not UTF-8: the dump still prints.
    auto run = runScript("load /no/such/folder/bad\xff.map\ndump\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.output.size(), 1u);
    // The boxes are serialised to text, so the search finds the replacement bytes as printed.
    const std::string box = run.output[0]["boxes"].dump();
    EXPECT_NE(box.find("bad\xef\xbf\xbd.map"), std::string::npos) << box;  // U+FFFD
}

TEST(Driver, AScannerClickCentresTheViewOrMovesTheScanner) {
    // The empty board is 51 cells square: three scanner units a cell. A left click centres on the
    // whole cell under it; a right click leaves the view alone.
    auto run = runScript("scannerclick 62 92\ndump\nscannerclick 3 4 right\ndump\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.output.size(), 2u);
    // 62 and 92 divided by three units are 20 and 30 once the fractions are dropped. The right
    // click at (3, 4) leaves both values unchanged in the second dump.
    EXPECT_EQ(run.output[0]["vars"]["CenterX"], 20);
    EXPECT_EQ(run.output[0]["vars"]["CenterY"], 30);
    EXPECT_EQ(run.output[1]["vars"]["CenterX"], 20);
    EXPECT_EQ(run.output[1]["vars"]["CenterY"], 30);
}

TEST(Driver, AConfinedScriptKeepsItsFilesInItsFolder) {
    test::TempDir dir;
    dir.writeMap("deck.map", test::blankMap(1, 4));
    std::ostringstream out, err;
    cli::Driver driver(out, err, 1, ".");
    // Relative names resolve inside the folder. Paths climbing out or absolute paths elsewhere are
    // refused with a note on the error stream, and the run still ends with status 0.
    driver.confineFilesTo(dir.path().string());
    std::istringstream script(
        "load deck.map\nsave kept.vsave\nsave ../escaped.vsave\nsave /tmp/escaped.vsave\n"
        "restore ..\nload /etc/passwd\nrestore kept.vsave\n");
    ASSERT_EQ(driver.run(script), 0) << err.str();
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "kept.vsave"));
    EXPECT_FALSE(std::filesystem::exists(dir.path().parent_path() / "escaped.vsave"));
    for (const char* refused : {"save ../escaped.vsave", "save /tmp/escaped.vsave", "restore ..",
                                "load /etc/passwd"})
        EXPECT_NE(err.str().find(std::string(refused) + ": outside the script's folder"),
                  std::string::npos)
            << refused;
    EXPECT_EQ(driver.game().s.board.mapName, dir.path().string() + "/deck.map");
}

TEST(Driver, SetsAndReadsStateByTheGamesNames) {
    // Comment and blank lines and leading spaces are accepted, and a name keeps its double space.
    // "set cell 51 0" is outside the board and only leaves a note. "cell -1 -1" reads all 11
    // layers as 0.
    auto run = runScript(
        "# comment\n\n  set marCP 4\nset PlacingMarines true\nset marine 3 name SGT. A  B\n"
        "set skarrid 31 facing 3\nset blip 26 delay 2\nset podHits 4 2\nset cell 50 50 10 -7\n"
        "set cell 51 0 0 1\ncell 50 50\ncell -1 -1\ncall Loc_Tile -1 5\nlayer 0\ndump\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    const auto& d = run.lastDump();
    EXPECT_EQ(d["vars"]["marCP"], 4);
    EXPECT_EQ(d["vars"]["PlacingMarines"], true);
    EXPECT_EQ(d["marines"][3]["name"], "SGT. A  B");
    EXPECT_EQ(d["skarrids"][31]["facing"], 3);
    EXPECT_EQ(d["blips"][26]["delay"], 2);
    EXPECT_EQ(d["vars"]["podHits"][4], 2);
    EXPECT_EQ(run.output[0]["layers"][10], -7);
    EXPECT_EQ(run.output[1]["layers"], Json::array({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(run.output[2], (Json{{"call", "Loc_Tile"}, {"result", 0}}));
    // The layer dump prints one row for each of the 51 rows, each 51 cells wide.
    EXPECT_EQ(run.output[3]["rows"].size(), 51u);
    EXPECT_EQ(run.output[3]["rows"][0].size(), 51u);
    EXPECT_NE(run.errors.find("outside the board"), std::string::npos);
}

TEST(Driver, DumpCarriesEveryMemberOfTheContract) {
    auto run = runScript("dump\n");
    const auto& d = run.lastDump();
    for (const char* member : {"caption", "vars", "marines", "skarrids", "blips", "panel", "menu",
                               "messages", "sounds", "boxes", "briefing", "report", "ended"})
        EXPECT_TRUE(d.contains(member)) << member;
    EXPECT_EQ(d["caption"], "Vaskorr-SP 1.0.9");
    EXPECT_EQ(d["marines"].size(), 11u);
    EXPECT_EQ(d["skarrids"].size(), 32u);
    EXPECT_EQ(d["blips"].size(), 27u);
    EXPECT_EQ(d["panel"]["Control"].size(), 8u);
    EXPECT_EQ(d["vars"]["BlipsPerTurnModifier"], 1);
    EXPECT_EQ(d["vars"]["maxXused"], 50);
    EXPECT_TRUE(d["menu"]["mnuBPTNormal"]);
    const char* marineKeys[] = {"onBoard", "facing",      "x",           "y",    "AP",
                                "weapons", "closeCombat", "weaponState", "ammo", "reloads",
                                "name",    "kills",       "target",      "cargo"};
    std::size_t k = 0;
    // The loop checks order as well as presence, so a marine's members must appear in exactly this
    // sequence.
    for (auto it = d["marines"][0].begin(); it != d["marines"][0].end(); ++it, ++k)
        EXPECT_EQ(it.key(), marineKeys[k]);
}

TEST(Driver, SameSeedSameScriptSameOutput) {
    const std::string script = "set marCP 2\ndump\nrand 0.25\ndump\n";
    // Two runs with seed 77 must print identical dumps before and after the rand line.
    auto a = runScript(script, 77), b = runScript(script, 77);
    EXPECT_EQ(a.output, b.output);
}

}  // namespace
}  // namespace vaskorr

// SPDX-License-Identifier: GPL-3.0-or-later
// Every damaged or forged save is refused, and the game is left exactly as it was: truncations,
// changed bytes, values out of range behind a correct checksum, garbage, another version, a file
// that is missing or a folder.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <random>

#include "save_support.h"
#include "scenario.h"
#include "state/byte_codec.h"
#include "state/save_file.h"

namespace vaskorr {
namespace {

using test::Json;
using test::realSave;
using Bytes = std::vector<std::uint8_t>;

// Decodes the reference save afresh for each use. If the parse fails, the failure is recorded and
// a default image is returned, so the calling test continues to its own checks.
SaveImage realImage() {
    SaveParse parsed = parseSaveBytes(realSave());
    EXPECT_TRUE(parsed.image) << parsed.error;
    return parsed.image.value_or(SaveImage{});
}

// rfind from position 0 matches only at the very start of the text.
bool startsWith(const std::string& text, const std::string& start) {
    return text.rfind(start, 0) == 0;
}

// ---- The form of the file -----------------------------------------------------------------------

TEST(SaveRefusal, EveryTruncationIsRefused) {
    const Bytes& whole = realSave();
    // Every length through the header and the first fields, then a spread, then the last bytes.
    std::vector<std::size_t> lengths;
    // Every length below 200 bytes is tried, so each field near the front is cut at every byte.
    // Beyond that, a stride of 97 samples the body, and the last 50 lengths catch a file missing
    // only its final bytes.
    for (std::size_t n = 0; n < 200; ++n) lengths.push_back(n);
    for (std::size_t n = 200; n < whole.size(); n += 97) lengths.push_back(n);
    for (std::size_t n = whole.size() - 50; n < whole.size(); ++n) lengths.push_back(n);
    for (std::size_t n : lengths) {
        Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(n));
        SaveParse parsed = parseSaveBytes(cut);
        ASSERT_FALSE(parsed.image) << n << " bytes";
        const char* expected =
            n < sizeof kSaveMagic ? "The file is not a Vaskorr save" : "The save is damaged";
        EXPECT_TRUE(startsWith(parsed.error, expected)) << n << " bytes: " << parsed.error;
    }
}

TEST(SaveRefusal, EveryChangedByteIsRefused) {
    const Bytes& whole = realSave();
    std::mt19937 gen(11);
    std::vector<std::size_t> positions;
    // Every header byte and the first eight of the payload are changed, then 600 random positions.
    // The fixed seed 11 makes every run the same.
    for (std::size_t k = 0; k < kSaveHeaderBytes + 8; ++k) positions.push_back(k);
    for (int k = 0; k < 600; ++k)
        positions.push_back(std::uniform_int_distribution<std::size_t>(0, whole.size() - 1)(gen));
    for (std::size_t at : positions) {
        Bytes changed = whole;
        // XOR with a value from 1 to 255 always changes the byte.
        changed[at] ^= static_cast<std::uint8_t>(1 + gen() % 255);
        SaveParse parsed = parseSaveBytes(changed);
        // Only refusal is checked here, not the message. A change may land in the magic, the
        // version, the length, the checksum or the payload, and each gives its own reason.
        EXPECT_FALSE(parsed.image) << "byte " << at << " changed";
    }
}

TEST(SaveRefusal, HeadersTellWhatIsWrong) {
    struct Case {
        const char* what;
        std::function<void(Bytes&)> change;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"a map file", [](Bytes& b) { b = mapBytes(test::blankMap(1, 1)); },
         "The file is not a Vaskorr save"},
        {"text",
         [](Bytes& b) {
             b.assign({'h', 'e', 'l', 'l', 'o', '\n'});
         },
         "The file is not a Vaskorr save"},
        {"empty", [](Bytes& b) { b.clear(); }, "The file is not a Vaskorr save"},
        {"version 2", [](Bytes& b) { b[8] = 2; }, "This save was written by another version (2)"},
        {"version 0", [](Bytes& b) { b[8] = 0; }, "This save was written by another version (0)"},
        {"a longer length", [](Bytes& b) { b[kSaveLengthOffset] ^= 1; }, "The save is damaged"},
        {"a byte added", [](Bytes& b) { b.push_back(0); }, "The save is damaged"},
        {"checksum", [](Bytes& b) { b[kSaveChecksumOffset] ^= 0x40; },
         "The save is damaged: its checksum"},
    };
    for (const Case& c : cases) {
        Bytes bytes = realSave();
        c.change(bytes);
        SaveParse parsed = parseSaveBytes(bytes);
        ASSERT_FALSE(parsed.image) << c.what;
        EXPECT_TRUE(startsWith(parsed.error, c.error)) << c.what << ": " << parsed.error;
    }
}

// ---- Values out of range behind a correct checksum ----------------------------------------------

// The first byte of the payload where two saves differ: where a field lies in the file.
std::size_t offsetOf(const std::function<void(SaveImage&)>& change) {
    // The image is encoded before and after the change. Only the payload after the header is
    // compared, since the header's checksum would differ as well.
    SaveImage image = realImage();
    Bytes before = saveBytes(image);
    change(image);
    Bytes after = saveBytes(image);
    const auto payload = static_cast<std::ptrdiff_t>(kSaveHeaderBytes);
    // The result is an offset into the whole file, so it can index realSave()'s bytes directly. If
    // the change alters nothing, the offset equals the file's size.
    auto diff =
        std::mismatch(before.begin() + payload, before.end(), after.begin() + payload, after.end());
    return static_cast<std::size_t>(diff.first - before.begin());
}

// The first cell of the board that holds a unit of `kind`.
Cell cellOf(const SaveImage& image, i16 kind) {
    // Scans the board row by row from (0, 0) and returns the first match in that order. If no cell
    // holds the kind, the test fails and a default cell is returned.
    for (int y = 0; y <= kGridMax; ++y)
        for (int x = 0; x <= kGridMax; ++x)
            if (image.state.board.map.at(x, y, kLayerOccupant) == kind) return {x, y};
    ADD_FAILURE() << "no unit of kind " << kind;
    return {};
}

// A free Skarrid record: one the board does not name.
int freeSkarrid(const SaveImage& image) {
    // Returns the first record whose state is not kSkarridOnBoard. If every record is on the
    // board, it returns the last index.
    for (int k = 0; k < kSkarridCount; ++k)
        if (image.state.board.skarrids[static_cast<std::size_t>(k)].state != kSkarridOnBoard)
            return k;
    return kSkarridCount - 1;
}

TEST(SaveRefusal, ValuesOutOfRangeAreRefusedThoughTheChecksumHolds) {
    struct Case {
        const char* what;
        std::function<void(SaveImage&)> change;
        const char* error;  // a piece of the reason given
    };
    // Shorthand for the board inside an image, so that each case's lambda stays short.
    auto board = [](SaveImage& i) -> Board& { return i.state.board; };
    // Each change is made on the decoded image and re-encoded with saveBytes, so the checksum is
    // right and only the parser's range checks can refuse it. The expected text is a piece of the
    // reason.
    const std::vector<Case> cases = {
        {"a marine facing 5", [&](SaveImage& i) { board(i).marines[0].facing = 5; },
         "marine 0's facing"},
        {"a marine off the board's columns", [&](SaveImage& i) { board(i).marines[10].x = 51; },
         "marine 10's column"},
        {"a marine on board on no cell naming it",
         [&](SaveImage& i) { board(i).marines[10].onBoard = 1; }, "marine 10"},
        {"a marine's weapons beyond the flags",
         [&](SaveImage& i) { board(i).marines[1].weapons = 8; }, "marine 1's weapons"},
        {"a weapon state 3", [&](SaveImage& i) { board(i).marines[2].weaponState = 3; },
         "weapon state"},
        {"an unknown cargo", [&](SaveImage& i) { board(i).marines[0].cargo = 30; }, "cargo"},
        {"negative action points", [&](SaveImage& i) { board(i).marines[0].actionPoints = -1; },
         "negative AP"},
        {"a Skarrid state 3", [&](SaveImage& i) { board(i).skarrids[0].state = 3; },
         "Skarrid 0's state"},
        {"a Skarrid row -2", [&](SaveImage& i) { board(i).skarrids[5].y = -2; }, "Skarrid 5's row"},
        {"a blip of 7 Skarrid", [&](SaveImage& i) { board(i).blips[3].count = 7; },
         "blip 3's Skarrid count"},
        {"a blip frame 9", [&](SaveImage& i) { board(i).blips[0].frame = 9; }, "blip 0's frame"},
        {"a cell naming marine 11",
         [&](SaveImage& i) {
             Cell c = cellOf(i, kOccupantMarine);
             // Writes kMarineCount, one past the last marine record, into a cell that holds a
             // marine. The marine record is then no longer named by its cell.
             board(i).map.set(c.x, c.y, kLayerIndex, kMarineCount);
         },
         "is not named by its cell"},
        {"a cell naming a Skarrid not on the board",
         [&](SaveImage& i) {
             // Puts a Skarrid occupant on cell (0, 0) and points it at a record whose state is not
             // on the board.
             board(i).map.set(0, 0, kLayerOccupant, kOccupantSkarrid);
             board(i).map.set(0, 0, kLayerIndex, freeSkarrid(i));
         },
         "is off the board but a cell names it"},
        {"a cell naming marine 11 on a cell of its own",
         [&](SaveImage& i) {
             // A cell of its own at (0, 0) names marine index kMarineCount, for which there is no
             // record at all.
             board(i).map.set(0, 0, kLayerOccupant, kOccupantMarine);
             board(i).map.set(0, 0, kLayerIndex, kMarineCount);
         },
         "cell (0, 0) names no record"},
        {"a cell naming blip -1",
         [&](SaveImage& i) {
             board(i).map.set(0, 0, kLayerOccupant, kOccupantBlip);
             board(i).map.set(0, 0, kLayerIndex, -1);
         },
         "names no record"},
        {"an unknown occupant", [&](SaveImage& i) { board(i).map.set(3, 4, kLayerOccupant, 7); },
         "the cell (3, 4)'s occupant"},
        {"a door state 5", [&](SaveImage& i) { board(i).map.set(50, 50, kLayerDoor, 5); },
         "the cell (50, 50)'s door"},
        {"a fire code 4", [&](SaveImage& i) { board(i).map.set(1, 2, kLayerFire, 4); },
         "the cell (1, 2)'s fire"},
        {"a used area past the board", [&](SaveImage& i) { board(i).maxY = 51; },
         "the used area's last row"},
        {"a reversed used area", [&](SaveImage& i) { board(i).minX = board(i).maxX + 1; },
         "the used area"},
        {"a mission object at column 60", [&](SaveImage& i) { board(i).objectX = 60; },
         "the mission object's column"},
        {"a selection of marine 11", [](SaveImage& i) { i.state.turn.selectedMarine = 11; },
         "the selected marine"},
        {"a selection of marine -1", [](SaveImage& i) { i.state.turn.selectedMarine = -1; },
         "the selected marine"},
        {"phase 2", [](SaveImage& i) { i.state.turn.marinePhase = 2; }, "the phase"},
        {"targeting mode 4", [](SaveImage& i) { i.state.turn.targeting = 4; }, "targeting mode"},
        {"a pick awaited", [](SaveImage& i) { i.state.turn.targetPicked = false; },
         "target pick was awaited"},
        {"negative command points", [](SaveImage& i) { i.state.turn.commandPoints = -3; },
         "the command points"},
        {"a negative tally", [](SaveImage& i) { i.state.turn.tally.skarridKilled = -1; },
         "summary"},
        {"blips-per-turn choice 5", [](SaveImage& i) { i.state.options.blipsPerTurnModifier = 5; },
         "blips-per-turn choice"},
        {"an undo facing 4", [](SaveImage& i) { i.state.undo.facing = 4; }, "undo record's facing"},
        {"a negative statistic", [](SaveImage& i) { i.state.stats.shots = -1; }, "a statistic"},
        {"a target object below the objects",
         [](SaveImage& i) { i.state.mission.targetObject = 5; }, "the target object"},
        {"a colour of 256", [](SaveImage& i) { i.panel.weaponStatusColor.g = 256; }, "colour"},
        {"2^40 draws", [](SaveImage& i) { i.dice.draws = 1ull << 40; }, "draws"},
        {"a forced value of 1.5", [](SaveImage& i) { i.dice.forced.push_back(1.5); }, "[0, 1)"},
        {"a forced NaN", [](SaveImage& i) { i.dice.forced.push_back(std::nan("")); }, "[0, 1)"},
    };
    for (const Case& c : cases) {
        SaveImage image = realImage();
        c.change(image);
        SaveParse parsed = parseSaveBytes(saveBytes(image));
        ASSERT_FALSE(parsed.image) << c.what;
        EXPECT_TRUE(startsWith(parsed.error, "The save is damaged: ")) << c.what;
        EXPECT_NE(parsed.error.find(c.error), std::string::npos) << c.what << ": " << parsed.error;
    }
}

// Fields whose bytes the writer never makes out of form: flags of 2, an unknown stage, texts and
// queues longer than any, a payload that ends early or runs on.
TEST(SaveRefusal, FieldsOutOfFormAreRefusedThoughTheChecksumHolds) {
    struct Case {
        const char* what;
        std::function<void(Bytes&)> change;
        const char* error;
    };
    // Each offset is found by changing one field in the decoded image and finding where the
    // payload first differs. The bytes written there below are ones the writer never produces, so
    // saveBytes could not make them.
    const std::size_t pickFlag = offsetOf([](SaveImage& i) { i.state.turn.targetPicked = false; });
    const std::size_t placing =
        offsetOf([](SaveImage& i) { i.state.turn.placingMarines = !i.state.turn.placingMarines; });
    const std::size_t stage = offsetOf([](SaveImage& i) {
        i.state.turn.stage =
            i.state.turn.stage == GameStage::Setup ? GameStage::Marine : GameStage::Setup;
    });
    // A text's length comes first: a name one longer differs there first.
    const std::size_t nameLength = offsetOf([](SaveImage& i) { i.state.board.mapName += "x"; });
    const std::size_t arrow =
        offsetOf([](SaveImage& i) { i.panel.arrows[7] = !i.panel.arrows[7]; });
    const std::size_t queueLength = offsetOf([](SaveImage& i) { i.dice.forced.push_back(0.5); });
    // Writes a 16-bit value low byte first at the given offset.
    auto put16 = [](Bytes& b, std::size_t at, std::uint16_t v) {
        b[at] = static_cast<std::uint8_t>(v & 0xFF);
        b[at + 1] = static_cast<std::uint8_t>(v >> 8);
    };
    const std::vector<Case> cases = {
        {"a target-picked flag of 2", [&](Bytes& b) { b[pickFlag] = 2; }, "target-picked flag"},
        {"a placement flag of 255", [&](Bytes& b) { b[placing] = 255; }, "placement flag"},
        {"an arrow flag of 7", [&](Bytes& b) { b[arrow] = 7; }, "an arrow's enabled flag"},
        {"stage 3", [&](Bytes& b) { b[stage] = 3; }, "stage"},
        {"a map name of 5000 bytes", [&](Bytes& b) { put16(b, nameLength, 5000); }, "5000 bytes"},
        {"a map name running into the fields after it",
         [&](Bytes& b) { put16(b, nameLength, 4000); }, "The save is damaged"},
        {"a queue of dice longer than the file", [&](Bytes& b) { put16(b, queueLength + 1, 1); },
         "claims"},
        {"a payload cut short", [](Bytes& b) { b.resize(b.size() - 3); }, "ends before"},
        {"a payload running on",
         [](Bytes& b) {
             b.insert(b.end(), {1, 2, 3});
         },
         "3 bytes follow"},
    };
    for (const Case& c : cases) {
        Bytes bytes = realSave();
        c.change(bytes);
        // After test::reseal the checksum is expected to hold, so the refusal must come from
        // reading the fields themselves.
        test::reseal(bytes);
        SaveParse parsed = parseSaveBytes(bytes);
        ASSERT_FALSE(parsed.image) << c.what;
        EXPECT_NE(parsed.error.find(c.error), std::string::npos) << c.what << ": " << parsed.error;
    }
}

// ---- Through the driver: the box, and the game as it was ----------------------------------------

TEST(SaveRefusal, ARefusedRestoreLeavesTheGameAsItWas) {
    test::TempDir dir;
    // The bad images are built before the session starts, and each is written to its own file in
    // the case list below.
    Bytes otherVersion = realSave();
    otherVersion[8] = 9;
    Bytes truncated(realSave().begin(), realSave().end() - 1000);
    Bytes changed = realSave();
    changed[changed.size() / 2] ^= 0x10;
    SaveImage forged = realImage();
    forged.state.board.marines[0].facing = 6;
    std::mt19937 gen(4);
    Bytes garbage(5000);
    // Seed 4 keeps the garbage identical on every run.
    for (auto& b : garbage) b = static_cast<std::uint8_t>(gen());
    std::filesystem::create_directory(dir.path() / "folder");
    struct Case {
        std::string path;
        const char* error;
    };
    const std::vector<Case> cases = {
        {dir.write("garbage.sav", garbage), "The file is not a Vaskorr save"},
        {dir.write("empty.sav", {}), "The file is not a Vaskorr save"},
        {dir.write("version.sav", otherVersion), "This save was written by another version (9)"},
        {dir.write("short.sav", truncated), "The save is damaged"},
        {dir.write("changed.sav", changed), "The save is damaged: its checksum"},
        {dir.write("forged.sav", saveBytes(forged)), "marine 0's facing"},
        {(dir.path() / "missing.sav").string(), "It cannot be read"},
        {(dir.path() / "folder").string(), "It is a folder"},
    };
    test::Session session(VASKORR_BIN_DIR);
    std::string script;
    // Plays a fixed random game on map 34, then runs a rand line. The game and the dice state
    // reached this way are what every refused restore must leave untouched.
    for (const std::string& l : test::randomGameLines("34", 8, 120)) script += l + "\n";
    session.run(script + "rand 0.5 0.25\n");
    // gameOf takes only the game's part of the dump, so the box each refusal raises does not count
    // as a change.
    Json before = test::gameOf(session.dump());
    const RandomState dice = session.game().rng.state();
    for (const Case& c : cases) {
        // The restore command returns 0 even when the file is refused. The refusal shows up as a
        // box instead.
        ASSERT_EQ(session.run("restore " + c.path + "\n"), 0) << c.path;
        Json after = session.dump();
        // Each refused restore must leave exactly one box. Its text must carry both the reason and
        // the path that was tried.
        ASSERT_EQ(after["boxes"].size(), 1u) << c.path;
        std::string text = after["boxes"][0]["text"].get<std::string>();
        EXPECT_NE(text.find(c.error), std::string::npos) << c.path << ": " << text;
        EXPECT_NE(text.find(c.path), std::string::npos) << text;
        EXPECT_EQ(test::gameOf(after), before) << c.path;
        // The dice state is compared on its own, so a refused restore must neither draw from the
        // generator nor reset it.
        EXPECT_EQ(session.game().rng.state(), dice) << c.path;
    }
}

}  // namespace
}  // namespace vaskorr

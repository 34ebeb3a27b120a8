// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a save: the file appears whole or not at all. A path that cannot take a file is refused
// with a box and leaves nothing behind; so is a save that could not be restored, and a save or a
// restore while a target pick is awaited.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "save_support.h"
#include "scenario.h"
#include "state/save_file.h"

namespace vaskorr {
namespace {

using test::Json;
namespace fs = std::filesystem;

// Every entry of a folder, by name, its subfolders' too.
std::vector<std::string> entriesOf(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        names.push_back(fs::relative(e.path(), folder).string());
    std::sort(names.begin(), names.end());
    return names;
}

class SaveWriting : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string script;
        for (const std::string& l : test::randomGameLines("11", 2, 80)) script += l + "\n";
        ASSERT_EQ(session.run(script), 0) << session.notes();
        session.dump();
    }

    // Runs one line and returns the box it showed, or "" when it showed none.
    std::string boxOf(const std::string& line) {
        EXPECT_EQ(session.run(line + "\n"), 0) << line;
        Json d = session.dump();
        return d["boxes"].empty() ? "" : d["boxes"][0]["text"].get<std::string>();
    }

    test::TempDir dir;
    test::Session session{VASKORR_BIN_DIR};
};

TEST_F(SaveWriting, ASaveHoldsTheGameAndReplacesAnOlderFile) {
    const fs::path path = dir.path() / "my game.sav";
    { std::ofstream(path) << "an older file"; }
    EXPECT_EQ(boxOf("save " + path.string()), "");
    EXPECT_EQ(entriesOf(dir.path()), std::vector<std::string>{"my game.sav"});
    SaveParse parsed = readSaveFile(path.string());
    ASSERT_TRUE(parsed.image) << parsed.error;
    EXPECT_EQ(saveBytes(*parsed.image), saveBytes(session.game()));
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::owner_read, fs::perms::owner_read);
}

TEST_F(SaveWriting, APathThatCannotTakeAFileIsRefusedAndNothingIsWritten) {
    { std::ofstream(dir.path() / "a file") << "in place of a folder"; }
    fs::create_directory(dir.path() / "a folder");
    const std::vector<std::string> before = entriesOf(dir.path());
    Json game = test::gameOf(session.dump());
    for (const fs::path& path : {dir.path() / "no such folder" / "game.sav",
                                 dir.path() / "a file" / "game.sav", dir.path() / "a folder"}) {
        std::string box = boxOf("save " + path.string());
        EXPECT_NE(box.find("The game cannot be saved to \"" + path.string() + "\""),
                  std::string::npos)
            << box;
        EXPECT_EQ(entriesOf(dir.path()), before) << path;
        EXPECT_EQ(test::gameOf(session.dump()), game) << path;
    }
}

TEST_F(SaveWriting, AGameTheGameCouldNotHaveMadeIsNotSaved) {
    const fs::path path = dir.path() / "game.sav";
    session.run(test::field("marine", 0, "facing", 7) + "\n");
    std::string box = boxOf("save " + path.string());
    EXPECT_NE(box.find("The game cannot be saved: The save is damaged: marine 0's facing"),
              std::string::npos)
        << box;
    EXPECT_FALSE(fs::exists(path));
}

TEST_F(SaveWriting, NeitherSaveNorRestoreWhileAPickIsAwaited) {
    const fs::path path = dir.path() / "game.sav";
    ASSERT_EQ(boxOf("save " + path.string()), "");
    session.run("set TargetPicked 0\n");
    EXPECT_NE(boxOf("save " + (dir.path() / "other.sav").string()).find("target is being picked"),
              std::string::npos);
    EXPECT_FALSE(fs::exists(dir.path() / "other.sav"));
    Json game = test::gameOf(session.dump());
    EXPECT_NE(boxOf("restore " + path.string()).find("target is being picked"), std::string::npos);
    EXPECT_EQ(test::gameOf(session.dump()), game);
}

TEST(SaveCommands, SaveAndRestoreNeedAPath) {
    for (const char* line : {"save", "restore", "save   "}) {
        test::Session fresh;
        EXPECT_EQ(fresh.run(std::string(line) + "\n"), cli::kExitMalformed) << line;
    }
}

}  // namespace
}  // namespace vaskorr

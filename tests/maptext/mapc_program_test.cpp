// SPDX-License-Identifier: GPL-3.0-or-later
// The vaskorr-mapc program: its commands, files and exit statuses (0 done, 1 bad input, 2 usage).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "map_text.h"

namespace vaskorr {
namespace {

namespace fs = std::filesystem;

// Each test gets its own folder under the system temp directory, made in SetUp and deleted with
// everything in it in TearDown, so files from one test do not carry over to another.
class MapcProgram : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test name together keep apart the folders of concurrent test
        // processes and of different tests.
        dir_ = fs::temp_directory_path() /
               ("vaskorr-mapc-test-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    // Runs vaskorr-mapc with the arguments; its exit status. Its output goes to files in the
    // test folder.
    int run(const std::string& args) const {
        // Each path is wrapped in single quotes so the shell keeps it as one word. The args go in
        // as given, so callers quote their own paths. Both output files are overwritten on every
        // run, so stderr holds only the latest run's messages.
        std::string command = std::string("'") + VASKORR_MAPC + "' " + args + " >'" +
                              path("stdout") + "' 2>'" + path("stderr") + "'";
        int status = std::system(command.c_str());
        // A program killed by a signal gives -1, which matches none of the expected statuses 0, 1
        // or 2.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    static std::string slurp(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    static void spill(const std::string& file, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the program reads it.
        std::ofstream(file, std::ios::binary) << text;
    }

    fs::path dir_;
};

const std::string kSample = std::string(VASKORR_MAP_SOURCES) + "/sample.txt";

TEST_F(MapcProgram, CompileThenDecompileGivesTheSameMap) {
    ASSERT_EQ(run("compile '" + kSample + "' '" + path("sample.map") + "'"), 0);
    // A map compiled from this source has the full size kMapFileBytes, not the shorter size of the
    // old layout.
    EXPECT_EQ(fs::file_size(path("sample.map")), kMapFileBytes);

    ASSERT_EQ(run("decompile '" + path("sample.map") + "'"), 0);  // to standard output
    ASSERT_EQ(run("decompile '" + path("sample.map") + "' '" + path("back.txt") + "'"), 0);
    EXPECT_EQ(slurp(path("back.txt")), decompileMap(*readMapFile(path("sample.map")).map));

    ASSERT_EQ(run("compile '" + path("back.txt") + "' '" + path("again.map") + "'"), 0);
    EXPECT_EQ(slurp(path("again.map")), slurp(path("sample.map")));
}

TEST_F(MapcProgram, BadSourceFailsWithLineNumbersAndWritesNothing) {
    spill(path("bad.txt"), "vaskorr-map 1\nversion 2\nbogus\n");
    EXPECT_EQ(run("compile '" + path("bad.txt") + "' '" + path("bad.map") + "'"), 1);
    // A failed compile leaves no output file behind.
    EXPECT_FALSE(fs::exists(path("bad.map")));
    EXPECT_NE(slurp(path("stderr")).find("bad.txt:3: unknown keyword 'bogus'"), std::string::npos);
}

TEST_F(MapcProgram, UnreadableOrRefusedInputsFail) {
    EXPECT_EQ(run("compile '" + path("missing.txt") + "' '" + path("x.map") + "'"), 1);
    EXPECT_EQ(run("decompile '" + path("missing.map") + "'"), 1);
    EXPECT_EQ(run("decompile '" + dir_.string() + "'"), 1);

    MapImage reversed;
    // Only minX is changed from the defaults. mapBytes still writes the bytes, and the program
    // must refuse them with a message naming the used area.
    reversed.minX = 9;  // above maxX: the bounds are refused
    std::vector<std::uint8_t> bytes = mapBytes(reversed);
    spill(path("reversed.map"), std::string(bytes.begin(), bytes.end()));
    EXPECT_EQ(run("decompile '" + path("reversed.map") + "'"), 1);
    EXPECT_NE(slurp(path("stderr")).find("used area"), std::string::npos);
}

TEST_F(MapcProgram, BadUsageExitsWithTwo) {
    // Too few arguments, too many arguments and unknown commands all exit with 2 and a usage line.
    for (const char* args : {"", "compile", "compile a.txt", "decompile", "decompile a b c",
                             "check x.map", "--check"}) {
        SCOPED_TRACE(args);
        EXPECT_EQ(run(args), 2);
        EXPECT_NE(slurp(path("stderr")).find("usage:"), std::string::npos);
    }
}

}  // namespace
}  // namespace vaskorr

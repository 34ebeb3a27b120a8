// SPDX-License-Identifier: GPL-3.0-or-later
// vaskorr-mapc --check: a source or a map file, one or several, one line per fault, exit 1 on a
// fault, 0 when every map passes.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "harness.h"
#include "map_text.h"

namespace vaskorr {
namespace {

namespace fs = std::filesystem;

// A small TORVAK 1 control room: a squad of five, a console under the north wall, one entry.
constexpr const char* kGoodSource = R"(vaskorr-map 1
version 2
campaign 2
mission 1
area 0 28 0 13
grid
|                             |
|                             |
|  #########################  |
|  #C......................#  |
|  #...............11111...#  |
|  #.......................#  |
|  #.......................#  |
|  #.......................#  |
|  #.......................#  |
|  #.......................#  |
|  ###########.#############  |
|            #E#              |
|                             |
|                             |
)";

class CheckProgram : public ::testing::Test {
  protected:
    std::string write(const std::string& name, const std::string& text) const {
        std::string path = (dir_.path() / name).string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    // Runs vaskorr-mapc with `args`; its exit status, with standard output kept in `out_`.
    int run(const std::string& args) {
        std::string outFile = (dir_.path() / "stdout").string();
        std::string command =
            std::string("'") + VASKORR_MAPC + "' " + args + " >'" + outFile + "' 2>/dev/null";
        int status = std::system(command.c_str());
        std::ifstream in(outFile, std::ios::binary);
        out_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    test::TempDir dir_;
    std::string out_;
};

TEST_F(CheckProgram, AGoodSourceAndItsMapFilePass) {
    std::string source = write("21.txt", kGoodSource);
    MapTextParse parse = compileMapText(kGoodSource);
    ASSERT_TRUE(parse.map);
    std::string map = dir_.writeMap("21.map", *parse.map);
    EXPECT_EQ(run("--check '" + source + "' '" + map + "'"), 0) << out_;
    EXPECT_EQ(out_, source + ": no fault\n" + map + ": no fault\n");
}

TEST_F(CheckProgram, FaultsAreListedPerFileAndFailTheRun) {
    std::string good = write("good.txt", kGoodSource);
    std::string text = kGoodSource;
    text.replace(text.find("#C...."), 6, "#.....");  // the console is gone
    std::string bad = write("bad.txt", text);
    EXPECT_EQ(run("--check '" + good + "' '" + bad + "'"), 1);
    EXPECT_NE(out_.find(good + ": no fault\n"), std::string::npos) << out_;
    EXPECT_NE(out_.find(bad + ": object: TORVAK 1 needs a computer console"), std::string::npos)
        << out_;
}

TEST_F(CheckProgram, UnreadableFilesFailTheRun) {
    std::string broken = write("broken.txt", "vaskorr-map 1\nbogus\n");
    EXPECT_EQ(run("--check '" + broken + "'"), 1);
    EXPECT_EQ(run("--check '" + (dir_.path() / "missing.map").string() + "'"), 1);
    EXPECT_EQ(run("--check '" + dir_.path().string() + "'"), 1);
}

}  // namespace
}  // namespace vaskorr

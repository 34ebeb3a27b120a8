// SPDX-License-Identifier: GPL-3.0-or-later
// Files that are not maps are refused with a reason that names the file; nothing half-read.
#include <gtest/gtest.h>

#include "harness.h"
#include "map_document.h"
#include "map_text.h"

namespace vaskorr::editor {
namespace {

// Copies the text's characters byte for byte, so the text cases go through the same writer as the
// binary ones.
std::vector<std::uint8_t> bytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

TEST(MapFiles, AFileThatIsNoMapIsRefusedWithItsReason) {
    test::TempDir dir;
    std::vector<std::uint8_t> map = mapBytes(test::blankMap(1, 1));
    // A cut-off map here and, just below, a map with one extra byte at the end: both must be
    // refused with a reason that mentions bytes, so the length is checked in both directions.
    std::vector<std::uint8_t> shortMap(map.begin(), map.begin() + 100);
    std::vector<std::uint8_t> longMap = map;
    longMap.push_back(7);
    std::vector<std::uint8_t> wideBounds = map;
    wideBounds[8] = 99;  // maxX beyond the grid
    std::string source = decompileMap(test::blankMap(1, 1));
    std::string badGlyph = source;
    badGlyph[badGlyph.find("\n|") + 2] = '?';  // a character outside the legend
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* says;
    };
    const std::vector<Case> cases = {
        {"empty.map", {}, "empty"},
        {"words.txt", bytesOf("this is no map\n"), "no 'vaskorr-map' line"},
        {"glyph.txt", bytesOf(badGlyph), "'?'"},
        {"short.map", shortMap, "bytes"},
        {"long.map", longMap, "bytes"},
        {"bounds.map", wideBounds, "not a map"},
        {"noise.bin", {0xFF, 0x00, 0x13}, "not a map"},
    };
    // Each case is written under its own name, and the error must hold the full path as well as
    // the case's reason fragment; SCOPED_TRACE tags any failure with that name.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = dir.write(c.name, c.bytes);
        OpenedMap opened = openMapFile(path);
        EXPECT_FALSE(opened.map);
        EXPECT_NE(opened.error.find(path), std::string::npos) << opened.error;
        EXPECT_NE(opened.error.find(c.says), std::string::npos) << opened.error;
    }
    // A path that does not exist and a path that is a directory must both fail with the path in
    // the error; no reason text is checked for either.
    for (const std::string& path : {(dir.path() / "missing.map").string(), dir.path().string()}) {
        OpenedMap opened = openMapFile(path);
        EXPECT_FALSE(opened.map);
        EXPECT_NE(opened.error.find(path), std::string::npos) << opened.error;
    }
}

}  // namespace
}  // namespace vaskorr::editor

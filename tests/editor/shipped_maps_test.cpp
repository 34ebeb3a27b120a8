// SPDX-License-Identifier: GPL-3.0-or-later
// Every map the game ships, in both forms: opened, worked on with every tool, taken back by undo
// to the very bytes it came with, brought again by redo, and saved.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "harness.h"
#include "map_document.h"
#include "map_text.h"
#include "tool_session.h"

namespace vaskorr::editor {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> fileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<fs::path> shippedMaps() {
    std::vector<fs::path> paths;
    for (const char* folder : {VASKORR_BUILT_MAPS, VASKORR_MAP_SOURCES})
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().extension() == ".map" ||
                (entry.path().extension() == ".txt" && entry.path().stem() != "CMakeLists"))
                paths.push_back(entry.path());
    std::sort(paths.begin(), paths.end());
    return paths;
}

// One gesture of every tool somewhere inside the used area; each leaves one step.
void workOn(ToolSession& tools, const MapImage& map) {
    auto at = [&](int dx, int dy) { return CellPos{map.minX + dx, map.minY + dy}; };
    tools.setTool(Tool::Brush);
    tools.setPaint(paintOf('+'));
    tools.press(at(1, 1));
    tools.drag(at(9, 4));
    tools.release(at(12, 2));
    tools.setPaint(paintOf('*'));
    for (Tool t : {Tool::Rectangle, Tool::Room}) {
        tools.setTool(t);
        tools.press(at(3, 3));
        tools.release(at(9, 8));
    }
    tools.setTool(Tool::Fill);
    tools.setPaint(paintOf('C'));
    tools.press(at(5, 5));
    tools.setTool(Tool::Select);
    tools.press(at(2, 2));
    tools.release(at(7, 6));
    tools.copy();
    tools.setTool(Tool::Paste);
    tools.press(at(14, 7));
    tools.setTool(Tool::Area);
    tools.press(at(1, 1));  // a shipped map's area always starts at (0, 0)
    tools.release(at(27, 14));
}

TEST(ShippedMaps, EveryToolUndoesBackToTheShippedBytesAndSavesThemUnchanged) {
    const std::vector<fs::path> maps = shippedMaps();
    ASSERT_GE(maps.size(), 38u);  // eighteen missions and the sample, compiled and as text
    test::TempDir dir;
    for (const fs::path& path : maps) {
        SCOPED_TRACE(path.string());
        OpenedMap opened = openMapFile(path.string());
        ASSERT_TRUE(opened.map) << opened.error;
        EXPECT_EQ(opened.format, formatForPath(path.string()));
        // The sources carry their authors' comments, which a save in the decompiler's form drops.
        EXPECT_EQ(opened.ownWriting, opened.format == MapFormat::Text);
        EditModel model(*opened.map);
        ToolSession tools(model);
        workOn(tools, *opened.map);
        EXPECT_EQ(model.undoLabel(), "Used Area");
        const MapImage worked = model.map();
        int steps = 0;
        while (model.undo()) ++steps;
        EXPECT_EQ(steps, 6);  // selecting is no step
        EXPECT_EQ(mapBytes(model.map()), mapBytes(*opened.map));
        while (model.redo()) {
        }
        EXPECT_EQ(model.map(), worked);
        while (model.undo()) {
        }
        EXPECT_FALSE(model.modified());

        const std::string saved = (dir.path() / path.filename()).string();
        std::string error;
        ASSERT_TRUE(saveMapFile(saved, model.map(), opened.format, error)) << error;
        if (opened.format == MapFormat::Compiled) {
            EXPECT_EQ(fileBytes(saved), fileBytes(path));
        } else {
            // A source is saved as the decompiler writes it, and compiles to the shipped map.
            std::string text = decompileMap(model.map());
            EXPECT_EQ(fileBytes(saved), std::vector<std::uint8_t>(text.begin(), text.end()));
            fs::path built = fs::path(VASKORR_BUILT_MAPS) / path.stem();
            OpenedMap again = openMapFile(saved);
            EXPECT_FALSE(again.ownWriting);
            EXPECT_EQ(mapBytes(*again.map), fileBytes(built.string() + ".map"));
        }
    }
}

}  // namespace
}  // namespace vaskorr::editor

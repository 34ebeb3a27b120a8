// SPDX-License-Identifier: GPL-3.0-or-later
// A mission map made from nothing with the editor's tools: the checker finds what it still lacks
// on the way, passes it once it is whole, and the game plays it to the end or the cap.
#include <gtest/gtest.h>

#include "cli/random_play.h"
#include "harness.h"
#include "map_check.h"
#include "map_document.h"
#include "tool_session.h"

namespace vaskorr::editor {
namespace {

void drag(ToolSession& tools, Tool tool, char ch, CellPos a, CellPos b) {
    tools.setTool(tool);
    tools.setPaint(paintOf(ch));
    tools.press(a);
    tools.release(b);
}

bool hasRule(const std::vector<MapFault>& faults, const std::string& rule) {
    return std::any_of(faults.begin(), faults.end(),
                       [&](const MapFault& f) { return f.rule == rule; });
}

// KESH 5 asks for five start squares of each squad, an entry and an exit.
void drawKesh5(ToolSession& tools) {
    drag(tools, Tool::Room, '.', {4, 2}, {20, 17});     // the hall
    drag(tools, Tool::Room, '.', {20, 9}, {25, 11});    // the corridor east
    drag(tools, Tool::Brush, '/', {20, 10}, {20, 10});  // an open door into it
    drag(tools, Tool::Brush, 'E', {25, 10}, {25, 10});  // where blips come in
    drag(tools, Tool::Room, '.', {1, 9}, {4, 11});      // the corridor west
    drag(tools, Tool::Brush, '.', {4, 10}, {4, 10});
    drag(tools, Tool::Brush, 'X', {1, 10}, {1, 10});      // the way out
    drag(tools, Tool::Rectangle, '1', {7, 5}, {11, 5});   // squad 1
    drag(tools, Tool::Brush, '2', {7, 13}, {11, 13});     // squad 2
    drag(tools, Tool::Rectangle, '#', {13, 3}, {13, 8});  // a wall half across the hall
}

TEST(NewMap, AMapMadeWithTheToolsPassesTheCheckerAndPlays) {
    EditModel model(blankMap(1, 5, 30, 20));
    ToolSession tools(model);
    std::vector<MapFault> empty = checkMap(model.map());
    EXPECT_TRUE(hasRule(empty, "roster")) << "no start squares yet";
    EXPECT_TRUE(hasRule(empty, "entry"));

    drawKesh5(tools);
    std::vector<MapFault> faults = checkMap(model.map());
    for (const MapFault& f : faults) ADD_FAILURE() << describe(f);

    test::TempDir dir;
    std::string path = dir.path() / "made.map";
    std::string error;
    ASSERT_TRUE(saveMapFile(path, model.map(), MapFormat::Compiled, error)) << error;
    cli::RandomGame game = cli::playRandomGame(path, 1, VASKORR_BIN_DIR);
    EXPECT_FALSE(game.failed()) << cli::replayScript(game);
    EXPECT_GT(game.actions, 10);
    EXPECT_GE(game.turns, 1);

    // The checker names the cell at fault: a start square walled off from the rest.
    drag(tools, Tool::Room, '.', {15, 13}, {19, 16});
    drag(tools, Tool::Brush, '1', {17, 14}, {17, 14});
    bool named = false;
    for (const MapFault& f : checkMap(model.map())) named = named || (f.x == 17 && f.y == 14);
    EXPECT_TRUE(named);
}

}  // namespace
}  // namespace vaskorr::editor

// SPDX-License-Identifier: GPL-3.0-or-later
// The edit model's history and the tools' shapes on a small blank board.
#include <gtest/gtest.h>

#include "edit_model.h"
#include "tool_session.h"

namespace vaskorr::editor {
namespace {

// Reads one layer of one cell, to keep the assertions short.
i16 floorAt(const MapImage& m, int x, int y) {
    return m.grid.at(x, y, kLayerFloor);
}
i16 objectAt(const MapImage& m, int x, int y) {
    return m.grid.at(x, y, kLayerObject);
}

TEST(EditModel, UndoAndRedoWalkTheWholeHistoryAndANewStepDropsTheRedoneOnes) {
    EditModel model(blankMap(1, 1, 30, 20));
    const MapImage blank = model.map();
    ToolSession tools(model);
    // With no tool chosen the session paints a stroke. Press, drag and release make one undo step,
    // however many cells the stroke covers.
    tools.press({3, 3});
    tools.drag({6, 3});
    tools.release({6, 6});  // a brush stroke down and across: one step
    const MapImage stroke = model.map();
    tools.setTool(Tool::Room);
    tools.press({10, 10});
    tools.release({14, 13});
    const MapImage room = model.map();

    EXPECT_EQ(model.undoLabel(), "Room");
    ASSERT_TRUE(model.undo());
    EXPECT_EQ(model.map(), stroke);
    ASSERT_TRUE(model.undo());
    EXPECT_EQ(model.map(), blank);
    EXPECT_FALSE(model.undo());
    // Back at the map the model was built with, modified() is false again.
    EXPECT_FALSE(model.modified());
    ASSERT_TRUE(model.redo());
    ASSERT_TRUE(model.redo());
    EXPECT_EQ(model.map(), room);
    EXPECT_FALSE(model.redo());
    EXPECT_TRUE(model.modified());

    model.undo();
    tools.setTool(Tool::Fill);
    // Fill acts on press alone. Adding the step throws away the undone Room step.
    tools.press({0, 0});  // a new step: the room cannot come back
    EXPECT_FALSE(model.canRedo());
    EXPECT_EQ(model.undoLabel(), "Fill");
}

TEST(EditModel, AStepThatChangesNothingIsNoStep) {
    EditModel model(blankMap(1, 1, 30, 20));
    ToolSession tools(model);
    // Painting ' ' onto a blank cell leaves the map equal, and an unchanged map pushes no step.
    tools.setPaint(paintOf(' '));
    tools.press({4, 4});
    tools.release({4, 4});
    EXPECT_FALSE(model.canUndo());
}

TEST(EditModel, TheSavedPointIsForgottenOnceANewStepReplacesIt) {
    EditModel model(blankMap(1, 1, 30, 20));
    ToolSession tools(model);
    tools.press({1, 1});
    tools.release({1, 1});
    // The map after the first dot is marked saved. The new step after the undo replaces that entry
    // in the history, so no later undo or redo can reach the saved map.
    model.markSaved();
    model.undo();
    EXPECT_TRUE(model.modified());
    tools.press({2, 2});
    tools.release({2, 2});
    model.undo();  // back where the saved map was replaced: still not the saved map
    EXPECT_TRUE(model.modified());
}

TEST(Tools, ShapesLayWhatTheyNameAndKeepTheStylesOfCellsAlreadyThere) {
    MapImage map = blankMap(1, 1, 30, 20);
    // spanning takes two corners in either order; here the rectangle runs from (2, 2) to (8, 6),
    // edges included.
    buildRoom(map, CellRect::spanning({8, 6}, {2, 2}), paintOf('.', 3, 4), paintOf('#', 3, 4));
    EXPECT_EQ(objectAt(map, 2, 2), 4);  // wall style 4 on the border
    EXPECT_EQ(floorAt(map, 2, 2), 0);
    EXPECT_EQ(floorAt(map, 5, 4), 3);  // floor style 3 inside
    // (8, 4) lies on the border, so it gets wall and no floor style.
    EXPECT_EQ(floorAt(map, 8, 4), 0);

    // Door paint on an existing floor keeps floor style 3 and ignores the 9s.
    paintCell(map, {5, 4}, paintOf('+', 9, 9));  // a door on floor keeps the floor's style
    EXPECT_EQ(floorAt(map, 5, 4), 3);
    EXPECT_EQ(map.grid.at(5, 4, kLayerDoor), kDoorClosed);
    paintCell(map, {5, 4}, paintOf('1'));  // and a start square takes the door away
    EXPECT_EQ(map.grid.at(5, 4, kLayerDoor), kDoorNone);
    EXPECT_EQ(map.grid.at(5, 4, kLayerMarker), kMarkerStartSquad1);

    // The bounds are inclusive: (3, 11) gets the marker and (4, 11) does not.
    fillRect(map, {0, 10, 3, 11}, paintOf('E'));
    EXPECT_EQ(map.grid.at(3, 11, kLayerMarker), kMarkerEntry);
    EXPECT_EQ(map.grid.at(4, 11, kLayerMarker), 0);
}

TEST(Tools, FloodFillStaysInsideLikeCellsAndTheUsedArea) {
    MapImage map = blankMap(1, 1, 30, 20);
    buildRoom(map, {2, 2, 8, 6}, paintOf('.'), paintOf('#'));
    MapImage inside = map;
    // Only like cells joined to the start are filled, and the walls bound the region.
    floodFill(inside, {4, 4}, paintOf('.', 7));
    EXPECT_EQ(floorAt(inside, 3, 3), 1);  // floor keeps its style; paint a wall to see the region
    floodFill(inside, {4, 4}, paintOf('%'));
    EXPECT_EQ(objectAt(inside, 3, 3), kObjectBlood);
    EXPECT_EQ(objectAt(inside, 7, 5), kObjectBlood);
    EXPECT_EQ(objectAt(inside, 2, 2), 1);  // the wall stopped it

    MapImage outside = map;
    // Filling void from (0, 0) spreads only through the used area, 0..29 by 0..19. It stops at the
    // room's walls, so the room's inside is not reached.
    floodFill(outside, {0, 0}, paintOf('#'));
    EXPECT_EQ(objectAt(outside, 29, 19), 1);
    EXPECT_EQ(objectAt(outside, 30, 19), 0);  // beyond the used area
    EXPECT_EQ(objectAt(outside, 4, 4), 0);    // inside the room
}

TEST(Tools, AStrokeVisitsEveryCellBetweenItsEndsOnce) {
    struct Case {
        CellPos a, b;
        std::size_t cells;
    };
    // Cell count is the larger axis distance plus one: (2, 9) to (9, 5) is 7 across and 4 down, so
    // 8 cells. The same count holds in both directions.
    for (const Case& c : {Case{{0, 0}, {0, 0}, 1}, Case{{0, 0}, {5, 0}, 6}, Case{{5, 5}, {0, 0}, 6},
                          Case{{2, 9}, {9, 5}, 8}, Case{{9, 5}, {2, 9}, 8}}) {
        std::vector<CellPos> cells = strokeCells(c.a, c.b);
        ASSERT_EQ(cells.size(), c.cells);
        EXPECT_EQ(cells.front(), c.a);
        EXPECT_EQ(cells.back(), c.b);
        for (std::size_t k = 1; k < cells.size(); ++k) {
            // Neighbouring cells differ by at most one in each axis, so diagonal steps are allowed
            // but gaps are not.
            EXPECT_LE(std::abs(cells[k].x - cells[k - 1].x), 1);
            EXPECT_LE(std::abs(cells[k].y - cells[k - 1].y), 1);
        }
    }
}

TEST(Tools, CopyAndPasteCarryEveryLayerAndClipAtTheGridsEdge) {
    MapImage map = blankMap(1, 1, 51, 51);
    buildRoom(map, {2, 2, 5, 5}, paintOf('.'), paintOf('#'));
    // Copy must carry raw layer values, not only what the palette can paint.
    map.grid.set(3, 3, kLayerMarker, 12);  // a value no kind of cell draws
    EditModel model(map);
    ToolSession tools(model);
    tools.setTool(Tool::Select);
    // Selecting (2, 2) to (5, 5) copies a 4 by 4 block.
    tools.press({2, 2});
    tools.release({5, 5});
    ASSERT_TRUE(tools.copy());
    tools.setTool(Tool::Paste);
    tools.hover({20, 30});  // shown where it would lie, not laid yet
    // Hovering offsets the block by the hover cell: source (3, 3) shows at (21, 31), only in
    // shown().
    EXPECT_EQ(tools.shown().grid.at(21, 31, kLayerMarker), 12);
    EXPECT_FALSE(model.canUndo());
    tools.press({20, 30});
    for (int dy = 0; dy < 4; ++dy)
        for (int dx = 0; dx < 4; ++dx)
            for (int layer = 0; layer < kLayerCount; ++layer)
                EXPECT_EQ(model.map().grid.at(20 + dx, 30 + dy, layer),
                          map.grid.at(2 + dx, 2 + dy, layer));
    // Pasting at (48, 48) puts source (3, 3) at (49, 49). Block columns and rows that would land
    // at 51 lie beyond the grid's 0..50 and are dropped.
    tools.press({48, 48});  // the rest falls off the grid
    EXPECT_EQ(model.map().grid.at(49, 49, kLayerMarker), 12);
    EXPECT_EQ(objectAt(model.map(), 50, 50), 0);
}

TEST(Tools, ClearingTheSelectionLeavesVoidAsOneStep) {
    MapImage map = blankMap(1, 1, 30, 20);
    buildRoom(map, {2, 2, 8, 6}, paintOf('.'), paintOf('#'));
    paintCell(map, {4, 4}, paintOf('*'));
    EditModel model(map);
    ToolSession tools(model);
    // With nothing selected there is nothing to clear, and false is returned.
    EXPECT_FALSE(tools.clearSelection());
    tools.select({3, 3, 5, 5});
    ASSERT_TRUE(tools.clearSelection());
    for (int layer = 0; layer < kLayerCount; ++layer)
        EXPECT_EQ(model.map().grid.at(4, 4, layer), 0);
    // (6, 4) lies outside the selection and keeps its floor.
    EXPECT_EQ(floorAt(model.map(), 6, 4), 1);
    model.undo();
    // One undo restores the whole map, so the clear was a single step.
    EXPECT_EQ(model.map(), map);
}

TEST(Tools, TheAreaToolSetsTheUsedAreaAsOneUndoableStep) {
    EditModel model(blankMap(1, 1, 30, 20));
    ToolSession tools(model);
    tools.setTool(Tool::Area);
    // The drag starts at (40, 35), outside the 30 by 20 used area; the area tool accepts it.
    tools.press({40, 35});
    tools.drag({10, 10});
    // While dragging, only shown() has the new area; the model keeps maxX 29.
    EXPECT_EQ(model.map().maxX, 29);  // nothing committed while dragging
    EXPECT_EQ(tools.shown().minX, 10);
    tools.release({0, 0});
    // Release at (0, 0) commits the rectangle spanned by the press and the release.
    EXPECT_EQ(areaOf(model.map()), (CellRect{0, 0, 40, 35}));
    model.undo();
    EXPECT_EQ(areaOf(model.map()), (CellRect{0, 0, 29, 19}));
}

}  // namespace
}  // namespace vaskorr::editor

// SPDX-License-Identifier: GPL-3.0-or-later
// Board clicks in the marine phase: a step or a turn towards the clicked cell, and selecting
// another marine.
#include <gtest/gtest.h>

#include "scenario.h"

namespace vaskorr {
namespace {

using namespace test;

struct ClickCase {
    const char* what;
    int facing;
    const char* click;  // mapclick arguments; marine 0 stands on (10, 10) with 4 AP
    int x, y, facingAfter, ap;
};

// A left click steps only when the cell lies on the marine's column, row or exact diagonal, and
// then only one cell that way. From (10, 10) facing north, "10 5" steps to (10, 9) for 1 AP,
// leaving 3. "10 15" lies behind and steps to (10, 11) for 2, and "12 8" (dx 2, dy -2) steps to
// (11, 9). "12 9" does nothing. A right click only turns: "10 3 right" lies along the facing, so
// the marine faces south for 2 AP.
TEST(MapClick, ALeftClickStepsAndARightClickTurnsTowardsTheCell) {
    // A left click into the row across the facing neither steps nor turns, while the same cell
    // clicked with the right button turns east for 1 AP.
    const ClickCase cases[] = {
        {"ahead in the column", kNorth, "10 5", 10, 9, kNorth, 3},
        {"behind in the column", kNorth, "10 15", 10, 11, kNorth, 2},
        {"ahead in the row", kEast, "15 10", 11, 10, kEast, 3},
        {"behind in the row", kEast, "5 10", 9, 10, kEast, 2},
        {"on the exact diagonal", kNorth, "12 8", 11, 9, kNorth, 3},
        {"on the diagonal behind", kNorth, "7 13", 9, 11, kNorth, 2},
        {"off every line", kNorth, "12 9", 10, 10, kNorth, 4},
        {"in the row across the facing", kNorth, "15 10", 10, 10, kNorth, 4},
        {"right, in the row across the facing", kNorth, "15 10 right", 10, 10, kEast, 3},
        {"right, to the left", kSouth, "3 10 right", 10, 10, kWest, 3},
        {"right, in the column across the facing", kEast, "10 4 right", 10, 10, kNorth, 3},
        {"right, along the facing", kNorth, "10 3 right", 10, 10, kSouth, 2},
        {"right, off every line", kNorth, "12 8 right", 10, 10, kNorth, 4},
    };
    TempDir dir;
    // Each case loads the board afresh from the same directory, so no case sees what an earlier
    // one left.
    for (const ClickCase& c : cases) {
        runAndExpect(openBoard(dir) + marineAt(0, 10, 10, {.facing = c.facing}) + marinePhase(0) +
                         "mapclick " + c.click + "\n",
                     {{"/marines/0/x", c.x},
                      {"/marines/0/y", c.y},
                      {"/marines/0/facing", c.facingAfter},
                      {"/marines/0/AP", c.ap}},
                     c.what);
    }
}

// Selecting another marine by left click takes the AP of the marine left only once it has acted. A
// right click selects nothing.
TEST(MapClick, ALeftClickOnAnotherMarineSelectsItAndTheOneLeftLosesItsAP) {
    TempDir dir;
    const std::string board =
        openBoard(dir) + marineAt(0, 10, 10) + marineAt(1, 5, 5) + marinePhase(0);
    // "arrow 0" first steps marine 0, so leaving it costs its remaining AP and clears the undo
    // snapshot. The new marine keeps its 4 AP, and the second sound is the selection.
    runAndExpect(board + "arrow 0\nmapclick 5 5\n",
                 {{"/vars/mIdx", 1},
                  {"/marines/0/AP", 0},
                  {"/marines/1/AP", 4},
                  {"/vars/undoFlag", false},
                  {"/sounds/1", "\\sound\\select.wav"}},
                 "after a step");
    // Marine 0 has not acted here, so switching away leaves its 4 AP intact.
    runAndExpect(board + "mapclick 5 5\n", {{"/vars/mIdx", 1}, {"/marines/0/AP", 4}},
                 "before acting");
    runAndExpect(board + "mapclick 5 5 right\n", {{"/vars/mIdx", 0}}, "right button");
}

}  // namespace
}  // namespace vaskorr

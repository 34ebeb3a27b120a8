// SPDX-License-Identifier: GPL-3.0-or-later
// Undo of the selected marine's last action: the snapshot, the restore, and who clears it.
#include <gtest/gtest.h>

#include "scenario.h"

namespace vaskorr {
namespace {

using namespace test;

// Marine 0 at (10, 10), carrying the data unit, before an action; then the action's effects as a
// step east onto (11, 10) would leave them.
std::string snapshotThenStep() {
    return marineAt(0, 10, 10, pointsOnly(3)) +
           "set marine 0 cargo 27\nset marine 0 ammo 9\nset marine 0 reloads 1\nset marCP 2\n"
           "set cell 10 10 1 82\nset mokX 10\nset mokY 10\n" +
           marinePhase() + "call SaveUndo\ndump\n" +
           "set marine 0 x 11\nset marine 0 facing 1\nset marine 0 AP 1\nset marCP 0\n"
           "set marine 0 weaponState 1\nset marine 0 ammo 4\nset marine 0 reloads 0\n"
           "set marine 0 target 1\nset cell 10 10 2 0\nset cell 10 10 1 0\nset cell 11 10 2 1\n"
           "set cell 11 10 3 0\nset mokX 11\n";
}

TEST(Undo, PutsTheMarineBackOnItsCellWithItsPointsAndWeapon) {
    TempDir dir;
    auto run = runScript(openBlankBoard(dir) + snapshotThenStep() +
                         "click btnUndo\ndump\ncell 10 10\ncell 11 10\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    auto dumps = printed(run, "vars");
    auto cells = printed(run, "cell");
    ASSERT_EQ(dumps.size(), 2u);
    ASSERT_EQ(cells.size(), 2u);
    const auto& saved = dumps[0];
    EXPECT_TRUE(saved["vars"]["undoFlag"]);
    EXPECT_TRUE(saved["panel"]["btnUndo"]["enabled"]);

    const auto& d = dumps[1];
    const auto& m = d["marines"][0];
    EXPECT_EQ(m["x"], 10);
    EXPECT_EQ(m["y"], 10);
    EXPECT_EQ(m["facing"], 0);
    EXPECT_EQ(m["AP"], 3);
    EXPECT_EQ(m["weaponState"], 0);
    EXPECT_EQ(m["ammo"], 9);
    EXPECT_EQ(m["reloads"], 1);
    EXPECT_EQ(m["target"], 0);
    EXPECT_EQ(m["cargo"], 27);
    EXPECT_EQ(d["vars"]["marCP"], 2);
    EXPECT_EQ(d["vars"]["mokX"], 10);  // the data unit goes back with its carrier
    EXPECT_EQ(d["vars"]["mokY"], 10);
    // The old cell holds him and what lay there again; the cell he had moved to is empty.
    const auto& oldCell = cells[0]["layers"];
    EXPECT_EQ(oldCell[1], 82);
    EXPECT_EQ(oldCell[2], 1);
    EXPECT_EQ(oldCell[3], 0);
    EXPECT_EQ(cells[1]["layers"][2], 0);
    // One level only: the record is empty and the button withdrawn.
    const auto& v = d["vars"];
    EXPECT_FALSE(v["undoFlag"]);
    for (const char* minusOne : {"undoFacing", "undoX", "undoY"}) EXPECT_EQ(v[minusOne], -1);
    for (const char* zero : {"undoAP", "undoCP", "undoStatus", "undoAmmo", "undoReloads",
                             "undoTarget", "undoCargo", "undoLocTarget"})
        EXPECT_EQ(v[zero], 0) << zero;
    EXPECT_FALSE(d["panel"]["btnUndo"]["enabled"]);
}

TEST(Undo, ASecondUndoDoesNothing) {
    TempDir dir;
    Session session;
    ASSERT_EQ(session.run(openBlankBoard(dir) + snapshotThenStep() + "click btnUndo\n"), 0);
    Json before = session.dump();
    ASSERT_EQ(session.run("click btnUndo\ncall btnUndo_Click\n"), 0);
    Json after = session.dump();
    for (const char* part : {"vars", "marines", "panel"})
        EXPECT_EQ(before[part], after[part]) << part;
    EXPECT_NE(session.notes().find("btnUndo is disabled"), std::string::npos);
}

TEST(Undo, TheTurnButtonAndANewSelectionDropTheSnapshot) {
    TempDir dir;
    const char* dropping[] = {"click TurnButton\n", "click Nextmarine\n", "key n\n", "key e\n"};
    for (const char* action : dropping) {
        auto run = runScript(openBlankBoard(dir) + marineAt(0, 10, 10, pointsOnly(kMarineAP)) +
                             marineAt(1, 12, 10, pointsOnly(kMarineAP)) + marinePhase() +
                             "call SaveUndo\n" + action + "dump\n");
        ASSERT_EQ(run.status, 0) << run.errors;
        const auto& d = run.lastDump();
        EXPECT_FALSE(d["vars"]["undoFlag"]) << action;
        EXPECT_FALSE(d["panel"]["btnUndo"]["enabled"]) << action;
    }
}

}  // namespace
}  // namespace vaskorr

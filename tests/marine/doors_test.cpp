// SPDX-License-Identifier: GPL-3.0-or-later
// Doors: the door in front and its scan order, the door button, opening and closing, the forward
// step into a closed door, and bulkheads.
#include <gtest/gtest.h>

#include "scenario.h"
#include "state/text.h"

namespace vaskorr {
namespace {

using namespace test;

// One front-door situation: the marine's facing, the board lines, the door cell that
// Check_FS3_DoorX and Check_FS3_DoorY must report, and whether the door button is enabled and with
// which caption.
struct FrontDoorCase {
    const char* what;
    int facing;
    std::string board;  // laid on the open room, marine 0 on (10, 10)
    // When no door is found, the cases expect -1 for the coordinate that runs along the front row
    // and the row's fixed coordinate for the other. Facing north gives (-1, 9); facing east gives
    // (11, -1).
    int doorX, doorY;
    bool offered;
    const char* caption;
};

// Facing north, the front cells are (9, 9), (10, 9) and (11, 9), scanned from the smaller x, so
// two closed doors there report (9, 9). Facing east or west the scan goes from the smaller y:
// doors at (11, 11) and (11, 9) report (11, 9). A found door can still be refused, as with a
// Skarrid or fire in an open doorway, no points, toxins carried or no floor.
TEST(Doors, TheDoorInFrontIsScannedFromTheSmallerCoordinateAndOfferedWhenWorkable) {
    const std::string closed9 = doorAt(9, 9, kDoorClosed), closed10 = doorAt(10, 9, kDoorClosed);
    const FrontDoorCase cases[] = {
        {"two closed doors ahead", kNorth, closed9 + closed10, 9, 9, true, "Open Door"},
        {"straight ahead before the right", kNorth, closed10 + doorAt(11, 9, kDoorOpen), 10, 9,
         true, "Open Door"},
        {"an open door to the front right", kNorth, doorAt(11, 9, kDoorOpen), 11, 9, true,
         "Close Door"},
        {"facing east", kEast, doorAt(11, 11, kDoorClosed) + doorAt(11, 9, kDoorOpen), 11, 9, true,
         "Close Door"},
        {"facing south", kSouth, doorAt(9, 11, kDoorOpen), 9, 11, true, "Close Door"},
        {"facing west", kWest, doorAt(9, 11, kDoorClosed) + doorAt(9, 10, kDoorClosed), 9, 10, true,
         "Open Door"},
        {"no door, facing north", kNorth, "", -1, 9, false, nullptr},
        {"no door, facing east", kEast, "", 11, -1, false, nullptr},
        {"a door behind", kNorth, doorAt(10, 11, kDoorClosed), -1, 9, false, nullptr},
        {"a destroyed door", kNorth, doorAt(10, 9, kDoorDestroyed), -1, 9, false, nullptr},
        {"a Skarrid in the open doorway", kEast,
         doorAt(11, 10, kDoorOpen) + alienAt("skarrid", 0, 11, 10), 11, 10, false, nullptr},
        {"a burning open doorway", kNorth, doorAt(10, 9, kDoorOpen) + fireAt(10, 9, 1), 10, 9,
         false, nullptr},
        {"no points left", kNorth, closed10 + points(0, 0), 10, 9, false, nullptr},
        {"the last command point", kNorth, closed10 + points(0, 1), 10, 9, true, "Open Door"},
        {"carrying the toxins", kNorth, closed10 + field("marine", 0, "cargo", kObjectToxins), 10,
         9, false, nullptr},
        {"a closed door without floor", kNorth, closed10 + setCell(10, 9, kLayerFloor, 0), 10, 9,
         false, nullptr},
        {"a bulkhead", kNorth, bulkheadAt(10, 9), 10, 9, true, "Close Door"},
        {"the data unit in the doorway", kNorth,
         doorAt(10, 9, kDoorOpen) + setCell(10, 9, kLayerObject, kObjectDataUnit), 10, 9, true,
         "Close Door"},
    };
    TempDir dir;
    for (const FrontDoorCase& c : cases) {
        // The facing is set through marineAt's options. SetButtons runs before the checks so the
        // dumped button matches the board.
        auto run = runScript(openBoard(dir) + marineAt(0, 10, 10, {.facing = c.facing}) + c.board +
                             "set MarinePhase 1\ncall SetButtons\n" +
                             "call Check_FS3_DoorX\ncall Check_FS3_DoorY\ndump\n");
        ASSERT_EQ(run.status, 0) << c.what << ": " << run.errors;
        // Each check must print exactly one result.
        EXPECT_EQ(results(run, "Check_FS3_DoorX"), std::vector<Json>{c.doorX}) << c.what;
        EXPECT_EQ(results(run, "Check_FS3_DoorY"), std::vector<Json>{c.doorY}) << c.what;
        const Json& button = run.lastDump()["panel"]["Doorbutton"];
        EXPECT_EQ(button["enabled"], c.offered) << c.what;
        // The caption is checked only where a case gives one, which is only for offered buttons.
        if (c.caption) {
            EXPECT_EQ(button["caption"], c.caption) << c.what;
        }
    }
}

// One door action: board lines, the driver lines for the action, the door value expected
// afterwards at (doorX, doorY), the marine's AP and command points, whether undo stays on, and the
// sounds played.
struct DoorActionCase {
    const char* what;
    std::string board;   // laid on the open room, marine 0 on (10, 10) facing north
    std::string action;  // driver lines
    int doorX, doorY, door;
    int ap, cp;
    bool undo;
    Json sounds;
};

// The marine starts with 4 AP and no command point, so a worked door leaves 3 AP. On points(0, 1)
// the command point pays and both end at 0. A worked door turns undo off, while a refused action
// spends nothing and leaves undo on.
TEST(Doors, WorkingADoorCostsOnePointAndCannotBeUndone) {
    const std::string snapshot = "call SaveUndo\n";
    // The doubled backslashes are C++ escapes, so the sound names start with a single backslash.
    const Json opening = Json::array({"\\sound\\opendoor.wav"});
    const Json closing = Json::array({"\\sound\\closedoor.wav"});
    const Json none = Json::array();
    const DoorActionCase cases[] = {
        {"open", doorAt(10, 9, kDoorClosed), snapshot + "click Doorbutton\n", 10, 9, kDoorOpen, 3,
         0, false, opening},
        {"close", doorAt(10, 9, kDoorOpen), snapshot + "click Doorbutton\n", 10, 9, kDoorClosed, 3,
         0, false, closing},
        {"open on the last command point", doorAt(9, 9, kDoorClosed),
         points(0, 1) + "call SetButtons\n" + snapshot + "click Doorbutton\n", 9, 9, kDoorOpen, 0,
         0, false, opening},
        {"never closed on the data unit",
         doorAt(10, 9, kDoorOpen) + setCell(10, 9, kLayerObject, kObjectDataUnit),
         snapshot + "click Doorbutton\n", 10, 9, kDoorOpen, 4, 0, true, none},
        {"forward into a closed door opens it", doorAt(10, 9, kDoorClosed), "arrow 0\n", 10, 9,
         kDoorOpen, 3, 0, false, opening},
        {"forward diagonal into a closed door opens it", doorAt(11, 9, kDoorClosed), "arrow 4\n",
         11, 9, kDoorOpen, 3, 0, false, opening},
        {"backward into a closed door is refused", doorAt(10, 11, kDoorClosed), "arrow 2\n", 10, 11,
         kDoorClosed, 4, 0, true, none},
        {"backward diagonal into a closed door is refused", doorAt(11, 11, kDoorClosed),
         "arrow 5\n", 11, 11, kDoorClosed, 4, 0, true, none},
        {"forward into a door the button does not offer",
         doorAt(10, 9, kDoorClosed) + field("marine", 0, "cargo", kObjectToxins), "arrow 0\n", 10,
         9, kDoorClosed, 4, 0, true, none},
    };
    TempDir dir;
    for (const DoorActionCase& c : cases) {
        const std::string at = concat("/", std::to_string(c.doorX), "/", std::to_string(c.doorY));
        // moveNfire starts at 1 so the checks below can see a worked door reset it to 0. "layer 5"
        // prints that layer's rows, which are read here as rows[y][x] for the door value.
        auto run = runScript(openBoard(dir) + marineAt(0, 10, 10) + c.board + marinePhase(0) +
                             "set moveNfire 1\n" + c.action + "layer 5\ndump\n");
        ASSERT_EQ(run.status, 0) << c.what << ": " << run.errors;
        EXPECT_EQ(printed(run, "rows").at(0)["rows"][c.doorY][c.doorX], c.door) << c.what;
        const Json& d = run.lastDump();
        // The marine never leaves (10, 10), even when a forward step only opens the door in its
        // way.
        EXPECT_EQ(d["marines"][0]["x"], 10) << c.what;
        EXPECT_EQ(d["marines"][0]["y"], 10) << c.what;
        EXPECT_EQ(d["marines"][0]["AP"], c.ap) << c.what;
        EXPECT_EQ(d["vars"]["marCP"], c.cp) << c.what;
        EXPECT_EQ(d["vars"]["undoFlag"], c.undo) << c.what;
        EXPECT_EQ(d["panel"]["btnUndo"]["enabled"], c.undo) << c.what;
        EXPECT_EQ(d["sounds"], c.sounds) << c.what;
        // moveNfire is checked only where a door was worked, which the sound shows.
        if (c.sounds != none) {
            EXPECT_EQ(d["vars"]["moveNfire"], 0) << c.what;
        }
    }
}

// Opening a door while on overwatch returns the weapon to ready with a message, and the button
// turns to closing the same door.
TEST(Doors, TheButtonFollowsTheDoorAndADoorActionBreaksOverwatch) {
    TempDir dir;
    runAndExpect(openBoard(dir) + marineAt(0, 10, 10) + doorAt(10, 9, kDoorClosed) +
                     field("marine", 0, "weaponState", kWeaponOverwatch) + marinePhase(0) +
                     "click Doorbutton\n",
                 {{"/panel/Doorbutton/caption", "Close Door"},
                  {"/panel/Doorbutton/enabled", true},
                  {"/marines/0/weaponState", kWeaponReady},
                  {"/messages", Json::array({"Overwatch broken"})}},
                 "open, then offered for closing");
}

// OpenDoor and CloseDoor work here on (5, 5), far from the marine, and leave its 4 AP untouched.
TEST(Doors, OpenDoorAndCloseDoorChangeTheStateWithTheirSoundAndSpendNothing) {
    TempDir dir;
    auto run = runScript(
        openBoard(dir) + marineAt(0, 10, 10) + doorAt(5, 5, kDoorClosed) + marinePhase(0) +
        "call OpenDoor 5 5\ncell 5 5\ndump\ncall CloseDoor 5 5\n" + "cell 5 5\ndump\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    // Cell prints carry a layers key and dumps carry a vars key, which tells the two outputs
    // apart.
    const auto cells = printed(run, "layers");
    const auto dumps = printed(run, "vars");
    ASSERT_EQ(cells.size(), 2u);
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(cells[0]["layers"][kLayerDoor], kDoorOpen);
    EXPECT_EQ(dumps[0]["sounds"], Json::array({"\\sound\\opendoor.wav"}));
    EXPECT_EQ(cells[1]["layers"][kLayerDoor], kDoorClosed);
    EXPECT_EQ(dumps[1]["sounds"], Json::array({"\\sound\\closedoor.wav"}));
    EXPECT_EQ(dumps[1]["marines"][0]["AP"], 4);
}

TEST(Doors, ClosingABulkheadCrushesSkarridAndBlipsAroundItAndSealsIt) {
    // Campaign 3 mission 1 counts a sealed bulkhead towards WinCount, while 0.0 does not, as the
    // WinCount expectation shows.
    const std::pair<int, int> missions[] = {{3, 1}, {0, 0}};
    TempDir dir;
    for (auto [campaign, mission] : missions) {
        const std::string what = std::to_string(campaign) + "." + std::to_string(mission);
        // Around the bulkhead at (10, 9): Skarrid 0 stands on it, Skarrid 1 at (9, 8) and both
        // blips touch it diagonally, and the remains lie beside it. Skarrid 2 at (12, 9) is two
        // cells away, and marine 1 stands beside it at (9, 9). Closing crushes the aliens within
        // one cell and clears the remains, but spares Skarrid 2 and the marine.
        auto run = runScript(
            openBoard(dir) + marineAt(0, 10, 10) + marineAt(1, 9, 9) + bulkheadAt(10, 9) +
            alienAt("skarrid", 0, 10, 9) + alienAt("skarrid", 1, 9, 8) +
            alienAt("skarrid", 2, 12, 9) + alienAt("blip", 0, 11, 8) + alienAt("blip", 1, 11, 10) +
            setCell(11, 9, kLayerOccupant, kOccupantRemains) + "set RemainingBulkheads 2\n" +
            "set Campaign " + std::to_string(campaign) + "\nset Mission " +
            std::to_string(mission) + "\n" + marinePhase(0) + "click Doorbutton\ncell 10 9\n" +
            "cell 11 9\ncell 9 8\ndump\nclick Doorbutton\ncell 10 9\ndump\n");
        ASSERT_EQ(run.status, 0) << what << ": " << run.errors;
        const auto cells = printed(run, "layers");
        const auto dumps = printed(run, "vars");
        ASSERT_EQ(cells.size(), 4u) << what;
        ASSERT_EQ(dumps.size(), 2u) << what;
        const Json& door = cells[0]["layers"];
        // The sealed cell keeps its floor and is left closed, with its marker and occupant
        // cleared.
        EXPECT_EQ(door[kLayerFloor], 1) << what;
        EXPECT_EQ(door[kLayerDoor], kDoorClosed) << what;
        EXPECT_EQ(door[kLayerMarker], 0) << what;
        EXPECT_EQ(door[kLayerOccupant], 0) << what;
        EXPECT_EQ(cells[1]["layers"][kLayerOccupant], 0) << what << ": remains";
        EXPECT_EQ(cells[2]["layers"][kLayerOccupant], 0) << what << ": Skarrid 1";
        const Json& d = dumps[0];
        // Crushed aliens add nothing to KillCount. The close costs one AP, from 4 to 3, and drops
        // RemainingBulkheads from 2 to 1.
        expectDump(d,
                   {{"/skarrids/0/state", kSkarridCrushed},
                    {"/skarrids/1/state", kSkarridCrushed},
                    {"/skarrids/2/state", kSkarridOnBoard},
                    {"/blips/0/state", kBlipUsedUp},
                    {"/blips/1/state", kBlipUsedUp},
                    {"/marines/1/onBoard", 1},
                    {"/vars/RemainingBulkheads", 1},
                    {"/vars/WinCount", campaign == 3 ? 1 : 0},
                    {"/vars/KillCount", 0},
                    {"/marines/0/AP", 3},
                    {"/sounds", Json::array({"\\sound\\bulkhd.wav"})},
                    {"/panel/Doorbutton/caption", "Open Door"}},
                   what);
        // Sealed, it is an ordinary door: it opens again and counts no more.
        EXPECT_EQ(cells[3]["layers"][kLayerDoor], kDoorOpen) << what;
        // Reopening the sealed door leaves the count at 1.
        EXPECT_EQ(dumps[1]["vars"]["RemainingBulkheads"], 1) << what;
    }
}

// The bulkhead sits at (50, 0) in a 51 by 51 room, so the ring around it runs past the top row and
// the right column. The Skarrid at (49, 1), diagonal to it, is still crushed.
TEST(Doors, ABulkheadAtTheCornerOfTheGridCrushesOnlyWhatIsOnIt) {
    TempDir dir;
    runAndExpect(openBoard(dir, openRoom(51, 51)) + marineAt(0, 10, 10) + bulkheadAt(50, 0) +
                     alienAt("skarrid", 0, 49, 1) + marinePhase(0) + "call CloseDoor 50 0\n",
                 {{"/skarrids/0/state", kSkarridCrushed}}, "corner");
}

}  // namespace
}  // namespace vaskorr

// SPDX-License-Identifier: GPL-3.0-or-later
// Turning and stepping: the turn rule, every cost of the step table, points, about face, exits,
// the overwatch break and the undo snapshot that every arrow takes, and the edge of the grid.
#include <gtest/gtest.h>

#include "scenario.h"

namespace vaskorr {
namespace {

using namespace test;

struct ArrowCase {
    int facing, arrow;
    int facingAfter, x, y, ap;  // the marine starts on (10, 10) with 4 AP
};

// An orthogonal arrow to the side turns for 1 AP; ahead steps for 1, behind for 2. A diagonal
// costs 2 whenever it has a component against the facing.
constexpr ArrowCase kArrowCases[] = {
    {kNorth, 0, kNorth, 10, 9, 3},
    {kNorth, 1, kEast, 10, 10, 3},
    {kNorth, 2, kNorth, 10, 11, 2},
    {kNorth, 3, kWest, 10, 10, 3},
    {kEast, 0, kNorth, 10, 10, 3},
    {kEast, 1, kEast, 11, 10, 3},
    {kEast, 2, kSouth, 10, 10, 3},
    {kEast, 3, kEast, 9, 10, 2},
    {kSouth, 0, kSouth, 10, 9, 2},
    {kSouth, 1, kEast, 10, 10, 3},
    {kSouth, 2, kSouth, 10, 11, 3},
    {kSouth, 3, kWest, 10, 10, 3},
    {kWest, 0, kNorth, 10, 10, 3},
    {kWest, 1, kWest, 11, 10, 2},
    {kWest, 2, kSouth, 10, 10, 3},
    {kWest, 3, kWest, 9, 10, 3},
    // north-east, south-east, south-west, north-west
    {kNorth, 4, kNorth, 11, 9, 3},
    {kNorth, 5, kNorth, 11, 11, 2},
    {kNorth, 6, kNorth, 9, 11, 2},
    {kNorth, 7, kNorth, 9, 9, 3},
    {kEast, 4, kEast, 11, 9, 3},
    {kEast, 5, kEast, 11, 11, 3},
    {kEast, 6, kEast, 9, 11, 2},
    {kEast, 7, kEast, 9, 9, 2},
    {kSouth, 4, kSouth, 11, 9, 2},
    {kSouth, 5, kSouth, 11, 11, 3},
    {kSouth, 6, kSouth, 9, 11, 3},
    {kSouth, 7, kSouth, 9, 9, 2},
    {kWest, 4, kWest, 11, 9, 2},
    {kWest, 5, kWest, 11, 11, 2},
    {kWest, 6, kWest, 9, 11, 3},
    {kWest, 7, kWest, 9, 9, 3},
};

// The table traced: facing east, arrow 3 points behind, so the marine backs to (9, 10) for 2 AP.
// Facing north, arrow 1 turns east for 1 AP without moving.
TEST(Movement, ArrowsTurnOrStepAtTheCostOfTheStepTable) {
    TempDir dir;
    for (const ArrowCase& c : kArrowCases) {
        const std::string what =
            "facing " + std::to_string(c.facing) + ", arrow " + std::to_string(c.arrow);
        // A case whose position changed is a step, and its APcost is what it took from 4 (1 or 2).
        // Otherwise it is a turn, whose APcost is 1.
        const bool stepped = c.x != 10 || c.y != 10;
        // Every arrow, turn or step, plays one step sound, takes the undo snapshot and shows the
        // remaining AP on the panel label.
        runAndExpect(openBoard(dir) + marineAt(0, 10, 10, {.facing = c.facing}) + marinePhase(0) +
                         "arrow " + std::to_string(c.arrow) + "\n",
                     {{"/marines/0/facing", c.facingAfter},
                      {"/marines/0/x", c.x},
                      {"/marines/0/y", c.y},
                      {"/marines/0/AP", c.ap},
                      {"/vars/APcost", stepped ? 4 - c.ap : 1},
                      {"/vars/undoFlag", true},
                      {"/sounds", Json::array({"\\sound\\marstep.wav"})},
                      {"/panel/lblAP", "AP: " + std::to_string(c.ap)}},
                     what);
    }
}

// Marine 3 is selected through mIdx so the moved index mark can be told from 0. Arrow 4 facing
// north steps north-east to (11, 9).
TEST(Movement, AStepMovesTheMarksOfTheCellAndClearsTheOldOne) {
    TempDir dir;
    auto run = runScript(openBoard(dir) + marineAt(3, 10, 10, {.facing = kNorth}) + "set mIdx 3\n" +
                         marinePhase(0) + "arrow 4\ncell 10 10\ncell 11 9\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    // The two "cell" lines print the old cell, whose occupant is cleared, then the new one, which
    // holds the marine and its index 3.
    const auto cells = printed(run, "layers");
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0]["layers"][kLayerOccupant], 0);
    EXPECT_EQ(cells[1]["layers"][kLayerOccupant], kOccupantMarine);
    EXPECT_EQ(cells[1]["layers"][kLayerIndex], 3);
}

// Starting AP and command points, the arrow index, then the expected position, facing and both
// point totals.
struct PointsCase {
    const char* what;
    int ap, cp, arrow;
    int x, y, facing, apAfter, cpAfter;
};

// Command points cover what AP cannot. Backward costs 2, so 1 AP plus 1 command point pays and the
// marine backs to (10, 11). With 0 AP and 1 command point the step is refused and the point kept.
TEST(Movement, PointsPayForTheTurnOrStepOrItIsRefused) {
    const PointsCase cases[] = {
        {"forward on the last command point", 0, 1, 0, 10, 9, kNorth, 0, 0},
        {"backward needs two points", 0, 1, 2, 10, 10, kNorth, 0, 1},
        {"a turn on the last command point", 0, 1, 1, 10, 10, kEast, 0, 0},
        {"backward on 1 AP and 1 command point", 1, 1, 2, 10, 11, kNorth, 0, 0},
        {"no points at all", 0, 0, 0, 10, 10, kNorth, 0, 0},
    };
    TempDir dir;
    for (const PointsCase& c : cases) {
        // The key reaches the arrow handler whatever the panel shows; the handler checks.
        const char key = "86249317"[c.arrow];
        runAndExpect(openBoard(dir) + marineAt(0, 10, 10) + marinePhase(0) + points(c.ap, c.cp) +
                         "key " + key + "\n",
                     {{"/marines/0/x", c.x},
                      {"/marines/0/y", c.y},
                      {"/marines/0/facing", c.facing},
                      {"/marines/0/AP", c.apAfter},
                      {"/vars/marCP", c.cpAfter},
                      {"/vars/undoFlag", true}},  // the snapshot stands even when refused
                     c.what);
    }
}

// While a target is being chosen, keys neither turn nor step and take no snapshot.
TEST(Movement, OrdersWaitWhileATargetIsChosenAndNeedAMarineOnTheBoard) {
    TempDir dir;
    const std::string board = openBoard(dir) + marineAt(0, 10, 10) + marinePhase(0);
    runAndExpect(board + "set Targeting 1\nkey 8\nkey 4\n",
                 {{"/marines/0/y", 10}, {"/marines/0/facing", kNorth}, {"/vars/undoFlag", false}},
                 "targeting");
    // The marine is taken off the board and its cell cleared. Then neither the keys nor about face
    // change it or take a snapshot.
    runAndExpect(board + field("marine", 0, "onBoard", 0) + setCell(10, 10, kLayerOccupant, 0) +
                     "key 8\nkey 6\ncall AboutFaceBtn_Click\n",
                 {{"/marines/0/y", 10}, {"/marines/0/facing", kNorth}, {"/vars/undoFlag", false}},
                 "off the board");
}

// A wall on (10, 9) blocks the step, so AP stays 4, yet overwatch drops back to ready, its bonus
// clears and the message shows.
TEST(Movement, EveryArrowBreaksOverwatchEvenWhenTheStepIsRefused) {
    TempDir dir;
    runAndExpect(openBoard(dir) + marineAt(0, 10, 10) + wallAt(10, 9) +
                     field("marine", 0, "weaponState", kWeaponOverwatch) + "set SusFireBonus 1\n" +
                     marinePhase(0) + "arrow 0\n",
                 {{"/marines/0/y", 10},
                  {"/marines/0/AP", 4},
                  {"/marines/0/weaponState", kWeaponReady},
                  {"/vars/SusFireBonus", 0},
                  {"/vars/undoFlag", true},
                  {"/messages", Json::array({"Overwatch broken"})}},
                 "into a wall");
}

// About face from east gives west. Outside placement it is two paid turns, 2 AP and two step
// sounds out of 4 AP, and the button stays enabled.
TEST(Movement, AboutFaceCostsTwoTurnsOutsidePlacementAndNothingDuringIt) {
    TempDir dir;
    const std::string board = openBoard(dir) + marineAt(0, 10, 10, {.facing = kEast});
    runAndExpect(board + marinePhase(0) + "click AboutFaceBtn\n",
                 {{"/marines/0/facing", kWest},
                  {"/marines/0/AP", 2},
                  {"/vars/undoFlag", true},
                  {"/panel/AboutFaceBtn/enabled", true},
                  {"/sounds", Json::array({"\\sound\\marstep.wav", "\\sound\\marstep.wav"})}},
                 "marine phase");
    // With 1 AP and no command points the button does nothing, since it needs 2 points.
    runAndExpect(board + points(1, 0) + marinePhase(0) + "click AboutFaceBtn\n",
                 {{"/marines/0/facing", kEast}, {"/marines/0/AP", 1}}, "offered only for 2 points");
    // During placement the same button turns for free and silently, so AP stays 4 and no sound
    // plays.
    runAndExpect(board + "set PlacingMarines true\ncall SetButtons\nclick AboutFaceBtn\n",
                 {{"/marines/0/facing", kWest}, {"/marines/0/AP", 4}, {"/sounds", Json::array()}},
                 "placement");
}

// Placement turns cost nothing and never move the marine.
TEST(Movement, DuringPlacementTheOrthogonalArrowsTurnForFreeAndTheDiagonalsDoNothing) {
    TempDir dir;
    const std::string board =
        openBoard(dir) + marineAt(0, 10, 10) + "set PlacingMarines true\ncall SetButtons\n";
    runAndExpect(board + "arrow 2\n",
                 {{"/marines/0/facing", kSouth}, {"/marines/0/y", 10}, {"/marines/0/AP", 4}},
                 "south");
    // Arrow 5 is a diagonal and changes nothing. Arrow 0 then faces north, and the marine is still
    // on (10, 10).
    runAndExpect(board + "arrow 5\narrow 0\n",
                 {{"/marines/0/facing", kNorth}, {"/marines/0/x", 10}, {"/marines/0/y", 10}},
                 "a diagonal, then north");
}

// The mission and whether leaving by the exit raises WinCount.
struct ExitCase {
    int campaign, mission, winCount;
};

TEST(Movement, AMarineOnAnExitLeavesTheBoardAndTheMissionsThatCountItCountIt) {
    // Missions 1.5, 2.2, 2.3 and 2.6 count a marine out, while 3.1 and 0.0 do not.
    const ExitCase cases[] = {{1, 5, 1}, {2, 2, 1}, {2, 3, 1}, {2, 6, 1}, {3, 1, 0}, {0, 0, 0}};
    TempDir dir;
    for (const ExitCase& c : cases) {
        const std::string what = std::to_string(c.campaign) + "." + std::to_string(c.mission);
        // The exit on (10, 9) has no floor and the exit marker. Marine 1 stays on the board, so
        // the mission goes on, selection moves to marine 1 and the undo snapshot is cleared.
        Json d = runAndExpect(openBoard(dir) + marineAt(0, 10, 10) + marineAt(1, 5, 5) +
                                  setCell(10, 9, kLayerFloor, 0) +
                                  setCell(10, 9, kLayerMarker, kMarkerExit) + "set Campaign " +
                                  std::to_string(c.campaign) + "\nset Mission " +
                                  std::to_string(c.mission) + "\n" + marinePhase(0) + "arrow 0\n",
                              {{"/marines/0/onBoard", 0},
                               {"/marines/0/weaponState", kWeaponExited},
                               {"/vars/mIdx", 1},
                               {"/vars/WinCount", c.winCount},
                               {"/vars/undoFlag", false},
                               {"/marines/0/AP", 0}},  // it left having acted
                              what);
        // A counted exit plays a second sound, the click, and the test takes that as the mission
        // status being shown.
        const bool status = d["sounds"].size() == 2 && d["sounds"][1] == "\\sound\\click.wav";
        EXPECT_EQ(status, c.winCount == 1) << what << ": the mission status shows";
    }
}

TEST(Movement, AnOccupiedExitIsRefusedAndTheLastMarineOutEndsTheMission) {
    TempDir dir;
    const std::string board = openBoard(dir) + marineAt(0, 10, 10) +
                              setCell(10, 9, kLayerFloor, 0) +
                              setCell(10, 9, kLayerMarker, kMarkerExit);
    // A Skarrid on the exit cell refuses the step and the marine keeps its 4 AP.
    runAndExpect(board + alienAt("skarrid", 0, 10, 9) + marinePhase(0) + "arrow 0\n",
                 {{"/marines/0/onBoard", 1}, {"/marines/0/y", 10}, {"/marines/0/AP", 4}},
                 "a Skarrid on the exit");
    // With no marine left on the board the mission ends and the report holds result 0.
    runAndExpect(board + marinePhase(0) + "arrow 0\n",
                 {{"/marines/0/onBoard", 0}, {"/ended", true}, {"/report/result", 0}},
                 "the last one out");
}

// The data unit's position mokX/mokY starts on the carrier's cell. Arrow 7 steps north-west to (9,
// 9), taking the object along, and the undo puts both back with the 4 AP.
TEST(Movement, TheCarriedObjectFollowsItsCarrierAndComesBackWithTheUndo) {
    TempDir dir;
    auto run = runScript(
        openBoard(dir) + marineAt(0, 10, 10) + field("marine", 0, "cargo", kObjectDataUnit) +
        "set mokX 10\nset mokY 10\n" + marinePhase(0) + "arrow 7\ndump\nclick btnUndo\ndump\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    // Only the two dumps carry "vars", taken before and after the undo.
    const auto dumps = printed(run, "vars");
    ASSERT_EQ(dumps.size(), 2u);
    const auto& moved = dumps[0]["vars"];
    EXPECT_EQ(moved["mokX"], 9);
    EXPECT_EQ(moved["mokY"], 9);
    const auto& undone = dumps[1];
    EXPECT_EQ(undone["vars"]["mokX"], 10);
    EXPECT_EQ(undone["vars"]["mokY"], 10);
    EXPECT_EQ(undone["marines"][0]["AP"], 4);
}

// At the edge of the grid the cell in front lies outside it: it reads as empty, and nothing steps
// off the board, even from a cell without floor.
TEST(Movement, AtTheEdgeOfTheGridNothingIsReadOrSteppedBeyondIt) {
    // On a 51 x 51 room the last column is 50. Cell (50, 25) on the wall ring is made floor so a
    // marine can stand there facing east.
    TempDir dir;
    auto run = runScript(
        openBoard(dir, openRoom(51, 51)) + setCell(50, 25, kLayerFloor, 1) +
        setCell(50, 25, kLayerObject, 0) + marineAt(0, 50, 25, {.facing = kEast}) + marinePhase(0) +
        "call Check_FSX 50 1\ncall Move_Blocked 50 25 51 25\ncall Check_FS3_DoorX\n"
        "call Check_FS3_DoorY\narrow 1\narrow 4\n" +
        setCell(50, 25, kLayerFloor, 0) + "call Move_Blocked 50 25 51 25\nkey 6\nkey 9\ndump\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    // Check_FSX 50 1 yields 51, a column past the grid.
    EXPECT_EQ(results(run, "Check_FSX"), std::vector<Json>{51});
    // Move_Blocked off the grid answers 1 while (50, 25) has floor and 0 once its floor is
    // removed. Yet keys 6 and 9 still leave the marine where it is.
    EXPECT_EQ(results(run, "Move_Blocked"), (std::vector<Json>{1, 0}));
    // Both door checks answer -1 for the cell outside the grid.
    EXPECT_EQ(results(run, "Check_FS3_DoorX"), std::vector<Json>{-1});
    EXPECT_EQ(results(run, "Check_FS3_DoorY"), std::vector<Json>{-1});
    const Json& d = run.lastDump();
    // Neither arrow 1, arrow 4 nor either key moved the marine off (50, 25).
    EXPECT_EQ(d["marines"][0]["x"], 50);
    EXPECT_EQ(d["marines"][0]["y"], 25);
    // With nothing ahead inside the grid, the door and assault buttons stay disabled.
    EXPECT_FALSE(d["panel"]["Doorbutton"]["enabled"]);
    EXPECT_FALSE(d["panel"]["Assault"]["enabled"]);
}

}  // namespace
}  // namespace vaskorr

// SPDX-License-Identifier: GPL-3.0-or-later
// KESH 1, 2 and 4 played on their real maps: rooms burnt whole by a real flame chain, kills made by
// real shots and blows, fuel running short, and the flamers falling.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "mission_stage.h"

namespace vaskorr {
namespace {

using namespace test;

// A 3 x 3 room from its north-west corner, in an order a chain can follow (each cell beside the
// one before).
Cells roomChain(int x, int y) {
    return {{x + 2, y}, {x + 2, y + 1}, {x + 2, y + 2}, {x + 1, y + 2}, {x + 1, y + 1},
            {x + 1, y}, {x, y},         {x, y + 1},     {x, y + 2}};
}

// The selected flamer lays a chain over the first `count` cells and confirms it.
std::string flame(const Cells& chain, std::size_t count = 9) {
    std::string lines = "click kinter\n";
    for (std::size_t k = 0; k < count; ++k)
        lines += "mapclick " + std::to_string(chain[k].first) + " " +
                 std::to_string(chain[k].second) + "\n";
    return lines + "click kinter\n";
}

// Skarrid 0 on (x, y) facing `facing`, and the selected marine's blow at it lost: the marine's die
// a 1 against three 6s.
std::string losingBlowAt(int x, int y, int facing) {
    return skarridAt(0, x, y, facing) + "call SetButtons\n" + dice({1, 6, 6, 6}) +
           "click Assault\n";
}

// --- KESH 1: "FLAME SOUTH ROOM" (x 6..8, y 21..23) ----------------------------------------------

constexpr int kKesh1Flamer = 3;

// The flamer at the room's east opening, facing into it, with command points to spare.
MissionStage kesh1AtTheRoom() {
    MissionStage stage = keshStage(1);
    stage.moveMarine(kKesh1Flamer, {9, 22}, kWest);
    stage.then("set marCP 6\n");
    return stage;
}

TEST(Kesh1, TheNinthBurningCellCompletesTheMissionWhenThePhaseEnds) {
    const MissionStage stage = kesh1AtTheRoom();
    const Cells chain = roomChain(6, 21);
    struct Case {
        std::size_t cells;
        bool completed;
    };
    for (const Case c : {Case{8, false}, Case{9, true}}) {
        SCOPED_TRACE(c.cells);
        const Json burnt = stage.after(flame(chain, c.cells));
        EXPECT_EQ(burnt["marines"][kKesh1Flamer]["ammo"], 12 - static_cast<int>(c.cells));
        const Json d = stage.after(flame(chain, c.cells) + kEndTurn);
        if (c.completed) {
            expectReport(d, 2, "nine cells");
            EXPECT_EQ(d["vars"]["TurnCount"], 0);  // decided before the Skarrid phase
        } else {
            expectGoingOn(d, "eight cells");
            EXPECT_EQ(d["vars"]["TurnCount"], 1);
        }
    }
}

TEST(Kesh1, FuelShortOfTheNineCellsFailsTheMissionAfterTheSkarridPhase) {
    struct Case {
        int ammo, reloads;
        bool fails;
    };
    const Case cases[] = {{0, 0, true}, {8, 0, true}, {9, 0, false}, {0, 1, false}};
    MissionStage stage = keshStage(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.ammo) + " + " + std::to_string(c.reloads) + " reloads");
        const Json d = stage.after(field("marine", kKesh1Flamer, "ammo", c.ammo) +
                                   field("marine", kKesh1Flamer, "reloads", c.reloads) + kEndTurn);
        EXPECT_EQ(d["vars"]["TurnCount"], 1);
        if (c.fails)
            expectReport(d, 0, "short of fuel");
        else
            expectGoingOn(d, "fuel enough");
    }
}

TEST(Kesh1, TheFlamerFallingEndsTheMissionAtOnceWithTheRoomChecked) {
    const MissionStage stage = kesh1AtTheRoom();
    // He turns round to a Skarrid behind him in the passage and loses the fight.
    const std::string falls = "click AboutFaceBtn\n" + losingBlowAt(10, 22, kWest);
    const Json unburnt = stage.after(falls);
    expectReport(unburnt, 0, "the room not burnt");
    EXPECT_EQ(unburnt["marines"][kKesh1Flamer]["onBoard"], 0);
    EXPECT_EQ(unburnt["vars"]["TurnCount"], 0);
    // The room already ablaze when he falls: the last look at it still counts.
    expectReport(stage.after(flame(roomChain(6, 21)) + falls), 2, "the room burning");
}

// --- KESH 2: "KILL 30 SKARRIDS" -----------------------------------------------------------------

TEST(Kesh2, TheDropScattersFiveMarinesAroundFiveOfTheStartSquares) {
    const MissionStage stage = keshStage(2, false);
    const Json& d = stage.state();
    EXPECT_EQ(d["vars"]["MarinePhase"], 1);
    EXPECT_FALSE(d["vars"]["PlacingMarines"]);
    // The map has seven start squares: one is struck off, five are used up by the landings.
    ScriptRun markers = stage.play("layer " + std::to_string(kLayerMarker) + "\n");
    int left = 0;
    for (const Json& row : markers.output.at(markers.output.size() - 2)["rows"])
        for (const Json& v : row) left += v == kMarkerStartSquad1;
    EXPECT_EQ(left, 1);
    std::set<std::pair<int, int>> cells;
    for (int k = 0; k < 5; ++k) {
        const Json& m = stage.marine(k);
        EXPECT_EQ(m["onBoard"], 1) << k;
        cells.insert(std::make_pair(m["x"].get<int>(), m["y"].get<int>()));
    }
    EXPECT_EQ(cells.size(), 5u);
}

// Marine 0 in the open hall facing north, a Skarrid in front of it facing it.
MissionStage kesh2Face(int kills) {
    MissionStage stage = keshStage(2, false);
    stage.moveMarine(0, {28, 22}, kNorth);
    stage.then(skarridAt(0, 28, 21, kSouth) + setVar("KillCount", kills) + "call SetButtons\n");
    return stage;
}

TEST(Kesh2, TheThirtiethKillCompletesTheMissionAtTheEndOfEitherPhase) {
    struct Case {
        const char* what;
        int killsBefore;
        std::string play;
        int turnCount;  // where it is decided
        bool completed;
    };
    const std::string shot = dice({6, 2, 3}) + "click kinter\n" + kEndTurn;
    // The sergeant wins the blow the Skarrid strikes at him in its own phase.
    const std::string parried = dice({6, 1, 1, 1}) + kEndTurn;
    const Case cases[] = {
        {"shot in the marine phase", 29, shot, 0, true},
        {"the twenty-ninth kill", 28, shot, 1, false},
        {"killed in the Skarrid phase", 29, parried, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Json d = kesh2Face(c.killsBefore).after(c.play);
        EXPECT_EQ(d["vars"]["KillCount"], c.killsBefore + 1);
        EXPECT_EQ(d["skarrids"][0]["state"], kSkarridFree);
        EXPECT_EQ(d["vars"]["TurnCount"], c.turnCount);
        if (c.completed) {
            expectReport(d, 2, c.what);
            EXPECT_EQ(d["report"]["kills"], std::to_string(c.killsBefore + 1));
        } else {
            expectGoingOn(d, c.what);
            EXPECT_EQ(d["messages"].at(9), "Killed: 29");
        }
    }
}

// --- KESH 4: "FLAME WESTERN ROOMS" A (x 9..11, y 7..9) and B (x 9..11, y 18..20) ----------------

constexpr int kFlamerA = 3, kFlamerB = 8;

// The flamer in the open east door of a room (its middle row `y`), facing into it.
void toRoomDoor(MissionStage& stage, int flamer, int y) {
    stage.then(setCell(12, y, kLayerDoor, kDoorOpen));
    stage.moveMarine(flamer, {12, y}, kWest);
}

TEST(Kesh4, RoomABurntInTurnThreeAndRoomBInTurnFiveCompleteTheMissionInTurnFive) {
    MissionStage stage = keshStage(4);
    stage.then(setVar("TurnCount", 2));  // turn 3
    toRoomDoor(stage, kFlamerA, 8);
    stage.then(flame(roomChain(9, 7)) + kEndTurn);
    expectGoingOn(stage.state(), "room A alone");
    EXPECT_EQ(stage.state()["vars"]["mw1"], 9);
    EXPECT_EQ(stage.state()["vars"]["mw2"], 0);
    stage.then(kEndTurn);  // turn 4 passes; room A stays done although its fires are out
    expectGoingOn(stage.state(), "turn 4");
    EXPECT_EQ(stage.state()["vars"]["mw1"], 9);
    toRoomDoor(stage, kFlamerB, 19);
    const Json d = stage.after(flame(roomChain(9, 18)) + kEndTurn);
    expectReport(d, 2, "room B in turn 5");
    EXPECT_EQ(d["vars"]["TurnCount"], 4);
}

TEST(Kesh4, ARoomBurntInPartCountsForNothing) {
    MissionStage stage = keshStage(4);
    toRoomDoor(stage, kFlamerA, 8);
    const Json d = stage.after(flame(roomChain(9, 7), 8) + kEndTurn);
    expectGoingOn(d, "eight cells of room A");
    EXPECT_EQ(d["vars"]["mw1"], 0);
}

TEST(Kesh4, FuelShortOfTheCellsStillToBurnFailsTheMissionAfterTheSkarridPhase) {
    struct Case {
        int mw1, mw2;  // a room done before the turn counts 9
        int fuelA, fuelB;
        bool fails;
    };
    const Case cases[] = {{0, 0, 12, 5, true}, {0, 0, 12, 6, false}, {9, 0, 8, 0, true},
                          {9, 0, 0, 9, false}, {0, 9, 4, 4, true},   {0, 9, 4, 5, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("rooms " + std::to_string(c.mw1) + "/" + std::to_string(c.mw2) + ", fuel " +
                     std::to_string(c.fuelA) + " + " + std::to_string(c.fuelB));
        const Json d = keshStage(4).after(setVar("mw1", c.mw1) + setVar("mw2", c.mw2) +
                                          field("marine", kFlamerA, "ammo", c.fuelA) +
                                          field("marine", kFlamerA, "reloads", 0) +
                                          field("marine", kFlamerB, "ammo", c.fuelB) +
                                          field("marine", kFlamerB, "reloads", 0) + kEndTurn);
        EXPECT_EQ(d["vars"]["TurnCount"], 1);
        if (c.fails)
            expectReport(d, 0, "short");
        else
            expectGoingOn(d, "enough");
    }
}

TEST(Kesh4, TheSecondFlamerFallingEndsTheMissionAtOnce) {
    for (const bool otherStands : {true, false}) {
        SCOPED_TRACE(otherStands ? "the other flamer stands" : "the other flamer fell before");
        MissionStage stage = keshStage(4);
        if (!otherStands) stage.removeMarine(kFlamerB);
        toRoomDoor(stage, kFlamerA, 8);
        const Json d = stage.after(losingBlowAt(11, 8, kEast));
        EXPECT_EQ(d["marines"][kFlamerA]["onBoard"], 0);
        if (otherStands)
            expectGoingOn(d, "one flamer left");
        else
            expectReport(d, 0, "no flamer left");
    }
}

}  // namespace
}  // namespace vaskorr

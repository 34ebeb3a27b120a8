// SPDX-License-Identifier: GPL-3.0-or-later
// KESH 3, 5 and 6 played on their real maps: the data unit carried out, lost, dropped and taken up
// again, its wandering on the floor; marines escaping through the exits; the toxins held for
// sixteen turns or torn apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "mission_stage.h"

namespace vaskorr {
namespace {

using namespace test;

std::string arrow(int index) {
    return "arrow " + std::to_string(index) + "\n";
}

constexpr int kArrowSouthEast = 5;

// The cells whose object layer holds `object`, from the object layer printed last by `run`.
std::vector<std::pair<int, int>> cellsHolding(const ScriptRun& run, int object) {
    std::vector<std::pair<int, int>> cells;
    const Json* rows = nullptr;
    for (const Json& line : run.output)
        if (line.contains("layer") && line["layer"] == kLayerObject) rows = &line["rows"];
    if (!rows) return cells;
    for (std::size_t y = 0; y < rows->size(); ++y)
        for (std::size_t x = 0; x < (*rows)[y].size(); ++x)
            if ((*rows)[y][x] == object)
                cells.emplace_back(static_cast<int>(x), static_cast<int>(y));
    return cells;
}

const std::string kObjectLayer = "layer " + std::to_string(kLayerObject) + "\n";

// --- KESH 3: "ESCAPE WITH M.O.K." ---------------------------------------------------------------

constexpr int kCarrier = 4;
constexpr int kKesh3Flamer = 3;

// The carrier's blow at a Skarrid before him lost; the unit he held comes to rest on the floor
// unless the die after his fall shows 1.
std::string carrierFalls(int x, int y, int facing, int unitDie) {
    return skarridAt(0, x, y, facing) + "call SetButtons\n" + dice({1, 6, 6, 6, unitDie}) +
           "click Assault\n";
}

TEST(Kesh3, TheCarrierLeavingByAnExitCompletesTheMissionWhenThePhaseEnds) {
    for (const int k : {kCarrier, 0}) {
        SCOPED_TRACE(k == kCarrier ? "the carrier" : "a marine without the unit");
        MissionStage stage = keshStage(3);
        stage.moveMarine(k, {42, 14}, kEast);
        const Json out = stage.after(arrow(kEast));
        expectGoingOn(out, "stepped out");
        EXPECT_EQ(out["marines"][k]["onBoard"], 0);
        const Json d = stage.after(arrow(kEast) + kEndTurn);
        if (k == kCarrier) {
            expectReport(d, 2, "the unit is out");
            EXPECT_EQ(d["vars"]["TurnCount"], 0);
        } else {
            expectGoingOn(d, "the unit is still inside");
        }
    }
}

TEST(Kesh3, TheUnitDestroyedFailsTheMissionAtTheEndOfThePhaseItWasLostIn) {
    // The carrier falls to a Skarrid in front of him and the unit breaks with him.
    {
        SCOPED_TRACE("lost in the marine phase");
        MissionStage stage = keshStage(3);
        stage.moveMarine(kCarrier, {8, 17}, kNorth);
        stage.then(carrierFalls(8, 16, kSouth, 1));
        expectGoingOn(stage.state(), "not until the phase ends");
        EXPECT_EQ(stage.state()["vars"]["mokState"], 2);
        const Json d = stage.after(kEndTurn);
        expectReport(d, 0, "the unit destroyed");
        EXPECT_EQ(d["vars"]["TurnCount"], 0);
    }
    {
        SCOPED_TRACE("lost in the Skarrid phase");
        MissionStage stage = keshStage(3);
        // The Skarrid strikes in its own phase: the carrier's die a 1, its three 6s, the unit's 1.
        const Json d = stage.after(skarridAt(0, 8, 16, kSouth) + dice({1, 6, 6, 6, 1}) + kEndTurn);
        expectReport(d, 0, "the unit destroyed");
        EXPECT_EQ(d["vars"]["TurnCount"], 1);
        EXPECT_EQ(d["marines"][kCarrier]["onBoard"], 0);
    }
    {
        SCOPED_TRACE("dropped whole, then caught in a flame chain");
        MissionStage stage = keshStage(3);
        stage.moveMarine(kCarrier, {8, 17}, kNorth);
        stage.then(carrierFalls(8, 16, kSouth, 2));
        EXPECT_EQ(stage.state()["vars"]["mokState"], 0);
        stage.moveMarine(kKesh3Flamer, {8, 18}, kNorth);
        const Json d = stage.after("click kinter\nmapclick 8 17\nclick kinter\n" + kEndTurn);
        expectReport(d, 0, "the unit burnt");
        EXPECT_EQ(d["vars"]["TurnCount"], 0);
    }
}

// The unit lying on the floor at (x, y), nobody holding it.
std::string unitOnFloor(int x, int y) {
    return field("marine", kCarrier, "cargo", 0) + setCell(x, y, kLayerObject, kObjectDataUnit) +
           setVar("mokX", x) + setVar("mokY", y);
}

// The wandering, in the laboratory passage of row 16: walls north and south, closed doors at
// x 12 and x 18. The die names the neighbours from north clockwise (1 north, 3 east, 7 west).
TEST(Kesh3, AUnitOnTheFloorWandersUpToThreeStepsRoundWallsAndFireOpeningDoors) {
    constexpr int N = 1, E = 3, W = 7;
    struct Case {
        const char* what;
        int fromX;
        std::string scene;
        std::string dieFaces;
        int toX;
        std::vector<int> doorsOpen;
    };
    const Case cases[] = {
        {"a wall draws again; three steps", 14, "", dice({N, E, E, E}, 8), 17, {}},
        {"opening a door is a step", 16, "", dice({E, E, W}, 8), 16, {18}},
        {"fire draws again; a door opened, then gone through",
         14,
         fireAt(15, 16, 2),
         dice({E, W, W, W}, 8),
         12,
         {12}},
        {"walled in by fire: it stays", 14, fireAt(15, 16, 2) + fireAt(13, 16, 2), "", 14, {}},
    };
    const MissionStage stage = keshStage(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ScriptRun run = stage.play(unitOnFloor(c.fromX, 16) + c.scene + c.dieFaces +
                                         kEndTurn + kObjectLayer + "cell 12 16\ncell 18 16\n");
        const Json& d = run.lastDump();
        expectGoingOn(d, c.what);
        EXPECT_EQ(d["vars"]["mokX"], c.toX);
        EXPECT_EQ(d["vars"]["mokY"], 16);
        EXPECT_EQ(cellsHolding(run, kObjectDataUnit),
                  (std::vector<std::pair<int, int>>{{c.toX, 16}}));
        const auto doors = printed(run, "layers");
        for (std::size_t k = 0; k < doors.size(); ++k) {
            const int x = doors[k]["cell"][0];
            const bool open =
                std::find(c.doorsOpen.begin(), c.doorsOpen.end(), x) != c.doorsOpen.end();
            EXPECT_EQ(doors[k]["layers"][kLayerDoor], open ? kDoorOpen : kDoorClosed) << x;
        }
    }
}

TEST(Kesh3, AWanderingUnitNeverGoesMoreThanThreeCellsNorIntoWallOrFire) {
    // In the laboratory beside a door, with fires on two of its neighbours.
    const int fromX = 20, fromY = 16;
    const std::string scene = unitOnFloor(fromX, fromY) + fireAt(21, 16, 2) + fireAt(20, 15, 2);
    const MissionStage stage = keshStage(3);
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        const ScriptRun run =
            stage.play(scene + "layer " + std::to_string(kLayerFloor) + "\n" + "layer " +
                           std::to_string(kLayerFire) + "\n" + kEndTurn + kObjectLayer,
                       seed);
        const Json& d = run.lastDump();
        const int x = d["vars"]["mokX"], y = d["vars"]["mokY"];
        EXPECT_LE(std::abs(x - fromX), 3);
        EXPECT_LE(std::abs(y - fromY), 3);
        const auto before = printed(run, "rows");
        const auto ux = static_cast<std::size_t>(x), uy = static_cast<std::size_t>(y);
        EXPECT_NE(before.at(0)["rows"][uy][ux], 0) << "no floor at " << x << ", " << y;
        EXPECT_EQ(before.at(1)["rows"][uy][ux], 0) << "burning at " << x << ", " << y;
        EXPECT_EQ(cellsHolding(run, kObjectDataUnit), (std::vector<std::pair<int, int>>{{x, y}}));
    }
}

TEST(Kesh3, ACarriedUnitStaysWithItsCarrierWhoStaysMarked) {
    const MissionStage stage = keshStage(3);
    const ScriptRun run =
        stage.play(field("marine", kCarrier, "target", 0) + kEndTurn + kObjectLayer);
    const Json& d = run.lastDump();
    expectGoingOn(d, "carried");
    EXPECT_EQ(d["marines"][kCarrier]["target"], 1);
    EXPECT_EQ(d["vars"]["mokX"], stage.marine(kCarrier)["x"]);
    EXPECT_EQ(d["vars"]["mokY"], stage.marine(kCarrier)["y"]);
    EXPECT_TRUE(cellsHolding(run, kObjectDataUnit).empty());
}

// By the east ramp (the exit at (43, 14)): the unit taken up by marine 0 at (42, 13), facing east,
// who then steps south-east off the board.
TEST(Kesh3, AUnitTakenUpFromTheFloorOrFromAComradeIsCarriedOut) {
    struct Case {
        const char* what;
        bool fromTheFloor;
        int die;
        bool completed;
    };
    const Case cases[] = {
        {"picked up from the floor", true, 3, true},
        {"fumbled onto the floor", true, 1, false},
        {"handed over", false, 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MissionStage stage = keshStage(3);
        std::string toUnit;
        if (c.fromTheFloor) {
            // The carrier falls at (42, 13) to a Skarrid north of him; the unit stays whole.
            stage.moveMarine(kCarrier, {42, 13}, kNorth);
            stage.then(carrierFalls(42, 12, kSouth, 2));
            stage.moveMarine(0, {41, 13}, kEast);
            toUnit = arrow(kEast);
        } else {
            stage.moveMarine(kCarrier, {41, 13}, kEast);
            stage.moveMarine(0, {42, 13}, kEast);
        }
        stage.then(toUnit);
        EXPECT_EQ(stage.state()["panel"]["cmdMOK"]["visible"], true);
        EXPECT_EQ(stage.state()["panel"]["cmdMOK"]["caption"],
                  c.fromTheFloor ? "Get MOK" : "Take MOK");
        const Json taken = stage.after(dice({c.die}) + "click cmdMOK\n");
        EXPECT_EQ(taken["marines"][0]["cargo"], c.completed ? kObjectDataUnit : 0);
        const Json d =
            stage.after(dice({c.die}) + "click cmdMOK\n" + arrow(kArrowSouthEast) + kEndTurn);
        EXPECT_EQ(d["marines"][0]["onBoard"], 0);
        if (c.completed)
            expectReport(d, 2, c.what);
        else
            expectGoingOn(d, c.what);
    }
}

// --- KESH 5: "5 MARINES MUST ESCAPE..." ---------------------------------------------------------

// Marine 0 beside the west bay's exit at (2, 13), facing it, with `escaped` out already.
MissionStage kesh5AtTheRamp(int escaped) {
    MissionStage stage = keshStage(5);
    stage.moveMarine(0, {3, 13}, kWest);
    stage.then(setVar("WinCount", escaped));
    return stage;
}

TEST(Kesh5, TheFifthEscapeCompletesTheMissionWhenThePhaseEnds) {
    for (const int before : {3, 4}) {
        SCOPED_TRACE(before);
        const MissionStage stage = kesh5AtTheRamp(before);
        const Json out = stage.after(arrow(kWest));
        EXPECT_EQ(out["vars"]["WinCount"], before + 1);
        EXPECT_EQ(out["marines"][0]["weaponState"], kWeaponExited);
        EXPECT_TRUE(contains(out["messages"], "Escaped so far: " + std::to_string(before + 1)));
        const Json d = stage.after(arrow(kWest) + kEndTurn);
        if (before == 4) {
            expectReport(d, 2, "five out");
            EXPECT_EQ(d["vars"]["TurnCount"], 0);
        } else {
            expectGoingOn(d, "four out");
            EXPECT_EQ(d["marines"][0]["weaponState"], kWeaponReady);  // counted once
            EXPECT_EQ(d["vars"]["WinCount"], 4);
        }
    }
}

TEST(Kesh5, TheLastMarineLeavingTheBoardIsJudgedByTheEscapesAtOnce) {
    struct Case {
        const char* what;
        int escaped;
        std::string play;
        int result;
    };
    const Case cases[] = {
        {"the fifth out", 4, arrow(kWest), 2},
        {"the fourth out", 3, arrow(kWest), 0},
        {"falls with four out", 4,
         "click AboutFaceBtn\n" + skarridAt(0, 4, 13, kWest) + "call SetButtons\n" +
             dice({1, 6, 6, 6}) + "click Assault\n",
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MissionStage stage = kesh5AtTheRamp(c.escaped);
        stage.leaveOnly(0);
        stage.then("set marCP 6\n");
        const Json d = stage.after(c.play);
        expectReport(d, c.result, c.what);
        EXPECT_EQ(d["vars"]["TurnCount"], 0);
    }
}

// --- KESH 6: "DEFEND TOXINS FOR 16 TURNS" (the toxins at (21, 9)) -------------------------------

TEST(Kesh6, TheToxinsHeldThroughTheSixteenthSkarridPhaseCompleteTheMission) {
    for (const int turnsBefore : {14, 15}) {
        SCOPED_TRACE(turnsBefore);
        const Json d = keshStage(6).after(setVar("TurnCount", turnsBefore) + kEndTurn);
        EXPECT_EQ(d["vars"]["TurnCount"], turnsBefore + 1);
        if (turnsBefore == 15)
            expectReport(d, 2, "sixteen turns");
        else
            expectGoingOn(d, "fifteen turns");
    }
}

TEST(Kesh6, TheToxinsTornApartFailTheMissionAtOnceEvenInTheLastTurn) {
    for (const int turnsBefore : {0, 15}) {
        SCOPED_TRACE(turnsBefore);
        // A Skarrid in the alcove's mouth, facing the toxins; its first blow rolls a 6.
        const Json d =
            keshStage(6).after(setVar("TurnCount", turnsBefore) + skarridAt(0, 21, 10, kNorth) +
                               dice({6, 1, 1}) + kEndTurn);
        expectReport(d, 0, "the toxins destroyed");
        EXPECT_EQ(d["vars"]["TurnCount"], turnsBefore);  // before the phase was counted
        EXPECT_EQ(d["vars"]["TargetObject"], 0);
    }
}

TEST(Kesh6, TheLastMarineFallingInTheSixteenthSkarridPhaseFailsTheMissionBeforeItsCheck) {
    MissionStage stage = keshStage(6);
    stage.leaveOnly(0);
    // The sergeant bars the alcove; the Skarrid on its way to the toxins strikes him first. His
    // die a 1 against three 6s: no parry saves him.
    stage.moveMarine(0, {21, 10}, kSouth);
    const Json d = stage.after(setVar("TurnCount", 15) + skarridAt(0, 21, 11, kNorth) +
                               dice({1, 6, 6, 6}) + kEndTurn);
    expectReport(d, 0, "nobody left");
    EXPECT_EQ(d["vars"]["TurnCount"], 15);
    EXPECT_TRUE(d["vars"]["AllDead"]);
}

}  // namespace
}  // namespace vaskorr

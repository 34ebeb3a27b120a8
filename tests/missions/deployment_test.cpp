// SPDX-License-Identifier: GPL-3.0-or-later
// Mission setups: squads on their start squares in each mission's scan order and facing, the
// standard and the missions' own weapons, names, the mission values, and the placement stage.
#include <algorithm>

#include <gtest/gtest.h>

#include "board/mission_texts.h"
#include "scenario.h"

namespace vaskorr {
namespace {

using test::Cells;
using test::Json;
using test::missionBoard;
using test::openMission;
using test::rosterBoard;
using test::stateAfterOpening;

// Start squares scattered so that each scan order meets them in a different order.
const Cells kSquad1 = {{2, 2}, {6, 2}, {4, 4}, {2, 6}, {6, 6}, {8, 8}};
const Cells kSquad2 = {{12, 10}, {16, 10}, {14, 12}, {12, 14}, {16, 14}, {18, 16}};

struct Placed {
    int x = -1, y = -1, facing = -1;  // x -1: off the board
};

std::vector<Placed> facing(const Cells& cells, std::vector<int> facings) {
    std::vector<Placed> placed;
    for (std::size_t k = 0; k < cells.size(); ++k)
        placed.push_back(
            {cells[k].first, cells[k].second, facings[std::min(k, facings.size() - 1)]});
    return placed;
}

std::vector<Placed> squads(std::vector<Placed> first, std::vector<Placed> second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

const std::vector<Placed> kNoSquad(5);

struct DeploymentCase {
    const char* name;
    int campaign, mission;
    std::vector<Placed> slots;  // slots 0..9
};

// Rows down, columns right: (2,2) (6,2) (4,4) (2,6) (6,6). Rows down, columns left: (6,2) (2,2)
// (4,4) (6,6) (2,6). Rows up: (8,8) (2,6) (6,6) (4,4) (2,2). Columns from the right, rows down:
// (8,8) (6,2) (6,6) (4,4) (2,2). The second squad's squares are the first's shifted by (10, 8).
const DeploymentCase kDeployments[] = {
    {"KESH 1", 1, 1, squads(facing({{2, 2}, {6, 2}, {4, 4}, {2, 6}, {6, 6}}, {kWest}), kNoSquad)},
    {"KESH 5", 1, 5,
     squads(facing({{2, 2}, {6, 2}, {4, 4}, {2, 6}, {6, 6}}, {kWest}),
            facing({{16, 10}, {12, 10}, {14, 12}, {16, 14}, {12, 14}}, {kEast}))},
    {"TORVAK 1", 2, 1, squads(facing({{6, 2}, {2, 2}, {4, 4}, {6, 6}, {2, 6}}, {kEast}), kNoSquad)},
    {"TORVAK 4", 2, 4,
     squads(facing({{8, 8}, {2, 6}, {6, 6}, {4, 4}, {2, 2}}, {kSouth}),
            facing({{18, 16}, {12, 14}, {16, 14}, {14, 12}, {12, 10}}, {kSouth}))},
    {"VALDREN 3", 3, 3,
     squads(facing({{6, 2}, {2, 2}, {4, 4}, {6, 6}, {2, 6}}, {kEast, kEast, kNorth}),
            facing({{16, 10}, {12, 10}, {14, 12}, {16, 14}, {12, 14}}, {kEast}))},
    {"VALDREN 6", 3, 6,
     squads(facing({{8, 8}, {6, 2}, {6, 6}, {4, 4}, {2, 2}}, {kEast}),
            facing({{18, 16}, {16, 10}, {16, 14}, {14, 12}, {12, 10}}, {kEast}))},
};

// The standard kit of a slot: sergeants 0 and 5 with storm kinter and power sword, flamers in 3
// and 8 with a full tank and one reload, storm kinters and power fists for the rest.
void expectStandardKit(const Json& m, int slot) {
    bool sergeant = slot == 0 || slot == 5;
    bool flamer = slot == 3 || slot == 8;
    EXPECT_EQ(m["weapons"], flamer ? kWeaponFlamer : kWeaponKinter) << "slot " << slot;
    EXPECT_EQ(m["closeCombat"], sergeant ? kPowerSword : kPowerFist) << "slot " << slot;
    EXPECT_EQ(m["ammo"], flamer ? kFlamerAmmo : 0) << "slot " << slot;
    EXPECT_EQ(m["reloads"], flamer ? 1 : 0) << "slot " << slot;
}

// Layer `l` of cell (x, y) from a `layer` print.
int layerAt(const Json& layer, int x, int y) {
    return layer["rows"][y][x].get<int>();
}

TEST(MissionSetup, DeploysEachSquadInItsScanOrderAndFacing) {
    for (const auto& c : kDeployments) {
        SCOPED_TRACE(c.name);
        auto map = missionBoard(c.campaign, c.mission, kSquad1, kSquad2);
        auto run = openMission(map, "rand 0.5\n", "layer 2\nlayer 3\nlayer 6\n");
        ASSERT_EQ(run.status, 0) << run.errors;
        const Json& d = run.lastDump();
        const Json &kinds = run.output[0], &indices = run.output[1], &markers = run.output[2];
        auto names = marineNames(c.campaign, c.mission);
        int deployed = 0;
        for (int slot = 0; slot < 10; ++slot) {
            SCOPED_TRACE("slot " + std::to_string(slot));
            const Json& m = d["marines"][slot];
            const Placed& want = c.slots[static_cast<std::size_t>(slot)];
            if (want.x < 0) {
                EXPECT_EQ(m["onBoard"], 0);
                continue;
            }
            ++deployed;
            EXPECT_EQ(m["onBoard"], 1);
            EXPECT_EQ(m["x"], want.x);
            EXPECT_EQ(m["y"], want.y);
            EXPECT_EQ(m["facing"], want.facing);
            EXPECT_EQ(m["AP"], kMarineAP);
            EXPECT_EQ(m["kills"], 0);
            EXPECT_EQ(m["name"], names[static_cast<std::size_t>(slot)]);
            expectStandardKit(m, slot);
            EXPECT_EQ(layerAt(kinds, want.x, want.y), kOccupantMarine);
            EXPECT_EQ(layerAt(indices, want.x, want.y), slot);
            // The marker stays: during placement it shows where the squad may stand.
            EXPECT_EQ(layerAt(markers, want.x, want.y),
                      slot < 5 ? kMarkerStartSquad1 : kMarkerStartSquad2);
        }
        int marineCells = 0;
        for (const Json& row : kinds["rows"])
            for (const Json& v : row) marineCells += v == kOccupantMarine;
        EXPECT_EQ(marineCells, deployed);
    }
}

TEST(MissionSetup, EndsInThePlacementStageWithMarineZeroSelected) {
    auto map = missionBoard(1, 5, kSquad1, kSquad2);
    auto run = openMission(map, "rand 0.5\n");
    const Json& d = run.lastDump();
    EXPECT_EQ(d["vars"]["stats_MarineCount"], 10);
    EXPECT_EQ(d["vars"]["marCP"], 4);  // floor(0.5 x 6) + 1
    EXPECT_EQ(d["vars"]["mIdx"], 0);
    // The view centres on marine 0 at (2, 2), held inside the board by the placement's redraw.
    EXPECT_EQ(d["vars"]["CenterX"], 13);
    EXPECT_EQ(d["vars"]["CenterY"], 6);
    EXPECT_EQ(d["vars"]["PlacingMarines"], true);
    EXPECT_EQ(d["messages"].back(), "PLACING MARINES");
    EXPECT_EQ(d["panel"]["TurnButton"]["caption"], "Begin Mission");
    EXPECT_EQ(d["panel"]["TurnButton"]["enabled"], true);
    EXPECT_EQ(d["panel"]["Nextmarine"]["enabled"], false);
}

TEST(MissionSetup, DeploysOnlyAsManyMarinesAsTheSquadsHaveSquaresForAndNoMore) {
    // TORVAK 2 with three squares for the first squad and two for the second.
    auto few = openMission(missionBoard(2, 2, {{3, 3}, {5, 3}, {7, 3}}, {{3, 9}, {5, 9}}));
    const Json& d = few.lastDump();
    for (int slot : {0, 1, 2, 5, 6}) EXPECT_EQ(d["marines"][slot]["onBoard"], 1) << slot;
    for (int slot : {3, 4, 7, 8, 9}) EXPECT_EQ(d["marines"][slot]["onBoard"], 0) << slot;
    EXPECT_EQ(d["vars"]["stats_MarineCount"], 10);  // the roster, not the marines placed

    // TORVAK 3 takes the first four squares of the first squad and the first three of the
    // second, scanning rows from the bottom, and leaves the other squares marked.
    auto many =
        openMission(missionBoard(2, 3, test::lattice(6, 3), test::lattice(5, 11)), "", "layer 6\n");
    const Json& t = many.lastDump();
    const Cells firstFour = {{3, 7}, {3, 3}, {7, 3}, {11, 3}};
    const Cells nextThree = {{3, 11}, {7, 11}, {11, 11}};
    for (int slot = 0; slot < 7; ++slot) {
        auto [x, y] = slot < 4 ? firstFour[static_cast<std::size_t>(slot)]
                               : nextThree[static_cast<std::size_t>(slot - 4)];
        EXPECT_EQ(t["marines"][slot]["x"], x) << slot;
        EXPECT_EQ(t["marines"][slot]["y"], y) << slot;
        EXPECT_EQ(t["marines"][slot]["facing"], kSouth) << slot;
    }
    for (int slot = 7; slot < 11; ++slot) EXPECT_EQ(t["marines"][slot]["onBoard"], 0) << slot;
    EXPECT_EQ(t["vars"]["stats_MarineCount"], 7);
    int markers = 0;
    for (const Json& row : many.output[0]["rows"])
        for (const Json& v : row) markers += v != 0;
    EXPECT_EQ(markers, 11);
}

struct KitCase {
    const char* name;
    int campaign, mission, slot;
    int weapons, closeCombat, ammo, reloads, target;
};

// Flamers are Skarrid targets where the mission says so; KESH 6 fights without reloads; the
// seven-marine missions arm their squads their own way.
const KitCase kKits[] = {
    {"KESH 1 sergeant", 1, 1, 0, kWeaponKinter, kPowerSword, 0, 0, 0},
    {"KESH 1 flamer", 1, 1, 3, kWeaponFlamer, kPowerFist, kFlamerAmmo, 1, 1},
    {"KESH 4 second flamer", 1, 4, 8, kWeaponFlamer, kPowerFist, kFlamerAmmo, 1, 1},
    {"KESH 5 flamer", 1, 5, 3, kWeaponFlamer, kPowerFist, kFlamerAmmo, 1, 0},
    {"KESH 6 flamer", 1, 6, 3, kWeaponFlamer, kPowerFist, kFlamerAmmo, 0, 0},
    {"KESH 6 second flamer", 1, 6, 8, kWeaponFlamer, kPowerFist, kFlamerAmmo, 0, 0},
    {"VALDREN 1 second sergeant", 3, 1, 5, kWeaponKinter, kPowerSword, 0, 0, 0},
    {"TORVAK 3 sergeant", 2, 3, 0, kWeaponKinter, kPowerSword, 0, 0, 0},
    {"TORVAK 3 slot 3", 2, 3, 3, kWeaponKinter, kPowerFist, 0, 0, 0},
    {"TORVAK 3 flamer", 2, 3, 4, kWeaponFlamer, kPowerFist, kFlamerAmmo, 1, 0},
    {"TORVAK 3 slot 5", 2, 3, 5, kWeaponKinter, kPowerFist, 0, 0, 0},
    {"TORVAK 6 sergeant", 2, 6, 0, kWeaponKinter, kPowerSword, 0, 0, 0},
    {"TORVAK 6 flamer", 2, 6, 3, kWeaponFlamer, kPowerFist, kFlamerAmmo, 1, 0},
    {"TORVAK 6 slot 4", 2, 6, 4, kWeaponKinter, kPowerFist, 0, 0, 0},
    {"TORVAK 6 slot 5", 2, 6, 5, kWeaponKinter, kPowerFist, 0, 0, 0},
    {"TORVAK 6 slot 6", 2, 6, 6, kWeaponKinter, kPowerFist, 0, 0, 0},
};

TEST(MissionSetup, IssuesEachMissionsWeapons) {
    for (const auto& c : kKits) {
        SCOPED_TRACE(c.name);
        Json m = stateAfterOpening(rosterBoard(c.campaign, c.mission))["marines"][c.slot];
        EXPECT_EQ(m["onBoard"], 1);
        EXPECT_EQ(m["weapons"], c.weapons);
        EXPECT_EQ(m["closeCombat"], c.closeCombat);
        EXPECT_EQ(m["ammo"], c.ammo);
        EXPECT_EQ(m["reloads"], c.reloads);
        EXPECT_EQ(m["target"], c.target);
    }
}

TEST(MissionSetup, SetMarineWeaponsFollowsTheSlotAndTheMissionsFlamerRule) {
    auto run = test::runScript(
        "set Campaign 1\nset Mission 6\nset TargetFlamer 1\ncall Set_Marine_Weapons 8\n"
        "call Set_Marine_Weapons 5\ncall Set_Marine_Weapons 7\ndump\n");
    const Json& m = run.lastDump()["marines"];
    EXPECT_EQ(m[8]["weapons"], kWeaponFlamer);
    EXPECT_EQ(m[8]["reloads"], 0);
    EXPECT_EQ(m[8]["target"], 1);
    EXPECT_EQ(m[5]["closeCombat"], kPowerSword);
    EXPECT_EQ(m[5]["weapons"], kWeaponKinter);
    EXPECT_EQ(m[7]["weapons"], kWeaponKinter);
    EXPECT_EQ(m[7]["closeCombat"], kPowerFist);
}

TEST(MissionSetup, Kesh3HandsTheDataUnitToSlotFourAndMarksTwoRandomTargets) {
    struct Case {
        const char* draws;  // two target draws, then the command points
        std::vector<int> targets;
    };
    const Case cases[] = {
        {"rand 0.0 0.5 0.99\n", {1, 4, 5}},  // marines 1 and 5, and the carrier
        {"rand 0.3 0.3 0.0\n", {3, 4}},      // the same marine twice
        {"rand 0.4 0.4 0.0\n", {4}},         // the carrier himself, twice
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.draws);
        Json d = stateAfterOpening(rosterBoard(1, 3), c.draws);
        const Json& carrier = d["marines"][4];
        EXPECT_EQ(carrier["cargo"], kObjectDataUnit);
        EXPECT_EQ(d["vars"]["mokX"], carrier["x"]);
        EXPECT_EQ(d["vars"]["mokY"], carrier["y"]);
        EXPECT_EQ(d["vars"]["mokState"], 0);
        for (int slot = 0; slot < 10; ++slot) {
            bool marked = std::count(c.targets.begin(), c.targets.end(), slot) > 0;
            EXPECT_EQ(d["marines"][slot]["target"], marked ? 1 : 0) << "slot " << slot;
            if (slot != 4) {
                EXPECT_EQ(d["marines"][slot]["cargo"], 0) << "slot " << slot;
            }
            expectStandardKit(d["marines"][slot], slot);
        }
        // Facing north for the first squad, east for the second.
        EXPECT_EQ(d["marines"][0]["facing"], kNorth);
        EXPECT_EQ(d["marines"][5]["facing"], kEast);
    }
    // The command points come after the two target draws.
    EXPECT_EQ(stateAfterOpening(rosterBoard(1, 3), "rand 0.0 0.5 0.99\n")["vars"]["marCP"], 6);
}

TEST(MissionSetup, Valdren6SendsTheLastMarineOfEachSquadWithToxins) {
    Json d = stateAfterOpening(rosterBoard(3, 6));
    for (int slot = 0; slot < 10; ++slot) {
        bool carrier = slot == 4 || slot == 9;
        EXPECT_EQ(d["marines"][slot]["cargo"], carrier ? kObjectToxins : 0) << slot;
        EXPECT_EQ(d["marines"][slot]["target"], carrier ? 1 : 0) << slot;
    }
}

struct ValueCase {
    int campaign, mission;
    const char* var;
    int value;
};

// Values that single missions set beyond the template.
const ValueCase kValues[] = {
    {1, 1, "TargetFlamer", 1},       {1, 2, "OverFear", 2},       {1, 3, "BlipsPerTurn", 3},
    {1, 6, "TargetObject", 35},      {2, 3, "StopBlipsTurn", 8},  {2, 3, "OneBlipPerEntry", 1},
    {2, 5, "RemainingBulkheads", 3}, {3, 2, "BlipsPerTurn", 0},   {3, 2, "BlipsPerTurn2", 1},
    {3, 2, "ChangeBlipsTurn", 5},    {3, 2, "StopBlipsTurn", 11}, {3, 3, "RemainingBulkheads", 4},
    {3, 6, "OneBlipPerEntry", 1},
};

TEST(MissionSetup, SetsEachMissionsOwnValues) {
    for (const auto& c : kValues) {
        Json d = stateAfterOpening(rosterBoard(c.campaign, c.mission));
        EXPECT_EQ(d["vars"][c.var], c.value) << c.campaign << " " << c.mission << " " << c.var;
    }
    Json pods = stateAfterOpening(rosterBoard(3, 5))["vars"]["podHits"];
    EXPECT_EQ(pods, Json::array({1, 2, 2, 2, 0}));
}

TEST(MissionSetup, AMapOpenedEarlierLeavesNothingForTheNextMission) {
    test::TempDir dir;
    std::string torvak3 = dir.writeMap("23.map", rosterBoard(2, 3));
    std::string kesh1 = dir.writeMap("11.map", rosterBoard(1, 1));
    auto run = test::runScript("load " + torvak3 + "\nload " + kesh1 + "\ndump\n");
    const Json& d = run.lastDump();
    EXPECT_EQ(d["vars"]["StopBlipsTurn"], 0);
    EXPECT_EQ(d["vars"]["OneBlipPerEntry"], 0);
    for (int slot = 5; slot < 11; ++slot) EXPECT_EQ(d["marines"][slot]["onBoard"], 0) << slot;
}

// Every mission, on a board with squares to spare: the whole roster deploys, named from the
// mission's data, with a sergeant at the head of each squad.
TEST(MissionSetup, EveryMissionDeploysItsWholeRosterByName) {
    for (int campaign = 1; campaign <= 3; ++campaign) {
        for (int mission = 1; mission <= 6; ++mission) {
            SCOPED_TRACE(std::to_string(campaign) + " " + std::to_string(mission));
            auto run = openMission(rosterBoard(campaign, mission));
            ASSERT_EQ(run.status, 0) << run.errors;
            const Json& d = run.lastDump();
            auto names = marineNames(campaign, mission);
            int roster = d["vars"]["stats_MarineCount"];
            ASSERT_EQ(static_cast<int>(names.size()), roster);
            int onBoard = 0;
            for (int slot = 0; slot < 11; ++slot) {
                const Json& m = d["marines"][slot];
                onBoard += m["onBoard"].get<int>();
                if (slot < roster) {
                    EXPECT_EQ(m["name"], names[static_cast<std::size_t>(slot)]);
                }
            }
            EXPECT_EQ(onBoard, roster);
            int marCP = d["vars"]["marCP"];
            EXPECT_TRUE(marCP >= 1 && marCP <= 6) << marCP;
            bool placement = !(campaign == 1 && mission == 2);
            EXPECT_EQ(d["vars"]["PlacingMarines"], placement);
        }
    }
}

TEST(MissionSetup, SetupsAreCalledByTheirProcedureNames) {
    auto run = test::runScript(
        "set Campaign 3\nset Mission 3\ncall VALDREN_3_SETUP\ncall KESH_1_Setup\ndump\n");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.lastDump()["vars"]["RemainingBulkheads"], 4);
    EXPECT_EQ(test::runScript("call VALDREN_3_Setup\n").status, 2);
}

}  // namespace
}  // namespace vaskorr

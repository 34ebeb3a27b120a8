// SPDX-License-Identifier: GPL-3.0-or-later
// A mission of each campaign on its real map: deployment, placement, "Begin Mission", turns with
// the command die from the queue, the objective each turn, and the report at the end.
#include <gtest/gtest.h>

#include <filesystem>

#include "harness.h"

namespace vaskorr {
namespace {

using test::Json;
using test::runScript;

struct Mission {
    const char* map;
    int roster;
    int facing;  // of slot 0
    const char* objective;
    bool skarridPhaseFirst;
    bool exactDie;  // false where opening blips take draws of their own during the turn
};

const Mission kMissions[] = {
    {"11", 5, kWest, "FLAME SOUTH ROOM", false, false},
    {"21", 5, kEast, "ACTIVATE COMPUTER CONSOLE", false, true},
    {"24", 10, kSouth, "ESCAPE WITH ARCHIVE", true, true},
    {"31", 10, kWest, "SEAL ALL ENTRY POINTS", false, true},
};

std::string mapPath(const char* name) {
    return std::string(VASKORR_BIN_DIR) + "/maps/" + name + ".map";
}

int onBoard(const Json& dump) {
    int n = 0;
    for (const auto& m : dump["marines"]) n += m["onBoard"].get<int>() > 0;
    return n;
}

std::vector<Json> dumpsOf(const test::ScriptRun& run) {
    std::vector<Json> dumps;
    for (const auto& line : run.output)
        if (line.contains("vars")) dumps.push_back(line);
    return dumps;
}

TEST(CampaignStart, EachCampaignDeploysPlacesBeginsAndTurns) {
    for (const Mission& m : kMissions) {
        SCOPED_TRACE(m.map);
        if (!std::filesystem::exists(mapPath(m.map))) {
            ADD_FAILURE() << "missing map " << mapPath(m.map);
            continue;
        }
        // No reinforcements, so that the queued values below are the command dice.
        auto run = runScript("load " + mapPath(m.map) +
                             "\ndump\nset BlipsPerTurn 0\nset BlipsPerTurn2 0\n"
                             "rand 0.5\nclick TurnButton\ndump\n"
                             "rand 0.0\nclick TurnButton\ndump\n");
        auto dieIs = [&](const Json& d, int face) {
            if (m.exactDie) {
                EXPECT_EQ(d["vars"]["marCP"], face);
            } else {
                EXPECT_GE(d["vars"]["marCP"], 1);
                EXPECT_LE(d["vars"]["marCP"], 6);
            }
        };
        ASSERT_EQ(run.status, 0) << run.errors;
        auto dumps = dumpsOf(run);
        ASSERT_EQ(dumps.size(), 3u);

        // Deployment and placement.
        const Json& placed = dumps[0];
        EXPECT_TRUE(placed["vars"]["PlacingMarines"]);
        EXPECT_EQ(onBoard(placed), m.roster);
        EXPECT_EQ(placed["marines"][0]["facing"], m.facing);
        EXPECT_EQ(placed["marines"][0]["closeCombat"], kPowerSword);
        EXPECT_EQ(placed["marines"][0]["name"].get<std::string>().rfind("SGT. ", 0), 0u);
        EXPECT_EQ(placed["marines"][3]["weapons"], kWeaponFlamer);
        EXPECT_EQ(placed["panel"]["TurnButton"]["caption"], "Begin Mission");
        EXPECT_EQ(placed["messages"].back(), "PLACING MARINES");

        // "Begin Mission": the objective and the first turn (or, first, a Skarrid phase).
        const Json& begun = dumps[1];
        EXPECT_FALSE(begun["vars"]["PlacingMarines"]);
        EXPECT_EQ(begun["vars"]["MarinePhase"], 1);
        EXPECT_EQ(begun["panel"]["TurnButton"]["caption"], "End Turn");
        const Json& said = begun["messages"];
        EXPECT_EQ(said.back(), m.skarridPhaseFirst ? "  Turn 2" : "  Turn 1");
        EXPECT_NE(std::find(said.begin(), said.end(), m.objective), said.end());
        if (m.skarridPhaseFirst) dieIs(begun, 4);  // the 0.5 die

        // "End Turn": fresh points, a die from the queue, the next turn shown.
        const Json& turned = dumps[2];
        EXPECT_EQ(turned["vars"]["TurnCount"], m.skarridPhaseFirst ? 2 : 1);
        dieIs(turned, m.skarridPhaseFirst ? 1 : 4);
        EXPECT_EQ(turned["messages"].back(), m.skarridPhaseFirst ? "  Turn 3" : "  Turn 2");
        for (const auto& marine : turned["marines"]) {
            if (marine["onBoard"].get<int>() > 0) {
                EXPECT_EQ(marine["AP"], 4);
            }
        }
    }
}

TEST(CampaignStart, TheReportEndsTheMissionWithItsFigures) {
    auto run = runScript("load " + mapPath("21") +
                         "\nclick TurnButton\nset stats_Shots 4\nset stats_Hits 3\n"
                         "set stats_Losses 1\nset KillCount 6\ncall ShowReport 2\n"
                         "click TurnButton\ndump\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    const Json& d = run.lastDump();
    EXPECT_TRUE(d["ended"]);
    const Json& r = d["report"];
    EXPECT_EQ(r["title"], "Mission Completed");
    EXPECT_EQ(r["shots"], "4");
    EXPECT_EQ(r["accuracy"], "75.00%");
    EXPECT_EQ(r["kills"], "6");
    EXPECT_EQ(r["losses"], "20.00%");  // 1 of the 5 TORVAK 1 deploys
    EXPECT_FALSE(r["blurb"].get<std::string>().empty());
    EXPECT_NE(run.errors.find("skipped"), std::string::npos);  // nothing runs after the end
}

}  // namespace
}  // namespace vaskorr

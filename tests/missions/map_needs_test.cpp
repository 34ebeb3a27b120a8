// SPDX-License-Identifier: GPL-3.0-or-later
// A map that lacks what its mission needs is named once, when it opens, and the mission plays on;
// the eighteen mission maps lack nothing.
#include <gtest/gtest.h>

#include <filesystem>

#include "scenario.h"

namespace vaskorr {
namespace {

using test::Json;

struct NeedCase {
    int campaign, mission;
    const char* sentence;  // part of the box's text; nullptr: no box
};

TEST(MapNeeds, AMapWithoutTheMissionsFeaturesIsNamedAndPlaysOn) {
    const NeedCase cases[] = {
        {1, 1, nullptr},
        {1, 3, "no exit: the M.O.K. cannot be carried out"},
        {1, 6, "no toxins to defend"},
        {2, 1, "no computer console"},
        {2, 4, "no archive"},
        {2, 5, "no damping controls"},
        {3, 1, "fewer than four bulkheads"},
        {3, 4, "no control computer"},
        {3, 5, "a cryogenic pod missing"},
        {3, 6, "no air pump"},
    };
    for (const NeedCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.campaign) + " " + std::to_string(c.mission));
        // Placement ended and two turns played: the mission goes on.
        auto run = test::openMission(test::rosterBoard(c.campaign, c.mission), "",
                                     "set BlipsPerTurn 0\nclick TurnButton\nclick TurnButton\n"
                                     "click TurnButton\n");
        ASSERT_EQ(run.status, 0) << run.errors;
        const Json& d = run.lastDump();
        if (!c.sentence) {
            EXPECT_TRUE(d["boxes"].empty());
            continue;
        }
        ASSERT_EQ(d["boxes"].size(), 1u);
        EXPECT_NE(d["boxes"][0]["text"].get<std::string>().find(c.sentence), std::string::npos)
            << d["boxes"][0]["text"];
        EXPECT_FALSE(d["ended"]);
        EXPECT_GE(d["vars"]["TurnCount"], 2);  // three where the Skarrid open the mission
    }
}

TEST(MapNeeds, KeshSixWithoutToxinsIsHeldForItsTurnsAlone) {
    auto run = test::openMission(test::rosterBoard(1, 6), "",
                                 "set BlipsPerTurn 0\nclick TurnButton\nclick TurnButton\n"
                                 "dump\nset TurnCount 15\nclick TurnButton\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_TRUE(run.output[0]["report"].is_null());   // not lost for want of toxins
    EXPECT_EQ(run.output[0]["vars"]["targetX"], -1);  // and no cell for the Skarrid to make for
    EXPECT_EQ(run.lastDump()["report"]["result"], kResultCompleted);
}

TEST(MapNeeds, NoStartSquaresNoSquad) {
    // The first marine the player asks for is not there: the mission is lost.
    auto run = test::openMission(test::missionBoard(2, 2, {}), "",
                                 "click TurnButton\nclick TurnButton\nclick Nextmarine\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    const Json& d = run.lastDump();
    ASSERT_FALSE(d["boxes"].empty());
    EXPECT_NE(d["boxes"][0]["text"].get<std::string>().find("no start squares"), std::string::npos);
    EXPECT_EQ(d["report"]["result"], kResultFailed);  // nobody to fight: over at once
}

TEST(MapNeeds, TheMissionMapsLackNothing) {
    for (int campaign = 1; campaign <= 3; ++campaign) {
        for (int mission = 1; mission <= 6; ++mission) {
            const std::string path = std::string(VASKORR_BIN_DIR) + "/maps/" +
                                     std::to_string(campaign) + std::to_string(mission) + ".map";
            SCOPED_TRACE(path);
            ASSERT_TRUE(std::filesystem::exists(path));
            auto run = test::runScript("load " + path + "\ndump\n");
            ASSERT_EQ(run.status, 0) << run.errors;
            EXPECT_TRUE(run.lastDump()["boxes"].empty()) << run.lastDump()["boxes"];
        }
    }
}

}  // namespace
}  // namespace vaskorr

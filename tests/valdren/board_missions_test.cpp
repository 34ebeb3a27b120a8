// The VALDREN missions won with the squad's own means: bulkheads sealed with the door button
// (VALDREN 1), a section cleared of every Skarrid and blip (VALDREN 2), cryogenic pods shot to
// pieces (VALDREN 5); and the ways each of them is drawn or lost.
#include <gtest/gtest.h>

#include "valdren_stage.h"

namespace vaskorr {
namespace {

using namespace test;

// VALDREN 1's west hatch and the floor cell inside it, from which a marine facing west closes it.
constexpr int kWestHatchX = 1, kWestHatchY = 16;

TEST(Valdren1, EachBulkheadClosedCountsTwoSlowTheArrivalsAndTheFourthWins) {
    struct Case {
        int sealedBefore;
        int blipsPerTurnAfter;  // when the mission goes on
        bool completed;
    };
    const Case cases[] = {{0, 2, false}, {1, 1, false}, {3, 2, true}};
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.sealedBefore) + " sealed before";
        Stage stage(1, false);
        stage.then("set WinCount " + std::to_string(c.sealedBefore) + "\n");
        stage.moveMarine(0, kWestHatchX + 1, kWestHatchY, kWest);
        const ScriptRun run =
            stage.play("click Doorbutton\ndump\ncell 1 16\n" + std::string(kEndTurn));
        const auto dumps = dumpsOf(run);
        ASSERT_EQ(dumps.size(), 2u) << what;

        // The door button sealed the hatch and counted it; the check waits for the phase's end.
        const Json& closed = dumps[0];
        EXPECT_EQ(closed["vars"]["WinCount"], c.sealedBefore + 1) << what;
        EXPECT_EQ(closed["marines"][0]["AP"], kMarineAP - 1) << what;
        EXPECT_TRUE(contains(closed["sounds"], kBulkheadCue)) << what;
        expectPlaying(closed, what);
        const Json hatch = printed(run, "layers").back()["layers"];
        EXPECT_EQ(hatch[kLayerMarker], kMarkerNone) << what;
        EXPECT_EQ(hatch[kLayerDoor], kDoorClosed) << what;

        const Json& ended = dumps[1];
        if (c.completed) {
            expectReport(ended, kResultCompleted, what);
        } else {
            expectPlaying(ended, what);
            EXPECT_EQ(ended["vars"]["TurnCount"], 1) << what;
            EXPECT_EQ(ended["vars"]["BlipsPerTurn"], c.blipsPerTurnAfter) << what;
        }
    }
}

TEST(Valdren1, WhenTheLastMarineFallsTheHatchesSealedDecide) {
    struct Case {
        int sealed;
        int result;
    };
    const Case cases[] = {{2, kResultFailed}, {3, kResultDraw}, {4, kResultCompleted}};
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.sealed) + " sealed";
        Stage stage(1);
        stage.leaveOnly(1);
        stage.foeInFrontOf(1);
        // The last marine strikes first and loses: a 1 against three 6s.
        const Json end = stage.after("set WinCount " + std::to_string(c.sealed) + "\n" +
                                     dice({1, 6, 6, 6}) + "click Assault\n");
        expectReport(end, c.result, what);
        EXPECT_TRUE(end["vars"]["AllDead"]) << what;
        EXPECT_EQ(end["report"]["losses"], "10.00%") << what;
    }
}

}  // namespace
}  // namespace vaskorr

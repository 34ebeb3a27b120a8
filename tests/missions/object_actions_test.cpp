// SPDX-License-Identifier: GPL-3.0-or-later
// The object button: the data unit passed from hand to hand (and fumbled), the archive and the
// toxins picked up, dropped, undone and attached, the consoles that end the phase, and what the
// button offers to whom.
#include <gtest/gtest.h>

#include "scenario.h"

namespace vaskorr {
namespace {

using test::Cells;
using test::Json;

// Opens a mission on a floored board from `dir` and ends the placement, no reinforcements coming.
std::string opening(const test::TempDir& dir, const MapImage& map) {
    // The returned text is only the opening of a script: callers append their own commands, and
    // must end with a dump if they want something to inspect.
    return test::loadMap(dir, "m.map", map) + "set BlipsPerTurn 0\nclick TurnButton\n";
}

// Opens a mission on a floored board, ends the placement and runs `lines` (then dumps).
Json play(const MapImage& map, const std::string& lines) {
    // The directory lives until play returns, so whatever loadMap writes into it stays in place
    // for the whole runScript call.
    test::TempDir dir;
    auto run = test::runScript(opening(dir, map) + lines + "dump\n");
    // EXPECT rather than ASSERT, because this helper returns a value; a failing run prints its
    // errors and the caller's checks go on against whatever dump came back.
    EXPECT_EQ(run.status, 0) << run.errors;
    return run.lastDump();
}

// JSON arrays are indexed by std::size_t, hence the cast; k is the marine's slot, so marine(d, 4)
// is the fifth entry of "marines".
const Json& marine(const Json& d, int k) {
    return d["marines"][static_cast<std::size_t>(k)];
}

// True if any message ends with tail; an empty message list gives false. For example, "Sgt has the
// M.O.K." matches the tail " has the M.O.K." because the last 15 characters agree.
bool endsWith(const Json& messages, const std::string& tail) {
    for (const auto& m : messages) {
        const std::string text = m.get<std::string>();
        // The size test comes first so that text.size() - tail.size() cannot wrap around for a
        // message shorter than the tail.
        if (text.size() >= tail.size() &&
            text.compare(text.size() - tail.size(), tail.size(), tail) == 0)
            return true;
    }
    return false;
}

// KESH 3: slot 0 at (3, 3) with the carrier (slot 4) beside him at (4, 4).
MapImage dataUnitBoard() {
    // The fifth start cell, (4, 4), is diagonally next to (3, 3), so slot 4 stands beside slot 0
    // and a hand-over needs no move first.
    return test::missionBoard(1, 3, {{3, 3}, {6, 3}, {8, 3}, {10, 3}, {4, 4}},
                              test::lattice(5, 11));
}

// The die decides the hand-over: 0.5 passes the data unit to slot 0, while 0.0 fumbles it onto the
// floor under him.
TEST(DataUnit, TakenFromTheCarrierOrFumbledOntoTheTakersCell) {
    struct Case {
        const char* die;
        bool taken;
    };
    for (const Case& c : {Case{"0.5", true}, Case{"0.0", false}}) {
        SCOPED_TRACE(c.die);
        // The first dump is only a snapshot; play returns the last one, so every check below looks
        // at the state after the click.
        Json d = play(dataUnitBoard(), "set mIdx 0\ncall SetButtons\ndump\nrand " +
                                           std::string(c.die) + "\nclick cmdMOK\n");
        // Whatever the die says, the carrier ends with no cargo and no target.
        EXPECT_EQ(marine(d, 4)["cargo"], 0);
        EXPECT_EQ(marine(d, 4)["target"], 0);
        EXPECT_EQ(marine(d, 0)["cargo"], c.taken ? kObjectDataUnit : 0);
        EXPECT_EQ(marine(d, 0)["target"], c.taken ? 1 : 0);
        // Marines start the phase with 4 AP here (undo in the tests below restores 4), so the
        // hand-over costs one point, taken or fumbled.
        EXPECT_EQ(marine(d, 0)["AP"], 3);
        // mokX and mokY hold the taker's cell, (3, 3), in both cases, which is also where a
        // fumbled unit lies.
        EXPECT_EQ(d["vars"]["mokX"], 3);
        EXPECT_EQ(d["vars"]["mokY"], 3);
        EXPECT_FALSE(d["vars"]["undoFlag"]);  // a hand-over cannot be undone
        if (c.taken) {
            EXPECT_TRUE(endsWith(d["messages"], " has the M.O.K."));
            EXPECT_FALSE(d["panel"]["cmdMOK"]["visible"]);  // the carrier has no object action
        } else {
            EXPECT_TRUE(endsWith(d["messages"], "MOK is dropped!"));
            EXPECT_EQ(d["sounds"].back(), "\\sound\\bulkhd.wav");
            EXPECT_EQ(d["panel"]["cmdMOK"]["caption"], "Get MOK");  // it lies at his feet
        }
    }
}

TEST(DataUnit, FromTheFloorAFumbleLeavesItWhereItLay) {
    const std::string dropIt = "set mIdx 0\nrand 0.0\nclick cmdMOK\n";  // fumbled onto (3, 3)
    // The first click fumbles the unit onto (3, 3); the second die, 0.0 or 0.9, decides whether
    // picking it up from the floor fails again or succeeds.
    for (const char* die : {"0.0", "0.9"}) {
        SCOPED_TRACE(die);
        test::TempDir dir;
        auto run = test::runScript(opening(dir, dataUnitBoard()) + dropIt + "rand " + die +
                                   "\nclick cmdMOK\ncell 3 3\ndump\n");
        ASSERT_EQ(run.status, 0) << run.errors;
        // Only a die of exactly 0.0 fumbles; 0.9 succeeds.
        const bool fumbled = std::string(die) == "0.0";
        EXPECT_EQ(printed(run, "layers")[0]["layers"][kLayerObject], fumbled ? kObjectDataUnit : 0);
        EXPECT_EQ(marine(run.lastDump(), 0)["cargo"], fumbled ? 0 : kObjectDataUnit);
        // The AP are 2 either way: 4 at the start, minus one for the fumbled hand-over, minus one
        // for the attempt from the floor.
        EXPECT_EQ(marine(run.lastDump(), 0)["AP"], 2);
    }
}

TEST(DataUnit, TheCarrierIsNeverOfferedTheButton) {
    // The cell under the carrier gets the same layer-1 value that gives slot 1 "Get MOK" in the
    // next test, and the button stays hidden all the same.
    Json d = play(dataUnitBoard(), "set mIdx 4\nset cell 4 4 1 27\ncall SetButtons\n");
    EXPECT_FALSE(d["panel"]["cmdMOK"]["visible"]);
}

// What the button offers with exactly one point left (AP 0, one command point).
TEST(ObjectButton, OneLastPointBuysOnlyTheCheapActions) {
    struct Case {
        const char* what;
        MapImage map;
        std::string lines;
        bool visible;
        const char* caption;
    };
    // With marCP at 1, every case below has exactly one point more than its marine's AP, and
    // SetButtons recomputes the button from that.
    const std::string lastPoint = "set marCP 1\ncall SetButtons\n";
    // VALDREN 6 deploys column by column from the right: slot 0 at (19, 3), slot 4 with the toxins
    // at (3, 3).
    const MapImage toxins = test::missionBoard(3, 6, test::lattice(5, 3), test::lattice(5, 11));
    // Picking up the toxins costs two points: AP 0 with one command point gives 1, so the button
    // is hidden; AP 1 with one command point gives 2, so it is offered.
    const Case cases[] = {
        {"KESH 3: the data unit at his feet", dataUnitBoard(),
         "set mIdx 1\nset cell 6 3 1 27\nset marine 1 AP 0\n" + lastPoint, true, "Get MOK"},
        {"VALDREN 6: the carrier may drop his toxins", toxins,
         "set mIdx 4\nset marine 4 AP 0\n" + lastPoint, true, "Drop Toxins"},
        {"VALDREN 6: picking them up costs two", toxins,
         "set mIdx 0\nset cell 19 3 1 35\nset marine 0 AP 0\n" + lastPoint, false, nullptr},
        {"VALDREN 6: with two points he may", toxins,
         "set mIdx 0\nset cell 19 3 1 35\nset marine 0 AP 1\n" + lastPoint, true, "Get Toxins"},
        {"VALDREN 6: no second load on a cell that holds toxins", toxins,
         "set mIdx 4\nset cell 3 3 1 35\ncall SetButtons\n", false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Json d = play(c.map, c.lines);
        EXPECT_EQ(d["panel"]["cmdMOK"]["visible"], c.visible);
        // A null caption means the button is expected to be hidden, and its caption is not
        // checked.
        if (c.caption) {
            EXPECT_EQ(d["panel"]["cmdMOK"]["caption"], c.caption);
        }
    }
}

TEST(Toxins, DroppedPickedUpAndUndoneWithTheirCarrier) {
    const MapImage map = test::missionBoard(3, 6, test::lattice(5, 3), test::lattice(5, 11));
    // Slot 4 stands at (3, 3) with the toxins.
    Json dropped = play(map, "set mIdx 4\ncall SetButtons\nclick cmdMOK\n");
    // Dropping costs one point: 4 AP become 3, and the carrier loses both his cargo and his
    // target.
    EXPECT_EQ(marine(dropped, 4)["cargo"], 0);
    EXPECT_EQ(marine(dropped, 4)["target"], 0);
    EXPECT_EQ(marine(dropped, 4)["AP"], 3);
    EXPECT_TRUE(endsWith(dropped["messages"], " has dropped the Toxins"));
    // The toxins now lie at his feet, so the same button offers to take them back.
    EXPECT_EQ(dropped["panel"]["cmdMOK"]["caption"], "Get Toxins");

    // Undo restores the cargo, the target and the point spent, so AP is back to 4.
    Json undone = play(map, "set mIdx 4\ncall SetButtons\nclick cmdMOK\nclick btnUndo\n");
    EXPECT_EQ(marine(undone, 4)["cargo"], kObjectToxins);
    EXPECT_EQ(marine(undone, 4)["target"], 1);
    EXPECT_EQ(marine(undone, 4)["AP"], 4);

    // A drop followed by a pickup costs 1 + 2, so 4 AP fall to 1.
    Json again = play(map, "set mIdx 4\ncall SetButtons\nclick cmdMOK\nclick cmdMOK\n");
    EXPECT_EQ(marine(again, 4)["cargo"], kObjectToxins);
    EXPECT_EQ(marine(again, 4)["target"], 1);
    EXPECT_EQ(marine(again, 4)["AP"], 1);
    EXPECT_TRUE(endsWith(again["messages"], " has picked up the Toxins"));
}

TEST(Toxins, AttachedToAnAirPumpTheyWinAtTheEndOfThePhase) {
    const MapImage map = test::missionBoard(3, 6, test::lattice(5, 3), test::lattice(5, 11));
    // Slot 4 at (3, 3) faces east: the pump goes in front of him.
    test::TempDir dir;
    // The value at (4, 3) in layer 2 is the pump; three dumps follow: before the click, after it,
    // and after the turn ends.
    auto run = test::runScript(opening(dir, map) +
                               "set cell 4 3 2 10\n"
                               "set mIdx 4\ncall SetButtons\ndump\nclick cmdMOK\ndump\n"
                               "click TurnButton\ndump\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    const auto dumps = printed(run, "vars");
    // Checking the count first keeps the indexes 0 to 2 below in range.
    ASSERT_EQ(dumps.size(), 3u);
    EXPECT_EQ(dumps[0]["panel"]["cmdMOK"]["caption"], "Attach");
    EXPECT_EQ(marine(dumps[1], 4)["cargo"], 0);
    // Attaching costs two points, so 4 AP become 2.
    EXPECT_EQ(marine(dumps[1], 4)["AP"], 2);
    // WinCount is already 1 after attaching, but the completed report shows only in the third
    // dump, after TurnButton ends the phase.
    EXPECT_EQ(dumps[1]["vars"]["WinCount"], 1);
    EXPECT_EQ(dumps[1]["sounds"].back(), "\\sound\\bulkhd.wav");
    EXPECT_EQ(dumps[2]["report"]["result"], kResultCompleted);
}

TEST(Archive, PickedUpAndUndoneBackToTheFloor) {
    const MapImage map = test::missionBoard(2, 4, test::lattice(5, 3), test::lattice(5, 11));
    // The layer-1 value 34 at (3, 3) puts the archive under slot 0 before the buttons are
    // recomputed.
    const std::string pickUp = "set mIdx 0\nset cell 3 3 1 34\ncall SetButtons\nclick cmdMOK\n";
    Json taken = play(map, pickUp);
    EXPECT_EQ(marine(taken, 0)["cargo"], kObjectArchive);
    // Picking up the archive costs two points: 4 AP become 2.
    EXPECT_EQ(marine(taken, 0)["AP"], 2);
    EXPECT_TRUE(endsWith(taken["messages"], " has picked up the Archive"));
    // While he carries it, no further object action is offered to him.
    EXPECT_FALSE(taken["panel"]["cmdMOK"]["visible"]);

    test::TempDir dir;
    auto run = test::runScript(opening(dir, map) + pickUp + "click btnUndo\ncell 3 3\ndump\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    // Undo puts the archive back in the object layer of (3, 3).
    EXPECT_EQ(printed(run, "layers")[0]["layers"][kLayerObject], kObjectArchive);
    EXPECT_EQ(marine(run.lastDump(), 0)["cargo"], 0);
    // Undo also returns the two points, so AP is 4 again.
    EXPECT_EQ(marine(run.lastDump(), 0)["AP"], 4);
}

// The console missions: slot 0 at (1, 1) faces north, into the void rim, standing on the console
// (or, for the control computer, facing its first part).
TEST(Console, EachMissionsConsoleActionAndItsEnd) {
    struct Case {
        int campaign, mission;
        const char* setCells;
        const char* caption;
        std::vector<std::string> sounds;
        const char* message;
        int cost;
        bool endsThePhase;  // and with it the mission, completed
    };
    // Only the first case leaves the mission running, opening the cargo doors for 2 points; in the
    // other two the phase ends, so their cost is never checked.
    const Case cases[] = {
        {2,
         1,
         "set cell 1 1 1 36\n",
         "Open",
         {"\\sound\\blip.wav", "\\sound\\bulkhd.wav"},
         "Cargo bay doors opened",
         2,
         false},
        {3, 3, "set cell 1 1 1 36\n", "Download", {"\\sound\\blip.wav"}, "Downloading...", 4, true},
        {3,
         4,
         "set cell 1 0 0 1\nset cell 1 0 2 4\n",
         "Use Console",
         {"\\sound\\blip.wav", "\\sound\\closedoor.wav"},
         "Isolated!",
         4,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        Cells squad1 = {{1, 1}, {5, 3}, {7, 3}, {9, 3}, {11, 3}};
        const MapImage map = test::missionBoard(c.campaign, c.mission, squad1,
                                                c.campaign == 3 ? test::lattice(5, 11) : Cells{});
        test::TempDir dir;
        auto run = test::runScript(opening(dir, map) +
                                   "set mIdx 0\n"
                                   "set marine 0 facing 0\n" +
                                   c.setCells + "call SetButtons\ndump\nclick cmdMOK\ndump\n");
        ASSERT_EQ(run.status, 0) << run.errors;
        // The first printed dump is the state before the click, and it holds the caption on offer.
        const Json before = printed(run, "vars")[0];
        const Json& after = run.lastDump();
        EXPECT_EQ(before["panel"]["cmdMOK"]["caption"], c.caption);
        EXPECT_TRUE(before["panel"]["cmdMOK"]["visible"]);
        // Each expected sound may appear anywhere in the sound list, not only at its end.
        for (const auto& sound : c.sounds) {
            bool heard = false;
            for (const auto& s : after["sounds"]) heard = heard || s == sound;
            EXPECT_TRUE(heard) << sound;
        }
        EXPECT_TRUE(endsWith(after["messages"], c.message));
        if (c.endsThePhase) {
            EXPECT_EQ(after["report"]["result"], kResultCompleted);
            EXPECT_EQ(after["vars"]["WinCount"], 1);
        } else {
            EXPECT_TRUE(after["vars"]["CargoDoorsOpen"]);
            // Here the cost is 2, so 4 AP become 2.
            EXPECT_EQ(marine(after, 0)["AP"], 4 - c.cost);
            EXPECT_FALSE(after["panel"]["cmdMOK"]["visible"]);
            // A null report means the mission goes on after the doors open.
            EXPECT_TRUE(after["report"].is_null());
        }
    }
}

}  // namespace
}  // namespace vaskorr

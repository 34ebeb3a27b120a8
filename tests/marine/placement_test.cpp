// SPDX-License-Identifier: GPL-3.0-or-later
// The placement stage: moving within the deployment area, exchanging, the heavy-weapon swap,
// selecting, and turning with the right button. Nothing costs points.
#include <gtest/gtest.h>

#include "scenario.h"

namespace vaskorr {
namespace {

using namespace test;

// Squad 1's area is (5..8, 5), squad 2's (12..14, 5); marines 0 and 1 stand in the first, marine 2
// in the second. (8, 5) holds a closed door.
std::string deployment(const TempDir& dir) {
    // Each call builds a fresh script, so every case starts from the same deployment.
    std::string lines = openBoard(dir);
    for (int x = 5; x <= 8; ++x) lines += setCell(x, 5, kLayerMarker, kMarkerStartSquad1);
    for (int x = 12; x <= 14; ++x) lines += setCell(x, 5, kLayerMarker, kMarkerStartSquad2);
    // The closed door on (8, 5) lies inside squad 1's area, so an area cell can still refuse a
    // marine.
    return lines + doorAt(8, 5, kDoorClosed) + marineAt(0, 5, 5) + marineAt(1, 6, 5) +
           marineAt(2, 12, 5) + "set PlacingMarines true\ncall SetButtons\n";
}

// Sets the mission numbers that decide whether the deployment areas bind.
std::string mission(int campaign, int number) {
    return "set Campaign " + std::to_string(campaign) + "\nset Mission " + std::to_string(number) +
           "\n";
}

// A label, the lines run after the deployment, and what the dump must show.
struct PlacementCase {
    const char* what;
    std::string lines;
    Expectations expected;
};

// Marine 0 on (5, 5) is selected. A plain click moves it, a shift click exchanges with the marine
// clicked, and a right click turns it, all for no AP. Mission 1.6 lets "mapclick 10 10" place it
// outside every area. A right click on (9, 5), in the row, faces east, and one on (5, 9), behind,
// faces south.
TEST(Placement, ClicksArrangeTheSquadsWithinTheirAreas) {
    const PlacementCase cases[] = {
        {"within the area",
         "mapclick 7 5\n",
         {{"/marines/0/x", 7}, {"/marines/0/y", 5}, {"/marines/0/AP", 4}}},
        {"into the other squad's area", "mapclick 13 5\n", {{"/marines/0/x", 5}}},
        {"outside every area", "mapclick 10 10\n", {{"/marines/0/x", 5}}},
        {"onto a closed door", "mapclick 8 5\n", {{"/marines/0/x", 5}}},
        {"onto a wall", "mapclick 7 0\n", {{"/marines/0/x", 5}}},
        {"anywhere in KESH 6",
         mission(1, 6) + "mapclick 10 10\n",
         {{"/marines/0/x", 10}, {"/marines/0/y", 10}}},
        {"exchange within the area",
         "mapclick 6 5 shift\n",
         {{"/marines/0/x", 6}, {"/marines/1/x", 5}, {"/vars/mIdx", 0}}},
        {"no exchange across areas",
         "mapclick 12 5 shift\n",
         {{"/marines/0/x", 5}, {"/marines/2/x", 12}}},
        {"exchange across areas in campaign 1",
         mission(1, 2) + "mapclick 12 5 shift\n",
         {{"/marines/0/x", 12}, {"/marines/2/x", 5}}},
        {"exchange across areas in a sixth mission",
         mission(2, 6) + "mapclick 12 5 shift\n",
         {{"/marines/0/x", 12}, {"/marines/2/x", 5}}},
        {"select", "mapclick 12 5\n", {{"/vars/mIdx", 2}, {"/marines/0/x", 5}}},
        {"right click in the row turns",
         "mapclick 9 5 right\n",
         {{"/marines/0/facing", kEast}, {"/marines/0/AP", 4}}},
        {"right click in the column turns about",
         "mapclick 5 9 right\n",
         {{"/marines/0/facing", kSouth}, {"/marines/0/AP", 4}}},
    };
    TempDir dir;
    for (const PlacementCase& c : cases)
        runAndExpect(deployment(dir) + c.lines, c.expected, c.what);
}

// Each case runs twice, once as a shift click on marine 2 and once as a plain click on (10, 10).
struct MissionPlacementCase {
    int campaign, mission;
    bool acrossAreas;  // marines 0 and 2 trade cells across the two areas
    bool anywhere;     // marine 0 moves out of every area
};

// Which missions free the placement from the deployment areas. A map numbered outside the
// missions follows the exchange rule by its numbers: campaign 1, or a sixth mission.
TEST(Placement, TheMissionDecidesWhetherTheAreasBind) {
    // Exchange across areas holds in campaign 1 or in a sixth mission, so 3.6, 1.9 and 5.6 allow
    // it and 3.5, 4.2 and 0.0 do not. Only 1.6 frees the move out of every area.
    const MissionPlacementCase cases[] = {
        {1, 5, true, false}, {1, 6, true, true},  {3, 5, false, false}, {3, 6, true, false},
        {1, 9, true, false}, {5, 6, true, false}, {4, 2, false, false}, {0, 0, false, false},
    };
    TempDir dir;
    for (const MissionPlacementCase& c : cases) {
        const std::string what = std::to_string(c.campaign) + " " + std::to_string(c.mission);
        // A shift click on marine 2, which stands in squad 2's area.
        runAndExpect(deployment(dir) + mission(c.campaign, c.mission) + "mapclick 12 5 shift\n",
                     {{"/marines/0/x", c.acrossAreas ? 12 : 5}}, what + " exchange");
        // (10, 10) lies outside both areas.
        runAndExpect(deployment(dir) + mission(c.campaign, c.mission) + "mapclick 10 10\n",
                     {{"/marines/0/x", c.anywhere ? 10 : 5}}, what + " move");
    }
}

TEST(Placement, AMoveCarriesTheMarksAlong) {
    TempDir dir;
    auto run = runScript(deployment(dir) + "mapclick 7 5\nmapclick 12 5 shift\n" + mission(1, 1) +
                         "mapclick 12 5 shift\ncell 5 5\ncell 7 5\ncell 12 5\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    const auto cells = printed(run, "layers");
    ASSERT_EQ(cells.size(), 3u);
    // The cell left empty holds no occupant and index -1. The traded cells carry indices 2 and 0.
    EXPECT_EQ(cells[0]["layers"][kLayerOccupant], 0);
    EXPECT_EQ(cells[0]["layers"][kLayerIndex], -1);
    EXPECT_EQ(cells[1]["layers"][kLayerIndex], 2);
    EXPECT_EQ(cells[2]["layers"][kLayerIndex], 0);
}

// The weapon before, the answer queued for the message box, the weapon after, and the question
// asked.
struct SwapCase {
    int weapons;
    const char* answer;
    int after;
    const char* question;  // nullptr: none is asked
};

// A ctrl click on marine 1 offers to swap a flamer for a cannon or back, asks, and leaves
// selection on marine 0. A kinter gets no question.
TEST(Placement, CtrlClickOffersTheHeavyWeaponSwap) {
    const SwapCase cases[] = {
        {kWeaponFlamer, "yes", kWeaponCannon,
         "Do you wish to swap the Heavy Flamer for an Assault Cannon?"},
        {kWeaponFlamer, "no", kWeaponFlamer,
         "Do you wish to swap the Heavy Flamer for an Assault Cannon?"},
        {kWeaponCannon, "yes", kWeaponFlamer,
         "Do you wish to swap the Assault Cannon for a Heavy Flamer?"},
        {kWeaponKinter, "yes", kWeaponKinter, nullptr},
    };
    TempDir dir;
    for (const SwapCase& c : cases) {
        const std::string what = std::to_string(c.weapons) + " " + c.answer;
        Json d = runAndExpect(deployment(dir) + field("marine", 1, "weapons", c.weapons) +
                                  "answer " + c.answer + "\nmapclick 6 5 ctrl\n",
                              {{"/marines/1/weapons", c.after}, {"/vars/mIdx", 0}}, what);
        if (c.question) {
            // Exactly one box is asked, with the expected text and the queued answer recorded.
            ASSERT_EQ(d["boxes"].size(), 1u) << what;
            EXPECT_EQ(d["boxes"][0]["text"], c.question) << what;
            EXPECT_EQ(d["boxes"][0]["answer"], c.answer) << what;
        } else {
            EXPECT_TRUE(d["boxes"].empty()) << what;
        }
    }
}

}  // namespace
}  // namespace vaskorr

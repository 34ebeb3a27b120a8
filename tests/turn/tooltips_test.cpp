// SPDX-License-Identifier: GPL-3.0-or-later
// The tips of the board's cells: what a player hovering a square is told is there.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "scenario.h"
#include "turn/tooltips.h"

namespace vaskorr {
namespace {

using namespace test;

// This square lies inside the used area of floorDeck, unlike (20, 20).
constexpr int kX = 5, kY = 5;

// cellTip gives one line for each thing on the square.
TEST(CellTips, NameWhatStandsOnTheSquare) {
    struct Case {
        const char* what;
        std::function<void(GameState&)> lay;
        const char* tip;
    };
    const Case cases[] = {
        {"bare floor", [](GameState&) {}, ""},
        {"a marine with his points and gun",
         [](GameState& s) {
             // No weapon is given, so the tip names the storm kinter. The overwatch state adds its
             // own clause.
             MarineRecord& m = placeMarine(s, 2, {kX, kY}, kNorth);
             m.name = "VOSK";
             m.actionPoints = 3;
             m.weaponState = kWeaponOverwatch;
         },
         "Marine VOSK: 3 action points, storm kinter, on overwatch"},
        {"a flamer's fuel",
         [](GameState& s) {
             // The action points are not set and the tip reports 4. One shot and one reload are
             // written in the singular, and the jammed state follows.
             MarineRecord& m = placeMarine(s, 3, {kX, kY}, kNorth, kWeaponFlamer);
             m.name = "TASKO";
             m.ammo = 1;
             m.reloads = 1;
             m.weaponState = kWeaponJammed;
         },
         "Marine TASKO: 4 action points, heavy flamer (1 shot, 1 reload), gun jammed"},
        {"a Skarrid",
         [](GameState& s) {
             placeSkarrid(s, 0, {kX, kY}, kSouth);
         },
         "Skarrid"},
        {"a blip keeps its secret",
         [](GameState& s) {
             // The blip's record number is not shown; the tip gives no detail of the contact.
             placeBlip(s, 22, {kX, kY});
         },
         "Blip: an unknown contact"},
        {"a closed door", [](GameState& s) { s.board.map.set(kX, kY, kLayerDoor, kDoorClosed); },
         "Closed door"},
        {"the data unit",
         [](GameState& s) { s.board.map.set(kX, kY, kLayerObject, kObjectDataUnit); },
         "The data unit"},
        {"an exit", [](GameState& s) { s.board.map.set(kX, kY, kLayerMarker, kMarkerExit); },
         "Exit"},
        {"an entry point",
         [](GameState& s) { s.board.map.set(kX, kY, kLayerMarker, kMarkerEntry); }, "Entry point"},
        {"remains", [](GameState& s) { s.board.map.set(kX, kY, kLayerOccupant, kOccupantRemains); },
         "Remains"},
        {"fire with a phase left",
         [](GameState& s) { s.board.map.set(kX, kY, kLayerFire, kFireBurning1); },
         "Fire: dies out at the end of this phase"},
        {"a Skarrid in the fire, one line each",
         [](GameState& s) {
             placeSkarrid(s, 1, {kX, kY}, kNorth);
             // The occupant's line comes before the fire's, and the two are joined by a newline.
             s.board.map.set(kX, kY, kLayerFire, kFireBurning2);
         },
         "Skarrid\nFire: two phases left"},
    };
    for (const Case& c : cases) {
        // Each case starts from a new floorDeck, so nothing laid by one case carries into the
        // next.
        GameState s = floorDeck();
        c.lay(s);
        EXPECT_EQ(cellTip(s, kX, kY), c.tip) << c.what;
    }
    // Outside the used area nothing is told.
    EXPECT_EQ(cellTip(floorDeck(), 20, 20), "");
}

}  // namespace
}  // namespace vaskorr

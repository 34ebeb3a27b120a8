// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures a cell is composed of, bottom first, rule by rule. Every case sets up a few layers
// around the cell (10, 10) of an otherwise empty board and reads the stack back.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "scenario.h"

namespace vaskorr {
namespace {

using namespace test;

// Every rule case reads the one cell (10, 10), well inside the used area and the view, so
// neighbours at ±1 can steer the direction-dependent pictures without touching any board edge.
constexpr int kX = 10, kY = 10;

// One table row: the name goes to SCOPED_TRACE so a failure says which case broke, setup writes
// layers into a fresh board, and expected is the exact stack from the bottom up; an empty list
// means the cell draws nothing, not even the void.
struct Case {
    const char* name;
    std::function<void(GameState&)> setup;
    std::vector<ImageRef> expected;
};

// Copies the ImageStack that cellImages returns into a vector, so EXPECT_EQ can compare it with
// the expected list element by element and print each ImageRef through the operator<< in
// board_state.h.
std::vector<ImageRef> stackOf(const GameState& s, int x, int y) {
    ImageStack stack = cellImages(s, x, y);
    return {stack.begin(), stack.end()};
}

// Each case builds its own pictureBoard before running setup, so layers written by one case never
// leak into the next, and the order of the table does not matter.
void checkCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameState s = pictureBoard();
        c.setup(s);
        EXPECT_EQ(stackOf(s, kX, kY), c.expected);
    }
}

// Coordinates default to the tested cell; the neighbour writes in the exit, entry and door cases
// pass their own.
void set(GameState& s, int layer, int value, int x = kX, int y = kY) {
    s.board.map.set(x, y, layer, value);
}

// A floor cell of style `style` at (10, 10).
std::function<void(GameState&)> floorWith(int style, std::function<void(GameState&)> more = {}) {
    // style and more are captured by value so the returned setup still works after floorWith has
    // returned; more runs after the floor is written and may add layers on top of it or on
    // neighbours.
    return [style, more](GameState& s) {
        set(s, kLayerFloor, style);
        if (more) more(s);
    };
}

// A cell with no floor value shows the void (MiscList 7), a wall picture of its object style
// 1..26, or an entry or exit picture chosen by which neighbour has floor. Exits give north 5, east
// 6, south 7 and west 8, with north checked before west. Entries give east 2, south 3 and west 4.
// Marines on such cells are never drawn, while Skarrids and blips are drawn over skarridImg(9).
TEST(CellRules, CellsWithoutFloor) {
    checkCases({
        {"void", [](GameState&) {}, {miscImg(7)}},
        {"wall style 5", [](GameState& s) { set(s, kLayerObject, 5); }, {wallImg(5)}},
        {"wall style 26", [](GameState& s) { set(s, kLayerObject, 26); }, {wallImg(26)}},
        {"object code on a floorless cell has no wall picture",
         [](GameState& s) { set(s, kLayerObject, 27); },
         {}},
        {"exit with floor to the north",
         [](GameState& s) {
             set(s, kLayerMarker, kMarkerExit);
             set(s, kLayerFloor, 1, kX, kY - 1);
         },
         {entryImg(5)}},
        {"exit with floor to the east",
         [](GameState& s) {
             set(s, kLayerMarker, kMarkerExit);
             set(s, kLayerFloor, 1, kX + 1, kY);
         },
         {entryImg(6)}},
        {"exit with floor to the south",
         [](GameState& s) {
             set(s, kLayerMarker, kMarkerExit);
             set(s, kLayerFloor, 1, kX, kY + 1);
         },
         {entryImg(7)}},
        {"exit with floor to the west",
         [](GameState& s) {
             set(s, kLayerMarker, kMarkerExit);
             set(s, kLayerFloor, 1, kX - 1, kY);
         },
         {entryImg(8)}},
        {"exit with floor north and west takes north",
         [](GameState& s) {
             set(s, kLayerMarker, kMarkerExit);
             set(s, kLayerFloor, 1, kX - 1, kY);
             set(s, kLayerFloor, 1, kX, kY - 1);
         },
         {entryImg(5)}},
        {"exit with a unit waiting on it still shows the exit",
         [](GameState& s) {
             set(s, kLayerMarker, kMarkerExit);
             set(s, kLayerFloor, 1, kX, kY + 1);
             // The exit picture stays and no marine figure is added, although the occupant layer
             // now names a marine.
             placeMarine(s, 0, {kX, kY}, kNorth, kWeaponKinter);
         },
         {entryImg(7)}},
        {"entry with floor to the east",
         [](GameState& s) {
             set(s, kLayerMarker, kMarkerEntry);
             set(s, kLayerFloor, 1, kX + 1, kY);
         },
         {entryImg(2)}},
        {"entry with floor to the west",
         [](GameState& s) {
             set(s, kLayerMarker, kMarkerEntry);
             set(s, kLayerFloor, 1, kX - 1, kY);
         },
         {entryImg(4)}},
        {"bulkhead (entry holding an open door) shows the entry",
         [](GameState& s) {
             set(s, kLayerMarker, kMarkerEntry);
             set(s, kLayerDoor, kDoorOpen);
             set(s, kLayerFloor, 1, kX, kY + 1);
         },
         {entryImg(3)}},
        {"entry marker 2 draws nothing", [](GameState& s) { set(s, kLayerMarker, 2); }, {}},
        {"start-square marker without floor draws nothing",
         [](GameState& s) { set(s, kLayerMarker, kMarkerStartSquad1); },
         {}},
        {"Skarrid waiting outside",
         [](GameState& s) {
             set(s, kLayerMarker, kMarkerEntry);
             set(s, kLayerOccupant, kOccupantSkarrid);
             set(s, kLayerIndex, 3);
             // Skarrid pictures come two frames per facing in the order north, east, south, west,
             // so east with frame 2 gives 2 × 1 + 2 = 4; the other Skarrid cases agree (north 1 →
             // 1, south 2 → 6, west 2 → 8).
             s.board.skarrids[3] = {.state = kSkarridOnBoard, .facing = kEast, .frame = 2};
         },
         {skarridImg(9), skarridImg(4)}},
        {"blip waiting outside",
         [](GameState& s) {
             set(s, kLayerOccupant, kOccupantBlip);
             set(s, kLayerIndex, 7);
             // A blip's picture is its frame number, here BlipList 2, drawn over skarridImg(9)
             // even though this cell has no entry marker.
             s.board.blips[7].state = kBlipOnBoard;
             s.board.blips[7].frame = 2;
         },
         {skarridImg(9), blipImg(2)}},
        {"marine outside the floor draws nothing",
         [](GameState& s) {
             // A marine on a cell that has neither floor nor an entry or exit marker leaves the
             // stack empty.
             placeMarine(s, 0, {kX, kY}, kNorth, kWeaponKinter);
         },
         {}},
        {"negative floor value draws nothing", [](GameState& s) { set(s, kLayerFloor, -1); }, {}},
    });
}

// Any cell outside minX..maxX and minY..maxY shows only the void, whatever its layers hold. minY
// is raised to 5 so that (10, 4) falls outside, and (41, 10) carries a floor value that must be
// ignored.
TEST(CellRules, CellsOutsideTheUsedAreaShowTheVoid) {
    GameState s = pictureBoard();
    s.board.map.set(41, 10, kLayerFloor, 3);  // a floor value beyond maxXused is not drawn
    s.board.minY = 5;
    for (auto [x, y] : {std::pair{41, 10}, {-1, 10}, {10, 31}, {10, 4}, {60, -3}}) {
        SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y));
        EXPECT_EQ(stackOf(s, x, y), std::vector<ImageRef>{miscImg(7)});
    }
}

// A door is drawn over its floor. The picture depends on the door state and on orientation:
// east-west when floor lies to the east or west, north-south otherwise. Closed gives 1 or 2,
// moving 3 or 4, open 5, destroyed 7 or 8. Floor on the up-left diagonal switches to a later
// picture, so closed east-west 1 becomes 9.
TEST(CellRules, Doors) {
    auto corridor = [](bool eastWest, bool upperLeftFloor, i16 door) {
        return floorWith(2, [=](GameState& s) {
            set(s, kLayerDoor, door);
            // Floor is written on both sides here; the one-sided case below shows that floor to
            // the east alone is enough for east-west.
            if (eastWest) {
                set(s, kLayerFloor, 1, kX - 1, kY);
                set(s, kLayerFloor, 1, kX + 1, kY);
            }
            // Only the up-left diagonal is tested as the switch for the later door pictures.
            if (upperLeftFloor) set(s, kLayerFloor, 1, kX - 1, kY - 1);
        });
    };
    checkCases({
        {"closed, east-west", corridor(true, false, kDoorClosed), {floorImg(2), doorImg(1)}},
        {"closed, north-south", corridor(false, false, kDoorClosed), {floorImg(2), doorImg(2)}},
        {"moving", corridor(true, false, kDoorMoving), {floorImg(2), doorImg(3)}},
        {"moving, north-south", corridor(false, false, kDoorMoving), {floorImg(2), doorImg(4)}},
        {"open", corridor(true, false, kDoorOpen), {floorImg(2), doorImg(5)}},
        {"destroyed", corridor(true, false, kDoorDestroyed), {floorImg(2), doorImg(7)}},
        {"destroyed, north-south",
         corridor(false, false, kDoorDestroyed),
         {floorImg(2), doorImg(8)}},
        {"closed, floor up-left", corridor(true, true, kDoorClosed), {floorImg(2), doorImg(9)}},
        {"open, north-south, floor up-left",
         corridor(false, true, kDoorOpen),
         {floorImg(2), doorImg(14)}},
        {"floor on one side only counts as east-west",
         floorWith(2,
                   [](GameState& s) {
                       set(s, kLayerDoor, kDoorClosed);
                       set(s, kLayerFloor, 1, kX + 1, kY);
                   }),
         {floorImg(2), doorImg(1)}},
        {"door value 5 adds nothing", corridor(true, false, 5), {floorImg(2)}},
    });
}

// At (0, 0) the west, north and up-left neighbours lie off the board and read as void, so neither
// east-west floor nor up-left floor is found and the closed door takes the north-south picture 2.
TEST(CellRules, DoorsOnTheBoardEdgeReadMissingNeighboursAsVoid) {
    GameState s = pictureBoard();
    s.board.map.set(0, 0, kLayerFloor, 1);
    s.board.map.set(0, 0, kLayerDoor, kDoorClosed);
    EXPECT_EQ(stackOf(s, 0, 0), (std::vector<ImageRef>{floorImg(1), doorImg(2)}));
}

// Floor styles 1..26 show FloorList at the same position, and 27 shows nothing at all. The object
// layer of a floor cell adds a MiscList picture only for mission objects; wall style codes and
// unknown codes add nothing. Each cryo pod kind reads its own podHits counter: NW 0, NE 1, SW 2,
// SE 3.
TEST(CellRules, FloorsAndMissionObjects) {
    auto object = [](int code) {
        return floorWith(4, [code](GameState& s) { set(s, kLayerObject, code); });
    };
    // counter is the podHits slot that is written, which need not be the one the pod reads; the
    // last case uses this to show SE ignoring slot 2.
    auto pod = [](int code, std::size_t counter, i16 hits) {
        return floorWith(4, [=](GameState& s) {
            set(s, kLayerObject, code);
            // For NW, a value of 1 shows 15 and 0 shows 16, while 2 has no picture. In the last
            // case SE reads its untouched counter 3, which is left at 0, and shows the broken
            // picture 22 rather than the cracked 21.
            s.progress.podHits[counter] = hits;
        });
    };
    checkCases({
        {"bare floor", floorWith(4), {floorImg(4)}},
        {"floor style 26", floorWith(26), {floorImg(26)}},
        {"floor beyond the styles has no picture", floorWith(27), {}},
        {"wall style left on a floor cell adds nothing", object(12), {floorImg(4)}},
        {"data unit", object(kObjectDataUnit), {floorImg(4), miscImg(2)}},
        {"damping controls", object(kObjectDamping), {floorImg(4), miscImg(6)}},
        {"archive", object(kObjectArchive), {floorImg(4), miscImg(4)}},
        {"toxins", object(kObjectToxins), {floorImg(4), miscImg(3)}},
        {"console", object(kObjectConsole), {floorImg(4), miscImg(5)}},
        {"blood", object(kObjectBlood), {floorImg(4), miscImg(26)}},
        {"unknown object code adds nothing", object(50), {floorImg(4)}},
        {"pod NW intact", pod(kObjectPodNW, 0, 1), {floorImg(4), miscImg(15)}},
        {"pod NW broken", pod(kObjectPodNW, 0, 0), {floorImg(4), miscImg(16)}},
        {"pod NW has no picture for 2", pod(kObjectPodNW, 0, 2), {floorImg(4)}},
        {"pod NE intact", pod(kObjectPodNE, 1, 2), {floorImg(4), miscImg(17)}},
        {"pod SE cracked (counter 3)", pod(kObjectPodSE, 3, 1), {floorImg(4), miscImg(21)}},
        {"pod SW broken (counter 2)", pod(kObjectPodSW, 2, 0), {floorImg(4), miscImg(25)}},
        {"pod SE reads counter 3, not 2", pod(kObjectPodSE, 2, 1), {floorImg(4), miscImg(22)}},
    });
}

// Only the fresh flame values add a flame to the stack (FlameList 6 and 7), drawn over the floor
// and under any unit. Burning and the target mark value 10 add nothing here; they appear as rings,
// as the marker tests show. A muzzle flash takes its picture from a marine's facing: east gives
// FlameList 2.
TEST(CellRules, FireAndMuzzleFlash) {
    auto fire = [](i16 value) {
        return floorWith(1, [value](GameState& s) { set(s, kLayerFire, value); });
    };
    checkCases({
        {"fresh flame 8", fire(kFireFresh1), {floorImg(1), flameImg(6)}},
        {"fresh flame 9", fire(kFireFresh2), {floorImg(1), flameImg(7)}},
        {"burning shows as a ring only", fire(kFireBurning2), {floorImg(1)}},
        {"target mark shows as a ring only", fire(10), {floorImg(1)}},
        {"muzzle flash with no marine selected adds nothing",
         floorWith(1,
                   [](GameState& s) {
                       set(s, kLayerFire, kFireMuzzle);
                       // -1 selects no marine, and the muzzle flash then adds nothing, so its
                       // picture must come from a marine.
                       s.turn.selectedMarine = -1;
                   }),
         {floorImg(1)}},
        {"muzzle flash in front of the firing marine takes his facing",
         floorWith(1,
                   [](GameState& s) {
                       set(s, kLayerFire, kFireMuzzle);
                       // The selected marine stands one cell west of the flash, facing east, while
                       // the flash cell itself holds no unit; the flash still takes his facing.
                       placeMarine(s, 3, {kX - 1, kY}, kEast, kWeaponKinter);
                       s.turn.selectedMarine = 3;
                   }),
         {floorImg(1), flameImg(2)}},
        {"muzzle flash of a marine facing east",
         floorWith(1,
                   [](GameState& s) {
                       set(s, kLayerFire, kFireMuzzle);
                       // Here the marine stands on the flash cell, and the flash is drawn under
                       // his figure.
                       placeMarine(s, 2, {kX, kY}, kEast, kWeaponKinter);
                   }),
         {floorImg(1), flameImg(2), marineImg(2)}},
        {"flame under a Skarrid",
         floorWith(1,
                   [](GameState& s) {
                       set(s, kLayerFire, kFireFresh1);
                       set(s, kLayerOccupant, kOccupantSkarrid);
                       set(s, kLayerIndex, 0);
                       // Designated initialisers leave the other Skarrid fields at their defaults;
                       // the flame lies under the Skarrid figure.
                       s.board.skarrids[0] = {
                           .state = kSkarridOnBoard, .facing = kNorth, .frame = 1};
                   }),
         {floorImg(1), flameImg(6), skarridImg(1)}},
    });
}

// Marine figures come four per kind in the order north, east, south, west: kinter from 1, flamer
// from 5, sergeant from 9, cannon from 13, so cannon east is 13 + 1 = 14. The kinter flag beats
// flamer, flamer beats cannon, and a power sword picks the sergeant set even with a kinter.
// Carried mission objects are drawn under the figure.
TEST(CellRules, Marines) {
    auto marine = [](i16 facing, i16 weapons, std::function<void(MarineRecord&)> more = {}) {
        return floorWith(1, [=](GameState& s) {
            // placeMarine returns the record, so more can change cargo, onBoard or closeCombat
            // after the cell has been set up.
            MarineRecord& m = placeMarine(s, 3, {kX, kY}, facing, weapons);
            if (more) more(m);
        });
    };
    // closeCombat alone selects the sergeant pictures; the "sergeant without a gun" case still
    // draws 12 with no weapon flag at all.
    auto sergeant = [](MarineRecord& m) { m.closeCombat = kPowerSword; };
    checkCases({
        {"storm kinter north", marine(kNorth, kWeaponKinter), {floorImg(1), marineImg(1)}},
        {"storm kinter west", marine(kWest, kWeaponKinter), {floorImg(1), marineImg(4)}},
        {"heavy flamer north", marine(kNorth, kWeaponFlamer), {floorImg(1), marineImg(5)}},
        {"heavy flamer south", marine(kSouth, kWeaponFlamer), {floorImg(1), marineImg(7)}},
        {"assault cannon east", marine(kEast, kWeaponCannon), {floorImg(1), marineImg(14)}},
        {"sergeant south", marine(kSouth, kWeaponKinter, sergeant), {floorImg(1), marineImg(11)}},
        {"sergeant without a gun", marine(kWest, 0, sergeant), {floorImg(1), marineImg(12)}},
        {"kinter wins over the others", marine(kEast, 7), {floorImg(1), marineImg(2)}},
        {"flamer wins over the cannon", marine(kEast, 6), {floorImg(1), marineImg(6)}},
        {"no weapon draws no figure", marine(kEast, 0), {floorImg(1)}},
        {"carrying the data unit",
         marine(kNorth, kWeaponKinter, [](MarineRecord& m) { m.cargo = kObjectDataUnit; }),
         {floorImg(1), miscImg(2), marineImg(1)}},
        {"carrying the archive",
         marine(kNorth, kWeaponFlamer, [](MarineRecord& m) { m.cargo = kObjectArchive; }),
         {floorImg(1), miscImg(4), marineImg(5)}},
        {"carrying toxins",
         marine(kSouth, kWeaponKinter, [](MarineRecord& m) { m.cargo = kObjectToxins; }),
         {floorImg(1), miscImg(3), marineImg(3)}},
        {"cargo that cannot be carried is not drawn",
         marine(kSouth, kWeaponKinter, [](MarineRecord& m) { m.cargo = kObjectConsole; }),
         {floorImg(1), marineImg(3)}},
        {"dead marine: splat, no figure",
         marine(kFacingDead, kWeaponKinter, [](MarineRecord& m) { m.onBoard = 0; }),
         {floorImg(1), miscImg(1)}},
        {"dead marine drops his cargo under the splat",
         marine(kFacingDead, kWeaponCannon, [](MarineRecord& m) { m.cargo = kObjectToxins; }),
         {floorImg(1), miscImg(3), miscImg(1)}},
        {"marine index outside the table draws no unit",
         floorWith(1,
                   [](GameState& s) {
                       set(s, kLayerOccupant, kOccupantMarine);
                       set(s, kLayerIndex, 11);
                   }),
         {floorImg(1)}},
    });
}

// Skarrids and blips follow the rules above, and Skarrid frame 0 draws nothing. Remains show the
// splat (MiscList 1). Occupant codes 4..6 map to MiscList 8..10 (code + 4), and 10..13 map to
// MiscList 11..14 (code + 1). Codes 7 and 14 add nothing.
TEST(CellRules, SkarridBlipsAndMachines) {
    auto occupant = [](i16 kind, i16 index = 0) {
        return floorWith(1, [=](GameState& s) {
            set(s, kLayerOccupant, kind);
            set(s, kLayerIndex, index);
        });
    };
    auto skarrid = [](i16 facing, i16 frame) {
        return floorWith(1, [=](GameState& s) {
            set(s, kLayerOccupant, kOccupantSkarrid);
            set(s, kLayerIndex, 31);
            // Index 31 is the highest Skarrid slot that draws; the occupant case with index 32
            // shows that the next one falls outside the table.
            s.board.skarrids[31] = {.state = kSkarridOnBoard, .facing = facing, .frame = frame};
        });
    };
    auto blip = [](i16 frame) {
        return floorWith(1, [=](GameState& s) {
            set(s, kLayerOccupant, kOccupantBlip);
            set(s, kLayerIndex, 26);
            // Slot 26 of the blip table is used to show that a high index still draws.
            s.board.blips[26].state = kBlipOnBoard;
            s.board.blips[26].frame = frame;
        });
    };
    checkCases({
        {"Skarrid north frame 1", skarrid(kNorth, 1), {floorImg(1), skarridImg(1)}},
        {"Skarrid south frame 2", skarrid(kSouth, 2), {floorImg(1), skarridImg(6)}},
        {"Skarrid west frame 2", skarrid(kWest, 2), {floorImg(1), skarridImg(8)}},
        {"Skarrid north with no frame yet has no picture", skarrid(kNorth, 0), {floorImg(1)}},
        {"Skarrid index outside the table", occupant(kOccupantSkarrid, 32), {floorImg(1)}},
        {"blip frame 1", blip(1), {floorImg(1), blipImg(1)}},
        {"blip frame 3", blip(3), {floorImg(1), blipImg(3)}},
        {"remains", occupant(kOccupantRemains), {floorImg(1), miscImg(1)}},
        {"control computer 1", occupant(4), {floorImg(1), miscImg(8)}},
        {"control computer 3", occupant(6), {floorImg(1), miscImg(10)}},
        {"air pump 1", occupant(10), {floorImg(1), miscImg(11)}},
        {"air pump 4", occupant(13), {floorImg(1), miscImg(14)}},
        {"occupant 7 adds nothing", occupant(7), {floorImg(1)}},
        {"occupant 14 adds nothing", occupant(14), {floorImg(1)}},
    });
}

// A full stack, bottom up: floor, door, object, fire, carried object, figure. Blood is MiscList
// 26, fresh flame 2 is FlameList 7, the data unit is MiscList 2, and a flamer facing south is
// MarineList 7.
TEST(CellRules, LayersStackInTheirOrder) {
    GameState s = pictureBoard();
    s.board.map.set(kX, kY, kLayerFloor, 9);
    s.board.map.set(kX, kY, kLayerDoor, kDoorOpen);
    s.board.map.set(kX, kY, kLayerObject, kObjectBlood);
    s.board.map.set(kX, kY, kLayerFire, kFireFresh2);
    placeMarine(s, 5, {kX, kY}, kSouth, kWeaponFlamer).cargo = kObjectDataUnit;
    // The only floor around the cell is up-left, so the open door reads as north-south with the
    // diagonal variant: picture 14.
    s.board.map.set(kX - 1, kY - 1, kLayerFloor, 1);
    EXPECT_EQ(stackOf(s, kX, kY), (std::vector<ImageRef>{floorImg(9), doorImg(14), miscImg(26),
                                                         flameImg(7), miscImg(2), marineImg(7)}));
}

}  // namespace
}  // namespace vaskorr

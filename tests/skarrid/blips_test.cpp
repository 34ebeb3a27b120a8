// SPDX-License-Identifier: GPL-3.0-or-later
// Blips: arrivals at the entry points, the blips a map places, the reveal in the Skarrid phase
// (distance, sight, look-ahead) and the blip's own move.
#include <gtest/gtest.h>

#include <set>

#include "board/entries.h"
#include "board/reveal.h"
#include "scenario.h"
#include "skarrid/blips.h"
#include "state/text.h"
#include "turn/skarrid_phase.h"

namespace vaskorr {
namespace {

using test::BoardGame;
using test::Spot;

// Four entries on the north wall, void above them to wait in.
constexpr const char* kFourEntries =
    "         \n"
    "#E#E#E#E#\n"
    "#.......#\n"
    "#.......#\n"
    "#########";

// Counts only records whose state is kBlipOnBoard, so free and used-up records never add to the
// total.
int blipsOnBoard(const BoardGame& b) {
    int n = 0;
    for (const BlipRecord& r : b.g.s.board.blips) n += r.state == kBlipOnBoard ? 1 : 0;
    return n;
}

// One arrival-rate case: the mission's early and later rates per turn, the turn the rate changes,
// the turn arrivals stop, the options modifier, the current turn and the blip count expected after
// one call.
struct RateCase {
    const char* what;
    int perTurn, perTurn2, changeTurn, stopTurn, modifier, turn, expected;
};

class ArrivalRate : public ::testing::TestWithParam<RateCase> {};

// Passing 0 to bringInBlips leaves the count to the mission fields set above, as the expected
// values show; four entries give room for up to 6 blips.
TEST_P(ArrivalRate, CountsFollowTheTurn) {
    const RateCase& c = GetParam();
    BoardGame b(kFourEntries);
    GameState& s = b.g.s;
    s.mission.blipsPerTurn = static_cast<i16>(c.perTurn);
    s.mission.laterBlipsPerTurn = static_cast<i16>(c.perTurn2);
    s.mission.blipRateChangeTurn = static_cast<i16>(c.changeTurn);
    s.mission.blipsStopTurn = static_cast<i16>(c.stopTurn);
    s.options.blipsPerTurnModifier = static_cast<i16>(c.modifier);
    s.turn.turnCount = static_cast<i16>(c.turn);
    bringInBlips(b.g, 0);
    EXPECT_EQ(blipsOnBoard(b), c.expected) << c.what;
}

// "with the modifier" gives 2 times 3 = 6. At turn 3 the change at turn 4 has not come yet, so the
// count is 1; at turn 4 it is 3. "stop wins over change" is at turn 5, past both turn 2 marks, and
// gives 0 even with modifier 2.
INSTANTIATE_TEST_SUITE_P(Rates, ArrivalRate,
                         ::testing::Values(RateCase{"plain", 2, 0, 0, 0, 1, 0, 2},
                                           RateCase{"with the modifier", 2, 0, 0, 0, 3, 0, 6},
                                           RateCase{"before the change", 1, 3, 4, 0, 1, 3, 1},
                                           RateCase{"from the change on", 1, 3, 4, 0, 1, 4, 3},
                                           RateCase{"stopped", 1, 3, 4, 6, 1, 6, 0},
                                           RateCase{"stop wins over change", 1, 3, 2, 2, 2, 5, 0}));

// With 20 of the 27 records used up, 7 are free; 5 arrive. Asking for 30 more can place at most
// 22, and four later calls of 3 top the board up to exactly kBlipCount.
TEST(Arrival, NeverMoreThan27BlipsAndUsedRecordsComeBack) {
    BoardGame b("                    \n" + std::string("#EEEEEEEEEEEEEEEEEE#\n") +
                "#..................#\n#..................#\n####################");
    for (int k = 0; k < 20; ++k) b.g.s.board.blips[static_cast<std::size_t>(k)].state = kBlipUsedUp;
    bringInBlips(b.g, 5);  // 7 free records: enough
    EXPECT_EQ(blipsOnBoard(b), 5);
    bringInBlips(b.g, 30);  // only 22 more fit; the used records are freed to hold them
    EXPECT_LE(blipsOnBoard(b), kBlipCount);
    for (int call = 0; call < 4; ++call) bringInBlips(b.g, 3);  // an arrival with no place may miss
    EXPECT_EQ(blipsOnBoard(b), kBlipCount);
}

// The entries stand at columns 1, 3, 5 and 7, so four blips under oneBlipPerEntry must take one
// entry each for every seed tried.
TEST(Arrival, OneBlipPerEntrySpreadsThemAndASurplusReusesEntries) {
    for (int seed = 1; seed <= 20; ++seed) {
        BoardGame b(kFourEntries);
        b.rng.seed(static_cast<std::uint64_t>(seed));
        b.g.s.mission.oneBlipPerEntry = 1;
        bringInBlips(b.g, 4);
        std::set<int> columns;
        for (const BlipRecord& r : b.g.s.board.blips)
            if (r.state == kBlipOnBoard) columns.insert(r.x);
        EXPECT_EQ(columns, (std::set<int>{1, 3, 5, 7})) << "seed " << seed;
        bringInBlips(b.g, 6);  // more than there are entries: the procedure still ends
        // 4 from the first call plus 6 from the second: every asked-for blip still arrives.
        EXPECT_EQ(blipsOnBoard(b), 10);
    }
}

// The entries lie at columns 1, 3, 5 and 7, so x <= 4 means only the first two are ever used.
TEST(Arrival, KeshOneNeverUsesItsThirdAndFourthEntries) {
    BoardGame b(kFourEntries, 1, 1);
    bringInBlips(b.g, 12);
    for (const BlipRecord& r : b.g.s.board.blips) {
        if (r.state != kBlipOnBoard) continue;
        EXPECT_TRUE(r.x <= 4) << "a blip at column " << r.x;
    }
}

// With only one entry, at (1,1), the fill order is the entry, the void row above it, and then the
// walls, eight places in all.
TEST(Arrival, AFullEntryFillsTheVoidAroundItThenTheWalls) {
    BoardGame b(
        "   \n"
        "#E#\n"
        "#.#\n"
        "###");
    bringInBlips(b.g, 9);
    // The entry, the three void cells above, then the four walls beside it; the ninth blip finds
    // no place and its record stays free.
    EXPECT_EQ(blipsOnBoard(b), 8);
    // The floor below the entry is never used as an overflow place.
    EXPECT_EQ(b.at({1, 2}, kLayerOccupant), kOccupantNone);
    // The ninth blip's record must stay kBlipFree rather than be left half-placed.
    int free = 0;
    for (const BlipRecord& r : b.g.s.board.blips) free += r.state == kBlipFree ? 1 : 0;
    EXPECT_EQ(free, kBlipCount - 8);
}

// Without any 'E' cell, even a nonzero rate and modifier place nothing.
TEST(Arrival, NoEntryNoBlip) {
    BoardGame b("#####\n#...#\n#####");
    b.g.s.mission.blipsPerTurn = 3;
    b.g.s.options.blipsPerTurnModifier = 1;
    bringInBlips(b.g, 0);
    EXPECT_EQ(blipsOnBoard(b), 0);
}

// The entry is at (1,1); the marine at (1,3) is two cells in, so the check has to look past the
// first floor cell to see the crowding.
TEST(Arrival, ACrowdedEntryMakesTheNewcomerWaitTwoTurns) {
    for (bool crowded : {false, true}) {
        BoardGame b(
            "   \n"
            "#E#\n"
            "#.#\n"
            "#.#\n"
            "###");
        if (crowded) b.marine(0, {1, 3}, kNorth);  // two cells in: found by the look further in
        bringInBlips(b.g, 1);
        for (const BlipRecord& r : b.g.s.board.blips) {
            if (r.state != kBlipOnBoard) continue;
            EXPECT_EQ(r.delay, crowded ? 2 : 0);
            EXPECT_EQ(r.hold, crowded ? 1 : 0);
        }
    }
}

// Entry side comes from the floor next to the entry: (4,1) is floor, so the entry at (3,1) faces
// east.
TEST(EntryTests, DirectionAndTheDepthRule) {
    BoardGame b(
        "   #########\n"
        "   E.......#\n"
        "   #########");
    EXPECT_EQ(isEntryAt(b.g.s, 3, 1), 1);
    EXPECT_EQ(isEntryAt(b.g.s, 4, 1), 0);
    EXPECT_EQ(entrySide(b.g.s, 3, 1), kEast);
    EXPECT_EQ(entrySide(b.g.s, 1, 1), kNorth);  // nothing beside: north
    // Down a lone corridor the look reaches six cells in, and no further.
    b.skarrid(0, {10, 1}, kWest);
    // The entry is at column 3, so (10,1) is the seventh cell in and lies beyond the look.
    EXPECT_FALSE(entryBlocked(b.g.s, 3, 1, kEast, 0));
    b.skarrid(1, {9, 1}, kWest);
    // (9,1) is the sixth cell in, the deepest one the look reaches, so this Skarrid blocks the
    // entry.
    EXPECT_TRUE(entryBlocked(b.g.s, 3, 1, kEast, 0));
}

// Ten columns by three rows of '*' give 30 blip cells, 3 more than kBlipCount. Each cell's index
// layer is set to 5 before registration.
TEST(MapBlips, EachCellNamesTheRecordDrawnAndBeyond27TheRestLeave) {
    std::string rows = "##############################\n";
    for (int y = 0; y < 3; ++y)
        rows += concat("#", std::string(10, '*'), std::string(18, '.'), "#\n");
    rows += "##############################";
    BoardGame b(rows);
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 3; ++y) b.set({x, y}, kLayerIndex, 5);  // what the file says
    registerMapBlips(b.g);
    // Registration keeps 27 cells and clears the 3 cells of column 10, the last column scanned.
    EXPECT_EQ(blipsOnBoard(b), kBlipCount);
    int left = 0;
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 3; ++y) left += b.at({x, y}, kLayerOccupant) == kOccupantBlip;
    EXPECT_EQ(left, kBlipCount);
    // Column by column: the last three cells of the scan are the ones cleared.
    EXPECT_EQ(b.at({10, 1}, kLayerOccupant), kOccupantNone);
    EXPECT_EQ(b.at({10, 3}, kLayerOccupant), kOccupantNone);
    EXPECT_EQ(b.at({9, 3}, kLayerOccupant), kOccupantBlip);
    // The board names the records: the destructor checks every record against its cell.
}

// The phase's reveal by distance: 9 cells away shows itself, 10 does not; no marine sees either.
TEST(PhaseReveal, WithinNineCellsABlipShowsItselfAFalseContactWithinTwo) {
    // A case is a blip record, the distance wanted and whether it should be revealed. Record 4
    // shows at 9 and not at 10; record 25 shows at 2 and not at 3.
    struct Case {
        int blip, distance;
        bool revealed;
    };
    for (Case c : {Case{4, 9, true}, Case{4, 10, false}, Case{25, 3, false}, Case{25, 2, true}}) {
        BoardGame b(
            "##############\n"
            "#............#\n"
            "############.#\n"
            "#............#\n"
            "##############");
        b.marine(0, {1, 1}, kWest);                    // facing a wall: it sees nothing
        // Placing the blip at x = distance - 1 on row 3 makes |dx| + |dy| from the marine equal
        // the distance. For distance 9 the blip is at (8,3): 7 + 2 = 9.
        b.blip(c.blip, {c.distance - 1, 3}).hold = 1;  // held: it does not move
        revealAndMovePasses(b.g);
        // A reveal is seen through the record turning kBlipUsedUp.
        EXPECT_EQ(b.blipRecord(c.blip).state == kBlipUsedUp, c.revealed)
            << "record " << c.blip << " at " << c.distance;
    }
}

// The door at (4,2) joins the two corridors. The marine at (1,1) faces east down the upper one,
// where the blip's path would come through the door.
TEST(LookAhead, ABlipWhosePathPassesADoorIntoSightIsRevealedWhereItStands) {
    BoardGame b(
        "##########\n"
        "#........#\n"
        "####+#####\n"
        "#........#\n"
        "##########");
    b.marine(0, {1, 1}, kEast);
    b.blip(4, {8, 3});
    revealIfPathSeen(b.g, 4);
    EXPECT_EQ(b.blipRecord(4).state, kBlipUsedUp);
    // The Skarrid appears on the blip's own cell, and the door stays shut, so the look-ahead only
    // reveals and does not move anything.
    EXPECT_EQ(b.at({8, 3}, kLayerOccupant), kOccupantSkarrid);
    EXPECT_EQ(b.at({4, 2}, kLayerDoor), kDoorClosed);
    // Without a marine looking down the far corridor nothing happens.
    BoardGame c(
        "##########\n"
        "#........#\n"
        "####+#####\n"
        "#........#\n"
        "##########");
    c.marine(0, {1, 1}, kWest);
    c.blip(4, {8, 3});
    revealIfPathSeen(c.g, 4);
    EXPECT_EQ(c.blipRecord(4).state, kBlipOnBoard);
    EXPECT_EQ((Spot{c.blipRecord(4).x, c.blipRecord(4).y}), (Spot{8, 3}));
}

// With a draw of 0.0 the blip moves 4 cells, from 1 to 5; with 0.99 it moves 6, to 7. A closed
// door at 4 uses one of those six moves, so it ends at 6.
TEST(BlipMove, MovesFourToSixCellsAndADoorCostsAMove) {
    struct Case {
        double draw;
        int door, endX;
    };
    for (Case c : {Case{0.0, 0, 5}, Case{0.99, 0, 7}, Case{0.99, 4, 6}}) {
        BoardGame b("################\n#..............#\n################");
        b.marine(0, {14, 1}, kWest);
        b.blip(4, {1, 1});
        if (c.door) b.set({c.door, 1}, kLayerDoor, kDoorClosed);
        // The forced value is the random draw that sets how far the blip moves.
        b.force({c.draw});
        moveBlip(b.g, 4);
        EXPECT_EQ(b.blipRecord(4).x, c.endX) << c.draw << " door " << c.door;
        EXPECT_EQ(b.blipRecord(4).moved, 1);
        if (c.door) {
            EXPECT_EQ(b.at({c.door, 1}, kLayerDoor), kDoorOpen);
        }
    }
}

// The entry is at (3,3) with void below. A blip waiting at (3,4) with the way clear comes in and
// goes on to (3,2), next to the marine. If a Skarrid already stands at (3,2), the blip stays in
// the void and its delay is set to 1.
TEST(BlipMove, AHeldBlipStaysAndAWaitingOneComesInWhenTheWayIsFree) {
    constexpr const char* kEntry = "#######\n#.....#\n###.###\n###E###\n       ";
    for (bool crowded : {false, true}) {
        BoardGame b(kEntry);
        b.marine(0, {3, 1}, kSouth);
        if (crowded) b.skarrid(0, {3, 2}, kNorth);
        b.blip(4, {3, 4});
        b.force({0.0});
        moveBlip(b.g, 4);
        const BlipRecord& r = b.blipRecord(4);
        EXPECT_EQ(r.moved, 1);
        // In onto the entry, then on to the marine; or it waits below.
        EXPECT_EQ((Spot{r.x, r.y}), crowded ? (Spot{3, 4}) : (Spot{3, 2})) << crowded;
        EXPECT_EQ(r.delay, crowded ? 1 : 0);
    }
    // A blip with hold 1 at the entry stays where it is, yet it is still marked as moved.
    BoardGame held(kEntry);
    held.marine(0, {3, 1}, kSouth);
    held.blip(4, {3, 3}).hold = 1;
    moveBlip(held.g, 4);
    EXPECT_EQ(held.blipRecord(4).y, 3);
    EXPECT_EQ(held.blipRecord(4).moved, 1);
}

class BlipCounts : public ::testing::TestWithParam<int> {};

// Each record is chosen so that its Skarrid count equals the parameter: 25 gives 0, 0 gives 1, 10
// gives 2, 13 gives 3, and 22 to 24 give 4 to 6. Every Skarrid must appear in the 3 by 3 block
// around (3,2).
TEST_P(BlipCounts, ABlipBecomesThatManySkarridAroundItsCell) {
    const int count = GetParam();
    BoardGame b("#######\n#.....#\n#.....#\n#.....#\n#######");
    const int record = count == 0   ? 25
                       : count == 1 ? 0
                       : count == 2 ? 10
                       : count == 3 ? 13
                                    : 18 + count;
    b.blip(record, {3, 2});
    revealBlip(b.g, record);
    int skarrid = 0;
    for (int x = 2; x <= 4; ++x)
        for (int y = 1; y <= 3; ++y) skarrid += b.at({x, y}, kLayerOccupant) == kOccupantSkarrid;
    EXPECT_EQ(skarrid, count);
    if (count > 0) {
        EXPECT_EQ(b.at({3, 2}, kLayerOccupant), kOccupantSkarrid);
    }
}

// Covers counts 0 through 6.
INSTANTIATE_TEST_SUITE_P(Counts, BlipCounts, ::testing::Range(0, 7));

}  // namespace
}  // namespace vaskorr

namespace vaskorr {
namespace {

// Each record field is given a nonzero value first, so installMap has to reset it for the checks
// to pass.
TEST(OpeningAMap, EveryUnitRecordStartsFresh) {
    test::BoardGame b(kFourEntries);
    BlipRecord& blip = b.blip(3, {1, 1});
    blip.delay = 2;
    blip.hold = 1;
    blip.moved = 1;
    blip.distance = 7;
    SkarridRecord& r = b.skarrid(5, {2, 2}, kWest);
    r.distance = 4;
    r.moved = 1;
    r.hold = 3;
    installMap(b.g.s, test::boardFromText(kFourEntries), "again.map");
    const BlipRecord& freshBlip = b.blipRecord(3);
    EXPECT_EQ(freshBlip.state, 0);
    EXPECT_EQ(freshBlip.delay, 0);
    EXPECT_EQ(freshBlip.hold, 0);
    EXPECT_EQ(freshBlip.moved, 0);
    EXPECT_EQ(freshBlip.distance, 0);
    // Resetting leaves count set from kBlipSkarridCounts[3], not zero.
    EXPECT_EQ(freshBlip.count, kBlipSkarridCounts[3]);
    const SkarridRecord& freshSkarrid = b.skarridRecord(5);
    EXPECT_EQ(freshSkarrid.state, 0);
    EXPECT_EQ(freshSkarrid.facing, 0);
    EXPECT_EQ(freshSkarrid.distance, 0);
    EXPECT_EQ(freshSkarrid.moved, 0);
    EXPECT_EQ(freshSkarrid.hold, 0);
}

}  // namespace
}  // namespace vaskorr

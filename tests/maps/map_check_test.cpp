// SPDX-License-Identifier: GPL-3.0-or-later
// The map checker on one small deck that passes every rule, broken one rule at a time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "map_check.h"
#include "scenario.h"

namespace vaskorr {
namespace {

using test::boardFromText;

// A deck of 31 x 27 cells: room A (9..11, 7..9) with its door at (10, 10); a big room
// (6..11, 18..23) holding KESH 1's south room and KESH 4's room B, doors at (5, 22) and (10, 17);
// the start room with squad 1 on row 6 and squad 2 on row 8; eight entries; one exit at (27, 7);
// a dead-end stub behind the door at (17, 4) that leads to TORVAK 2's late exit (17, 1).
constexpr const char* kDeck = R"(

   #E#      #E# ###
   #.#      #.# #.#
   #.#      #.# #.#
   #.#      #.###+##########
   #.#      #.##...........#
   #.#  #####.##.11111.....#
   #.#  #...#.##...........X
   #.#  #...#.##.22222.....#
   #.#  #...#.##...........#
   #.#  ##+##.#######+######
   #.#   #.##.#     #.#
  ##.#####.##.#######.#######
  E.....+...................E
  ##.#####.#####.#######.####
   #.#   #.#   #.#     #.#
   #.#   #.#   #.#     #.#
 ###.#####+##  #.#     #.#
 E...#......#  #.#     #.#
 ###.#......#  #.#     #.#
   #.#......#  #.#     #.#
   #.#......#  #.#     #.#
   #.+......#  #.#     #.#
   ###......#  #.#     #.#
     ###.####  #.#     #.#
       #E#     #E#     #E#
)";

// A board from rows whose used area goes on past the last wall drawn (around the entries).
MapImage boardWithArea(const char* rows, int campaign, int mission, const std::string& extra,
                       int maxX, int maxY) {
    // boardFromText sets the area from the drawn rows alone, so the bounds are overwritten
    // afterwards. Cells past the last wall then lie inside the used area. The checker treats these
    // differently from cells outside it: "cell 40 40" gives an area fault, while the void cell
    // (29, 20) gives door, exit or start faults in the broken boards.
    MapImage map =
        boardFromText(rows, static_cast<i16>(campaign), static_cast<i16>(mission), extra);
    map.maxX = static_cast<i16>(maxX);
    map.maxY = static_cast<i16>(maxY);
    return map;
}

// The deck for a mission, `extra` holding `cell` lines that change it.
MapImage deck(int campaign, int mission, const std::string& extra = {}) {
    // kDeck's widest row ends at x 28 and its last row is y 25. The bounds 30 and 26 therefore
    // leave two void columns and one void row inside the area, where broken boards put stray
    // entries, exits, doors and start squares at (29, 20) and (29, 5).
    return boardWithArea(kDeck, campaign, mission, extra, 30, 26);
}

// Turns a fault list into indented lines for a failure message; an empty list gives an empty
// string, so a passing check adds nothing.
std::string listed(const std::vector<MapFault>& faults) {
    std::string text;
    for (const MapFault& f : faults) text += "\n  " + describe(f);
    return text;
}

// Missions whose needs the deck meets as it stands or with a few cells added.
struct GoodBoard {
    const char* what;
    int campaign, mission;
    // The `cell X Y LAYER=VALUE` lines appended to the deck's source; empty when the bare deck
    // already meets the mission.
    std::string extra;
};

// Several of these runs of `cell` lines are shared by the good and the broken boards, so a broken
// case differs from a passing one in a single rule.
const std::string kToxinsInAlcove = "cell 4 5 object=35\n";
const std::string kDampingInStartRoom = "cell 25 6 object=28\n";
const std::string kThreeBulkheads = "cell 4 1 door=2\ncell 13 1 door=2\ncell 2 13 door=2\n";
// Clears the exit marker at (27, 7) and walls that cell in, leaving the deck with no exit at all.
const std::string kNoExit = "cell 27 7 marker=0 object=1\n";
// Puts bulkheads on the entries at (4, 1), (13, 1), (2, 13) and (28, 13) and clears the ones at
// (24, 25), (8, 25) and (1, 18), which leaves (16, 25) a plain entry. VALDREN 1 clears that one
// too; VALDREN 3 keeps it and still passes.
const std::string kFourBulkheadsOnly =
    "cell 4 1 door=2\ncell 13 1 door=2\ncell 2 13 door=2\ncell 28 13 door=2\n"
    "cell 24 25 marker=0\ncell 8 25 marker=0\ncell 1 18 marker=0\n";
const std::string kComputer = "cell 24 5 occupant=4\ncell 25 5 occupant=5\n";
// The codes are the ones the legend gives to '(', ')', '[' and ']', laid out as a 2 x 2 group at x
// 24..25, y 8..9 in the start room's east end; kPump fills the same four cells with occupants.
const std::string kPods =
    "cell 24 8 object=78\ncell 25 8 object=79\ncell 24 9 object=81\ncell 25 9 object=80\n";
const std::string kPump =
    "cell 24 8 occupant=10\ncell 25 8 occupant=11\ncell 24 9 occupant=12\ncell 25 9 occupant=13\n";
// KESH 2: six landing blocks, two in the start room and four in the big room.
const std::string kLandingBlocks =
    "cell 18 6 marker=0\ncell 19 6 marker=0\ncell 21 6 marker=0\n"
    "cell 7 19 marker=10\ncell 10 19 marker=10\ncell 7 22 marker=10\ncell 10 22 marker=10\n";

// A function-local static, built on the first call and returned by reference, so the strings
// joined from the constants above are built only once.
const std::vector<GoodBoard>& goodBoards() {
    static const std::vector<GoodBoard> boards = {
        {"KESH 1", 1, 1, ""},
        {"KESH 2", 1, 2, kLandingBlocks},
        {"KESH 3", 1, 3, ""},
        {"KESH 4", 1, 4, ""},
        {"KESH 5", 1, 5, ""},
        {"KESH 6", 1, 6, kToxinsInAlcove},
        {"TORVAK 1", 2, 1, "cell 4 5 object=36\n"},
        {"TORVAK 2", 2, 2, kNoExit},
        {"TORVAK 4", 2, 4, "cell 25 9 object=34\n"},
        {"TORVAK 5", 2, 5, kThreeBulkheads + kDampingInStartRoom},
        {"VALDREN 1", 3, 1, kFourBulkheadsOnly + "cell 16 25 marker=0\n"},
        {"VALDREN 2", 3, 2, "cell 25 9 occupant=3\n"},
        {"VALDREN 3", 3, 3, kFourBulkheadsOnly + "cell 4 5 object=36\n"},
        {"VALDREN 4", 3, 4, kComputer + "cell 26 5 occupant=6\n"},
        {"VALDREN 5", 3, 5, kPods},
        {"VALDREN 6", 3, 6, kPump},
    };
    return boards;
}

TEST(MapCheck, TheDeckMeetsTheNeedsOfEveryMissionItIsFittedFor) {
    for (const GoodBoard& b : goodBoards()) {
        // Every good board starts from the same deck. A fault here therefore means the deck, or
        // that mission's extra lines, no longer suit the mission.
        auto faults = checkMap(deck(b.campaign, b.mission, b.extra));
        EXPECT_TRUE(faults.empty()) << b.what << listed(faults);
    }
}

// One rule broken: every fault found names that rule, one of them the cell at fault (-1, -1 for
// the map as a whole), and there are exactly `faults` of them.
struct BrokenBoard {
    const char* what;
    int campaign, mission;
    std::string extra;
    const char* rule;
    int x, y;
    // The exact number of faults the checker must report: 1 unless the broken cell trips its rule
    // more than once, as the walled landing block does (3), as do the missing pods (4) and the
    // swapped pump parts (5).
    int faults = 1;
    // Applied to the built map for changes a `cell` line cannot express, such as the header's
    // version.
    void (*edit)(MapImage&) = nullptr;
};

const std::vector<BrokenBoard>& brokenBoards() {
    // 28 blips in the start room, on the rows between the squads' squares.
    static const std::string kManyBlips = [] {
        std::string lines;
        int placed = 0;
        // Each row offers x 16..26, eleven cells, and `placed` stops the inner loop at 28. Rows 5
        // and 7 fill completely (22 blips), and row 9 takes x 16..21 (6 more), which makes 28.
        for (int y : {5, 7, 9})
            for (int x = 16; x <= 26 && placed < 28; ++x, ++placed)
                lines += "cell " + std::to_string(x) + " " + std::to_string(y) + " occupant=3\n";
        return lines;
    }();
    // The rule strings are the checker's own labels. For a case expecting (-1, -1), it is enough
    // that some fault carries no cell, i.e. is about the map as a whole.
    static const std::vector<BrokenBoard> boards = {
        // Header, area and layers.
        {"old header", 1, 5, "", "header", -1, -1, 1, [](MapImage& m) { m.version = 1; }},
        {"no such mission", 4, 1, "", "header", -1, -1},
        {"a value outside the used area", 1, 5, "cell 40 40 floor=1", "area", 40, 40},
        {"fire", 1, 5, "cell 20 7 fire=1", "layers", 20, 7},
        {"occupant index", 1, 5, "cell 20 7 index=2", "layers", 20, 7},
        {"spare layer", 1, 5, "cell 20 7 spare9=1", "layers", 20, 7},
        {"door state 4", 1, 5, "cell 20 7 door=4", "door", 20, 7},
        {"a marine in the file", 1, 5, "cell 20 7 occupant=1", "occupant", 20, 7},
        {"an occupant off the floor", 1, 5, "cell 0 0 occupant=3", "occupant", 0, 0},
        {"entry marker 2", 1, 5, "cell 4 1 marker=2", "marker", 4, 1},
        {"floor style 30", 1, 5, "cell 20 7 floor=30", "floor", 20, 7},
        {"unknown object on floor", 1, 5, "cell 20 7 object=50", "object", 20, 7},
        {"an object off the floor", 1, 5, "cell 0 0 object=27", "object", 0, 0},
        // Entries and bulkheads.
        {"entry on floor", 1, 5, "cell 4 1 floor=1", "entry", 4, 1},
        {"entry in a wall", 1, 5, "cell 4 1 object=3", "entry", 4, 1},
        {"entry away from floor", 1, 5, "cell 29 20 marker=1", "entry", 29, 20},
        {"two floor cells by an entry", 1, 5, "cell 3 2 floor=1 object=0", "entry", 4, 1},
        {"too little void by an entry", 1, 5, "cell 4 0 object=1", "entry", 4, 1},
        {"computer on an entry's approach", 1, 5, "cell 7 22 occupant=4", "fixture", 7, 22},
        {"entry cut off from the squad", 1, 5, "cell 24 14 floor=0 object=1", "reach", 24, 25},
        {"closed bulkhead", 1, 5, "cell 4 1 door=1", "bulkhead", 4, 1},
        {"bulkhead in KESH 1", 1, 1, "cell 4 1 door=2", "bulkhead", -1, -1},
        {"KESH 4 with seven entries", 1, 4, "cell 1 18 marker=0", "entry", -1, -1},
        {"TORVAK 5 with two bulkheads", 2, 5,
         "cell 4 1 door=2\ncell 13 1 door=2\n" + kDampingInStartRoom, "bulkhead", -1, -1},
        {"VALDREN 1 with a plain entry", 3, 1, kFourBulkheadsOnly, "bulkhead", 16, 25},
        // Exits.
        {"exit on floor", 1, 5, "cell 27 7 floor=1", "exit", 27, 7},
        {"exit in an entry's block", 1, 5, "cell 3 12 marker=15 object=0", "exit", 3, 12},
        {"exit away from floor", 1, 5, "cell 29 20 marker=15", "exit", 29, 20},
        {"exit out of reach", 1, 5, "cell 17 4 floor=0 object=1 door=0\ncell 17 1 marker=15",
         "reach", 17, 1},
        {"KESH 3 without an exit", 1, 3, kNoExit, "exit", -1, -1},
        {"TORVAK 2 with an exit", 2, 2, "", "exit", 27, 7},
        {"TORVAK 2's late exit walled in", 2, 2, kNoExit + "cell 17 2 floor=0 object=1", "fixed",
         17, 1},
        // Doors.
        {"door in column 0", 1, 5, "cell 0 13 floor=1 door=1", "door", 0, 13},
        {"door without floor", 1, 5, "cell 29 20 door=1", "door", 29, 20},
        {"door in the open", 1, 5, "cell 20 7 door=1", "door", 20, 7},
        // Start squares.
        {"start square on a door", 1, 5, "cell 21 10 marker=10", "start", 21, 10},
        {"start square with a computer", 1, 5, "cell 17 6 occupant=5", "start", 17, 6},
        {"start square off the floor", 1, 5, "cell 29 20 marker=10", "start", 29, 20},
        {"start square on its own", 1, 5, "cell 29 20 floor=1 marker=11", "reach", 29, 20},
        {"squad 2 short of a square", 1, 5, "cell 21 8 marker=0", "roster", -1, -1},
        {"KESH 2 landing blocks overlap", 1, 2, kLandingBlocks + "cell 22 7 marker=10", "landing",
         22, 7},
        {"KESH 2 landing block on walls", 1, 2, kLandingBlocks + "cell 26 8 marker=10", "landing",
         27, 7, 3},
        // Placed blips.
        {"blip on a closed door", 1, 5, "cell 8 13 occupant=3", "blip", 8, 13},
        {"blip out of reach", 1, 5, "cell 29 20 floor=1 occupant=3", "reach", 29, 20},
        {"28 blips", 1, 5, kManyBlips, "blip", -1, -1},
        {"VALDREN 2 without blips", 3, 2, "", "blip", -1, -1},
        // Rooms to burn.
        {"KESH 1 room with a pillar", 1, 1, "cell 7 22 floor=0 object=1", "room", 7, 22},
        {"KESH 4 room A shut", 1, 4, "cell 10 10 floor=0 object=1 door=0", "room", 10, 8},
        // Mission objects.
        {"KESH 3 with the data unit on the floor", 1, 3, "cell 20 7 object=27", "object", 20, 7},
        {"KESH 6 without toxins", 1, 6, "", "object", -1, -1},
        {"KESH 6 with two toxins", 1, 6, kToxinsInAlcove + "cell 13 5 object=35", "object", -1, -1},
        {"KESH 6 toxins in the open", 1, 6, "cell 20 7 object=35", "object", 20, 7},
        {"TORVAK 1 without a console", 2, 1, "", "object", -1, -1},
        {"TORVAK 1 console in the open", 2, 1, "cell 20 7 object=36", "object", 20, 7},
        {"TORVAK 4 archive out of reach", 2, 4, "cell 29 20 floor=1 object=34", "reach", 29, 20},
        {"TORVAK 5 damping in the west", 2, 5, kThreeBulkheads + "cell 9 8 object=28", "object", 9,
         8},
        {"TORVAK 5 damping on a door", 2, 5, kThreeBulkheads + "cell 21 10 object=28", "object", 21,
         10},
        {"TORVAK 5 damping out of sight", 2, 5, kThreeBulkheads + "cell 29 5 floor=1 object=28",
         "sight", 29, 5},
        {"VALDREN 4 computer without part 6", 3, 4, kComputer, "computer", -1, -1},
        {"VALDREN 5 without pods", 3, 5, "", "pods", -1, -1, 4},
        {"VALDREN 6 pump parts swapped", 3, 6,
         "cell 24 8 occupant=11\ncell 25 8 occupant=10\ncell 24 9 occupant=12\n"
         "cell 25 9 occupant=13\n",
         "pump", 24, 8, 5},
        {"computer in a corridor", 1, 5, "cell 17 2 occupant=4", "fixture", 17, 2},
    };
    return boards;
}

TEST(MapCheck, EachBrokenRuleIsFoundAtItsCell) {
    for (const BrokenBoard& b : brokenBoards()) {
        // One test runs every case, so the trace tags each failure with the case's name.
        SCOPED_TRACE(b.what);
        MapImage map = deck(b.campaign, b.mission, b.extra);
        // The edit runs after deck(), so it changes the finished map rather than the source text.
        if (b.edit) b.edit(map);
        auto faults = checkMap(map);
        // The count is exact, so a broken rule that drags in extra faults fails the case even when
        // the expected cell is found.
        EXPECT_EQ(static_cast<int>(faults.size()), b.faults) << listed(faults);
        bool named = false;
        for (const MapFault& f : faults) {
            EXPECT_EQ(f.rule, b.rule) << describe(f);
            // Only one fault has to sit at the expected cell; the rest may be elsewhere, but every
            // one must carry the same rule.
            named = named || (f.x == b.x && f.y == b.y);
        }
        EXPECT_TRUE(named) << "no fault at (" << b.x << ", " << b.y << ")" << listed(faults);
    }
}

// TORVAK 6 on a hall of 32 x 32 cells: seven start squares in the middle, the entries at
// (13, 1) and (9, 30) at the ends of a corridor each, the second-wave cells (29, 12) and (29, 18)
// outside two east doors, two exits in the west wall.
constexpr const char* kTorvak6Hall = R"(

            #E#
            #.#
            #.#
            #.#
            #.#
            #.#
            #.#
    #########+##############
    #......................#
    #......................#
    #......................###
    X......................+.
    #......................###
    #......................#
    #.......1111111........#
    #......................#
    #......................###
    X......................+.
    #......................###
    #......................#
    #......................#
    #####+##################
        #.#
        #.#
        #.#
        #.#
        #.#
        #.#
        #.#
        #E#)";

TEST(MapCheck, TorvakSixKeepsItsEntriesAndSecondWaveCells) {
    struct Case {
        const char* what;
        std::string extra;
        std::vector<std::string> faults;  // "rule (x, y)", or the rule alone for the whole map
    };
    // Here the whole list of "rule (x, y)" strings is compared in order, so duplicates and the
    // checker's order count. A third entry at (29, 12) must give one map-wide entry fault and the
    // same fixed fault twice.
    const Case cases[] = {
        {"as drawn", "", {}},
        {"a third entry", "cell 29 12 marker=1", {"entry", "fixed (29, 12)", "fixed (29, 12)"}},
        {"no entry at (9, 30)", "cell 9 30 marker=0", {"entry", "fixed (9, 30)"}},
        {"a second-wave cell with floor", "cell 29 12 floor=1", {"entry (29, 12)"}},
        {"a second-wave cell holding a door",
         "cell 29 18 door=2",
         {"door (29, 18)", "fixed (29, 18)"}},
        {"one exit", "cell 4 18 marker=0 object=1", {"exit", "exit"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> found;
        // The area is set to bounds 31, 31 instead of being taken from the drawn rows. A fault
        // with negative x is kept as the bare rule, matching the map-wide entries in the expected
        // lists.
        for (const MapFault& f : checkMap(boardWithArea(kTorvak6Hall, 2, 6, c.extra, 31, 31)))
            found.push_back(
                f.rule +
                (f.x >= 0 ? " (" + std::to_string(f.x) + ", " + std::to_string(f.y) + ")" : ""));
        EXPECT_EQ(found, c.faults) << c.what;
    }
}

TEST(MapCheck, FaultsReadWithTheirCellAndRule) {
    // describe puts "(x, y) " in front only when the fault has a cell; (-1, -1) gives just the
    // rule and its message.
    EXPECT_EQ(describe(MapFault{7, 20, "room", "no opening"}), "(7, 20) room: no opening");
    EXPECT_EQ(describe(MapFault{-1, -1, "roster", "short"}), "roster: short");
}

}  // namespace
}  // namespace vaskorr

// SPDX-License-Identifier: GPL-3.0-or-later
// The checker's rules for the board's fixed features: start squares, entry points and bulkheads,
// exits, doors and placed blips.
#include <algorithm>

#include "map_check_rules.h"

namespace vaskorr::mapcheck {
namespace {

constexpr int kMinVoidNeighbours = 3;  // room for a revealed blip's Skarrid outside the floor
// Step radius around an entry's front cell, passed to fixturesNear, within which no control
// computer or air pump may stand.
constexpr int kFixtureFreeApproach = 6;
// Placed blips beyond this count are reported; at most 27 can be registered.
constexpr int kMaxPlacedBlips = 27;

// Floor around an entry (the entry's own cell is judged apart).
int floorCellsAround(const Board& board, Cell centre) {
    int n = 0;
    // Counts the eight neighbours with floor, skipping the centre. Cells outside the used area are
    // not excluded here.
    for (Cell c : Board::block(centre)) n += !(c == centre) && board.hasFloor(c);
    return n;
}

int voidNeighbours(const Board& board, Cell centre) {
    int n = 0;
    for (Cell c : Board::block(centre))
        n += !(c == centre) && board.inArea(c) && board.isVoid(c) && board.marker(c) == 0 &&
             board.door(c) == 0;
    return n;
}

bool blockInArea(const Board& board, Cell centre) {
    // The used area is a rectangle, so testing the two opposite corners covers all nine cells of
    // the block.
    return board.inArea({centre.x - 1, centre.y - 1}) && board.inArea({centre.x + 1, centre.y + 1});
}

// The cells blips arrive through: the entries, and TORVAK 6's second-wave cells.
std::vector<Cell> arrivalCells(const CheckContext& ctx) {
    std::vector<Cell> cells = ctx.board.cellsWith(kLayerMarker, kMarkerEntry);
    // Only missions that set fixedCellsTorvak6 add the two second-wave cells. checkExits uses this
    // list so that exits also keep out of those blocks.
    if (ctx.needs && ctx.needs->fixedCellsTorvak6)
        for (auto [x, y] : kTorvak6Waves) cells.push_back({x, y});
    return cells;
}

void checkEntryCounts(const CheckContext& ctx, const std::vector<Cell>& entries) {
    int total = static_cast<int>(entries.size());
    int bulkheads = static_cast<int>(std::count_if(
        entries.begin(), entries.end(), [&](Cell c) { return ctx.board.isBulkhead(c); }));
    // Without known needs, only the floor of one entry applies. All the other limits below need a
    // mission.
    int minimum = ctx.needs ? ctx.needs->minEntries : 1;
    std::string mission = ctx.needs ? ctx.needs->name : std::string("every map");
    if (total < minimum)
        ctx.faults.addMap("entry", "the map has " + count(total, "entry point") + "; " + mission +
                                       " needs at least " + std::to_string(minimum));
    if (!ctx.needs) return;
    const MissionNeeds& n = *ctx.needs;
    // -1 disables the maxEntries and bulkheads limits. For example, TORVAK 6 sets minEntries and
    // maxEntries to 2, so a map with three entries is reported as "takes at most 2".
    if (n.maxEntries >= 0 && total > n.maxEntries)
        ctx.faults.addMap("entry", "the map has " + count(total, "entry point") + "; " + mission +
                                       " takes at most " + std::to_string(n.maxEntries));
    if (n.bulkheads >= 0 && bulkheads != n.bulkheads)
        ctx.faults.addMap("bulkhead", "the map has " + count(bulkheads, "bulkhead") + "; " +
                                          mission + " needs exactly " +
                                          std::to_string(n.bulkheads));
    // Each entry that is not a bulkhead gets its own cell fault, on top of any count fault above.
    if (n.bulkheadsOnly)
        for (Cell c : entries)
            if (!ctx.board.isBulkhead(c))
                ctx.faults.add(c, "bulkhead",
                               "entry is no bulkhead; in " + mission + " every entry is one");
}

// Judges an entry by its door state alone. No door means a plain entry and passes; any state other
// than open is reported, and an open door is checked as a bulkhead.
void checkBulkhead(const CheckContext& ctx, Cell c) {
    const Board& board = ctx.board;
    i16 d = board.door(c);
    if (d == kDoorNone) return;
    if (d != kDoorOpen) {
        ctx.faults.add(c, "bulkhead",
                       "entry holds door state " + std::to_string(d) +
                           "; a bulkhead is an entry holding an open door (2)");
        return;
    }
    // The block includes the entry's own cell. Each fixture found gets its own fault at the
    // fixture's cell.
    for (Cell b : Board::block(c))
        if (board.isFixture(b))
            ctx.faults.add(
                b, "bulkhead",
                "control-computer or air-pump cell in the 3 x 3 block of the bulkhead at " + at(c) +
                    " (closing it would clear the cell)");
}

}  // namespace

// `what` is the name the messages use, "entry" or "bulkhead". The tests after the front lookup
// need a front cell, so a cell with no floor beside it stops at that fault.
void checkArrivalCell(const CheckContext& ctx, Cell c, const std::string& what) {
    const Board& board = ctx.board;
    if (board.hasFloor(c)) ctx.faults.add(c, "entry", what + " has floor; entries stand off it");
    if (board.at(c, kLayerObject) != 0)
        ctx.faults.add(c, "entry", what + " holds a wall or object; entries are empty cells");
    if (!blockInArea(board, c))
        ctx.faults.add(c, "entry", what + ": its 3 x 3 block reaches outside the used area");
    std::optional<Cell> front = board.frontOf(c);
    if (!front) {
        ctx.faults.add(c, "entry", what + " has no floor beside it (north, east, south or west)");
        return;
    }
    // The one floor cell allowed in the block is the front. For example, an entry at a wall corner
    // with floor to the north and east counts 2 and is reported.
    if (int n = floorCellsAround(board, c); n != 1)
        ctx.faults.add(c, "entry",
                       what + " has " + count(n, "floor cell") +
                           " in its 3 x 3 block; it needs exactly one, the one in "
                           "front at " +
                           at(*front));
    if (int n = voidNeighbours(board, c); n < kMinVoidNeighbours)
        ctx.faults.add(c, "entry",
                       what + " has " + count(n, "void neighbour") +
                           "; waiting blips need at least " + std::to_string(kMinVoidNeighbours));
    // Each cell that fixturesNear returns for the front and the radius of 6 gets its own fixture
    // fault.
    for (Cell f : fixturesNear(board, *front, kFixtureFreeApproach))
        ctx.faults.add(f, "fixture",
                       "control-computer or air-pump cell on the approach of " + what + " at " +
                           at(c) + " (within " + std::to_string(kFixtureFreeApproach) +
                           " steps of its front cell): arriving blips would pile up here");
    // Connectivity is judged only when the Reach has a start; start-square faults are reported by
    // checkStarts.
    if (ctx.reach.hasStart() && !ctx.reach.reached(*front))
        ctx.faults.add(c, "reach",
                       "the floor in front of " + what + ", at " + at(*front) +
                           ", is not connected to the start squares");
}

void checkEntries(const CheckContext& ctx) {
    std::vector<Cell> entries = ctx.board.cellsWith(kLayerMarker, kMarkerEntry);
    for (Cell c : entries) {
        // Per-cell checks come first, so cell faults precede the map-wide count faults in this
        // group.
        checkArrivalCell(ctx, c, ctx.board.isBulkhead(c) ? "bulkhead" : "entry");
        checkBulkhead(ctx, c);
    }
    checkEntryCounts(ctx, entries);
}

void checkExits(const CheckContext& ctx) {
    const Board& board = ctx.board;
    std::vector<Cell> exits = board.cellsWith(kLayerMarker, kMarkerExit);
    std::vector<Cell> arrivals = arrivalCells(ctx);
    int nearExits = 0;
    for (Cell c : exits) {
        if (board.hasFloor(c)) ctx.faults.add(c, "exit", "exit has floor; exits stand off it");
        if (board.door(c) != kDoorNone)
            ctx.faults.add(c, "exit", "exit holds a door (a marked door is a bulkhead)");
        if (!board.frontOf(c)) {
            ctx.faults.add(c, "exit", "exit has no floor beside it");
            // Without a front, the block and reach tests are skipped for this exit.
            continue;
        }
        for (Cell e : arrivals)
            if (!(e == c) && Board::inBlock(c, e))
                ctx.faults.add(c, "exit", "exit in the 3 x 3 block of the entry at " + at(e));
        // A negative result means the exit cannot be reached. The steps are counted for every map,
        // but only the TORVAK 6 test below uses nearExits.
        int steps = ctx.reach.stepsOnto(c);
        if (ctx.reach.hasStart() && steps < 0)
            ctx.faults.add(c, "reach", "exit cannot be reached from the start squares");
        // The limit is inclusive. For example, an exit 40 steps away counts, and one 41 steps away
        // does not.
        if (steps >= 0 && steps <= kTorvak6ExitSteps) ++nearExits;
    }
    if (!ctx.needs) return;
    const MissionNeeds& n = *ctx.needs;
    int total = static_cast<int>(exits.size());
    if (total < n.minExits)
        ctx.faults.addMap("exit", std::string(n.name) + " needs " + count(n.minExits, "exit") +
                                      "; the map has " + std::to_string(total));
    // In a mission that takes no exit, every exit marker on the map is reported.
    if (n.noExits)
        for (Cell c : exits)
            ctx.faults.add(c, "exit", std::string(n.name) + " takes no exit on the map");
    if (n.fixedCellsTorvak6 && nearExits < n.minExits)
        ctx.faults.addMap("exit", std::string(n.name) + " needs " + count(n.minExits, "exit") +
                                      " within " + std::to_string(kTorvak6ExitSteps) +
                                      " steps of the start squares (doors counted); the map has " +
                                      std::to_string(nearExits));
}

void checkDoors(const CheckContext& ctx) {
    const Board& board = ctx.board;
    for (Cell c : board.cells()) {
        i16 d = board.door(c);
        // Only states kDoorClosed through kDoorDestroyed are checked here; no door and
        // out-of-range states are left to the layer rules.
        if (d < kDoorClosed || d > kDoorDestroyed) continue;
        if (c.x == 0 || c.y == 0 || c.x == kGridMax || c.y == kGridMax)
            ctx.faults.add(c, "door", "door on the board's edge (column or row 0 or 50)");
        // A floorless door passes only on an entry marker. The corridor test is skipped for it.
        if (!board.hasFloor(c)) {
            if (!board.isEntry(c))
                ctx.faults.add(c, "door", "door without floor (only a bulkhead has none)");
            continue;
        }
        // A door across a north-south corridor has no floor to its west and east, and the
        // east-west case is the mirror. For example, a door with floor to its west and north fits
        // neither and is reported.
        bool acrossNorthSouth = !board.hasFloor(c.step(kWest)) && !board.hasFloor(c.step(kEast));
        bool acrossEastWest = !board.hasFloor(c.step(kNorth)) && !board.hasFloor(c.step(kSouth));
        if (!acrossNorthSouth && !acrossEastWest)
            ctx.faults.add(c, "door",
                           "door in the open: a door across a corridor has walls or void on its "
                           "two sides");
    }
}

void checkStarts(const CheckContext& ctx) {
    const Board& board = ctx.board;
    std::vector<Cell> starts;
    for (Cell c : board.cells())
        if (board.isStart(c)) starts.push_back(c);
    for (Cell c : starts) {
        if (!board.hasFloor(c)) ctx.faults.add(c, "start", "start square without floor");
        if (board.door(c) != kDoorNone) ctx.faults.add(c, "start", "start square on a door");
        if (board.occupant(c) != kOccupantNone)
            ctx.faults.add(c, "start", "start square holds an occupant");
    }
    // The first walkable start in row order is the anchor. Starts without floor or on a fixture
    // are left out, since they are reported above.
    auto anchor =
        std::find_if(starts.begin(), starts.end(), [&](Cell c) { return board.isWalkable(c); });
    if (anchor != starts.end()) {
        // This Reach is seeded from the anchor alone, so every other walkable start must join that
        // one region.
        Reach first(board, {*anchor});
        for (Cell c : starts)
            if (board.isWalkable(c) && !first.reached(c))
                ctx.faults.add(c, "reach",
                               "start square not connected to the one at " + at(*anchor));
    }
    if (!ctx.needs) return;
    const MissionNeeds& n = *ctx.needs;
    // Marker 10 squares are counted against squad1 and marker 11 squares against squad2. The count
    // takes every cell with the marker, including ones faulted above.
    for (auto [marker, needed] :
         {std::pair{kMarkerStartSquad1, n.squad1}, std::pair{kMarkerStartSquad2, n.squad2}}) {
        int have = static_cast<int>(board.cellsWith(kLayerMarker, marker).size());
        if (have < needed)
            ctx.faults.addMap("roster", std::string(n.name) + " needs " +
                                            count(needed, "start square") + " with marker " +
                                            std::to_string(marker) + "; the map has " +
                                            std::to_string(have));
    }
}

void checkBlips(const CheckContext& ctx) {
    const Board& board = ctx.board;
    std::vector<Cell> blips = board.cellsWith(kLayerOccupant, kOccupantBlip);
    for (Cell c : blips) {
        if (!board.hasFloor(c)) continue;  // the layer rules report it
        // Only a closed door is reported; a blip on an open door passes this test.
        if (board.door(c) == kDoorClosed) ctx.faults.add(c, "blip", "blip on a closed door");
        if (board.isStart(c)) ctx.faults.add(c, "blip", "blip on a start square");
        if (ctx.reach.hasStart() && !ctx.reach.reached(c))
            ctx.faults.add(c, "reach", "blip not connected to the start squares");
    }
    int total = static_cast<int>(blips.size());
    if (total > kMaxPlacedBlips)
        ctx.faults.addMap("blip", "the map places " + std::to_string(total) +
                                      " blips; at most 27 can be registered");
    // Missions with placedBlips need at least one blip in the map, since nothing arrives early.
    if (ctx.needs && ctx.needs->placedBlips && total == 0)
        ctx.faults.addMap("blip", std::string(ctx.needs->name) +
                                      " needs blips placed in the map (nothing arrives early)");
}

}  // namespace vaskorr::mapcheck

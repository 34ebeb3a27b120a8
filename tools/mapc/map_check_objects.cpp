// SPDX-License-Identifier: GPL-3.0-or-later
// The checker's rules for what the missions ask of their maps: objects, control computers and air
// pumps, the rooms to burn, KESH 2's landing blocks and the fixed cells of TORVAK 2 and 6.
#include <cstdlib>

#include "map_check_rules.h"

namespace vaskorr::mapcheck {
namespace {

std::string mission(const CheckContext& ctx) {
    return ctx.needs->name;
}

// A 2 x 2 block whose north-west cell is `nw`, read in the order NW, NE, SW, SE.
std::array<Cell, 4> quad(Cell nw) {
    // The order NW, NE, SW, SE puts the x offset at index % 2 and the y offset at index / 2, which
    // `quadBlocks` relies on. For example, `nw` (4, 7) gives (4, 7), (5, 7), (4, 8), (5, 8).
    return {nw, Cell{nw.x + 1, nw.y}, Cell{nw.x, nw.y + 1}, Cell{nw.x + 1, nw.y + 1}};
}

// Checks that every cell holding one of `codes` (NW, NE, SW, SE) belongs to a whole 2 x 2 block
// with each code in its place; returns the north-west cells of the whole blocks.
std::vector<Cell> quadBlocks(const CheckContext& ctx, int layer, const std::array<i16, 4>& codes,
                             const char* rule, const char* what) {
    // Each part found checks its own block, so a broken block is reported once per part present. A
    // whole block is recorded only through its NW part, so it appears once in the result.
    const Board& board = ctx.board;
    std::vector<Cell> blocks;
    for (Cell c : board.cells()) {
        for (std::size_t k = 0; k < 4; ++k) {
            // A cell is tried against all four codes, so it can only start a block check for a
            // code it actually holds.
            if (board.at(c, layer) != codes[k]) continue;
            // Steps back from the part to its block's corner. For example, an SE part (k = 3) at
            // (6, 9) gives NW (5, 8), and an NE part (k = 1) at (6, 9) gives (5, 9).
            Cell nw{c.x - static_cast<int>(k % 2), c.y - static_cast<int>(k / 2)};
            std::array<Cell, 4> cells = quad(nw);
            bool whole = true;
            // The part is whole only when all four cells are floor and each holds the code for its
            // own position. A right code in the wrong corner fails.
            for (std::size_t j = 0; j < 4; ++j)
                whole = whole && board.hasFloor(cells[j]) && board.at(cells[j], layer) == codes[j];
            // The fault is placed on the part's own cell, not on the block's corner.
            if (!whole)
                ctx.faults.add(c, rule,
                               std::string(what) +
                                   " part is not in a whole 2 x 2 block (NW, NE, "
                                   "SW, SE in their places, all on floor)");
            else if (k == 0)
                blocks.push_back(c);
        }
    }
    return blocks;
}

// Every cell of the object layer holding `code`, on floor.
std::vector<Cell> objects(const Board& board, i16 code) {
    // Object codes lying on cells without floor are dropped here. They do not count toward
    // `needSome`, the toxins count or the pod quarter counts.
    std::vector<Cell> found;
    for (Cell c : board.cellsWith(kLayerObject, code))
        if (board.hasFloor(c)) found.push_back(c);
    return found;
}

void needSome(const CheckContext& ctx, const std::vector<Cell>& found, const char* what) {
    // This is a map-wide fault, since there is no cell to point at.
    if (found.empty())
        ctx.faults.addMap("object", mission(ctx) + " needs " + what + " on the map; it has none");
}

void checkConsoles(const CheckContext& ctx) {
    std::vector<Cell> consoles = objects(ctx.board, kObjectConsole);
    needSome(ctx, consoles, "a computer console");
    for (Cell c : consoles) {
        bool faced = false;
        // A console needs at least one orthogonal neighbour with no floor. A console with floor on
        // all four sides fails.
        for (int f : kFacings) faced = faced || (!ctx.board.hasFloor(c.step(f)));
        if (!faced)
            ctx.faults.add(c, "object",
                           "console without a floorless neighbour for its user to face");
        if (!ctx.reach.reached(c))
            ctx.faults.add(c, "reach", "console cannot be reached from the start squares");
    }
}

void checkArchive(const CheckContext& ctx) {
    std::vector<Cell> archives = objects(ctx.board, kObjectArchive);
    needSome(ctx, archives, "the archive");
    for (Cell c : archives)
        if (!ctx.reach.reached(c))
            ctx.faults.add(c, "reach", "archive cannot be reached from the start squares");
}

void checkDamping(const CheckContext& ctx) {
    std::vector<Cell> controls = objects(ctx.board, kObjectDamping);
    needSome(ctx, controls, "damping controls");
    for (Cell c : controls) {
        if (ctx.board.door(c) != kDoorNone)
            ctx.faults.add(c, "object", "damping controls on a door");
        // The fault fires when x is below `kDampingMinX` or y is above `kDampingMaxY`. Both bounds
        // count as inside.
        if (c.x < kDampingMinX || c.y > kDampingMaxY)
            ctx.faults.add(c, "object", "damping controls outside x > 10, y < 12");
        // This uses the default range of 12 from `seenFromReach`. The controls cell itself need
        // not be reachable.
        if (!seenFromReach(ctx.board, ctx.reach, c))
            ctx.faults.add(c, "sight",
                           "damping controls seen from no reachable floor within 12 cells in a "
                           "straight line");
    }
}

void checkToxins(const CheckContext& ctx) {
    std::vector<Cell> toxins = objects(ctx.board, kObjectToxins);
    // The count is only reported here. The loop below still checks every toxins object found, so
    // with two objects each one also gets its own reach and diagonal faults.
    if (toxins.size() != 1)
        ctx.faults.addMap("object", mission(ctx) +
                                        " needs exactly one toxins object; the map has " +
                                        std::to_string(toxins.size()));
    for (Cell c : toxins) {
        if (!ctx.reach.reached(c))
            ctx.faults.add(c, "reach", "toxins cannot be reached from the start squares");
        std::string diagonals;
        // Only the four diagonal cells are tested; orthogonal floor is allowed. For example, floor
        // at the NE and SE diagonals lists both, separated by ", ".
        for (Cell d : {Cell{c.x - 1, c.y - 1}, Cell{c.x + 1, c.y - 1}, Cell{c.x - 1, c.y + 1},
                       Cell{c.x + 1, c.y + 1}})
            if (ctx.board.hasFloor(d)) diagonals += (diagonals.empty() ? "" : ", ") + at(d);
        if (!diagonals.empty())
            ctx.faults.add(c, "object",
                           "toxins with floor on the diagonal (" + diagonals +
                               "): a Skarrid standing there stalls; put them in an alcove or a "
                               "one-wide corridor");
    }
}

void checkPods(const CheckContext& ctx) {
    constexpr std::array<i16, 4> kPod = {kObjectPodNW, kObjectPodNE, kObjectPodSW, kObjectPodSE};
    // The block check runs before the mission test, so broken pod blocks are reported on any map,
    // even one whose mission asks for no pods.
    std::vector<Cell> pods = quadBlocks(ctx, kLayerObject, kPod, "pods", "cryogenic pod");
    if (!ctx.needs || !ctx.needs->pods) return;
    for (i16 code : kPod) {
        // Each quarter code must appear exactly once on floor. With one whole block this holds; a
        // second block or a stray quarter makes some count 2 or more.
        std::size_t n = objects(ctx.board, code).size();
        if (n != 1)
            ctx.faults.addMap("pods", mission(ctx) + " needs each pod quarter exactly once; code " +
                                          std::to_string(code) + " lies " + std::to_string(n) +
                                          " times");
    }
    // Every quarter of every whole block must be seen on its own. One seen quarter is not enough.
    for (Cell nw : pods)
        for (Cell c : quad(nw))
            if (!seenFromReach(ctx.board, ctx.reach, c))
                ctx.faults.add(c, "sight",
                               "pod quarter seen from no reachable floor within 12 cells in a "
                               "straight line");
}

// A marine works a fixture facing it from an orthogonal floor neighbour it can walk to.
bool facedFromReach(const CheckContext& ctx, Cell c, bool freeOfObjects) {
    // The first reachable orthogonal neighbour settles the answer unless objects matter. With
    // `freeOfObjects`, neighbours holding a data unit, archive, toxins or console are skipped, and
    // the search goes on.
    for (int f : kFacings) {
        Cell n = c.step(f);
        if (!ctx.reach.reached(n)) continue;
        i16 o = ctx.board.object(n);
        bool busy = o == kObjectDataUnit || o == kObjectArchive || o == kObjectToxins ||
                    o == kObjectConsole;
        // With `freeOfObjects` false, any reached neighbour counts, whatever object it holds.
        if (!freeOfObjects || !busy) return true;
    }
    return false;
}

void checkComputer(const CheckContext& ctx) {
    // The result is shared across all three parts: one part faced from free reachable floor
    // satisfies the rule for the whole computer.
    bool faced = false;
    // The parts are the codes from `kOccupantComputer1` to `kOccupantComputer3` inclusive. They
    // are read from the occupant layer with no floor filter, unlike the objects.
    for (i16 part = kOccupantComputer1; part <= kOccupantComputer3; ++part) {
        std::vector<Cell> cells = ctx.board.cellsWith(kLayerOccupant, part);
        if (cells.size() != 1)
            ctx.faults.addMap("computer", mission(ctx) + " needs control-computer part " +
                                              std::to_string(part) + " exactly once; it lies " +
                                              std::to_string(cells.size()) + " times");
        // A missing part adds nothing to `faced`. When every part is missing, both the count
        // faults and the "no part faced" fault appear.
        for (Cell c : cells) faced = faced || facedFromReach(ctx, c, true);
    }
    if (!faced)
        ctx.faults.addMap("computer",
                          "no control-computer part can be faced from reachable floor free of "
                          "objects 27, 34, 35, 36");
}

}  // namespace

void checkObjects(const CheckContext& ctx) {
    constexpr std::array<i16, 4> kPump = {kOccupantPump1, kOccupantPump1 + 1, kOccupantPump1 + 2,
                                          kOccupantPump4};
    // Pods and pumps are checked for whole 2 x 2 blocks before the mission test, so block faults
    // show even without mission needs.
    checkPods(ctx);
    std::vector<Cell> pumps = quadBlocks(ctx, kLayerOccupant, kPump, "pump", "air pump");
    if (!ctx.needs) return;
    const MissionNeeds& n = *ctx.needs;
    // A value of 0 means no forbidden object. Every cell holding the forbidden object is reported,
    // with or without floor.
    if (n.forbiddenObject != 0)
        for (Cell c : ctx.board.cellsWith(kLayerObject, n.forbiddenObject))
            ctx.faults.add(c, "object",
                           "object " + std::to_string(n.forbiddenObject) +
                               " must not lie on the map in " + n.name);
    if (n.console) checkConsoles(ctx);
    if (n.archive) checkArchive(ctx);
    if (n.damping) checkDamping(ctx);
    if (n.toxins) checkToxins(ctx);
    if (n.controlComputer) checkComputer(ctx);
    if (n.airPumps) {
        if (pumps.empty()) ctx.faults.addMap("pump", mission(ctx) + " needs an air pump (2 x 2)");
        // Each whole pump block needs at least one of its four cells faced from a reachable
        // neighbour. Neighbouring objects do not matter here, unlike the control computer. The
        // fault is placed at the block's NW cell.
        for (Cell nw : pumps) {
            bool faced = false;
            for (Cell c : quad(nw)) faced = faced || facedFromReach(ctx, c, false);
            if (!faced)
                ctx.faults.add(nw, "pump", "air pump faced from no reachable floor neighbour");
        }
    }
}

void checkFixtures(const CheckContext& ctx) {
    const Board& board = ctx.board;
    for (Cell c : board.cells()) {
        if (!board.isFixture(c)) continue;
        // Floor is missing on both the west and east sides, so the corridor runs north-south
        // through the cell. A fixture walled on all four sides sets both flags and is reported as
        // well.
        bool northSouth = !board.hasFloor(c.step(kWest)) && !board.hasFloor(c.step(kEast));
        bool eastWest = !board.hasFloor(c.step(kNorth)) && !board.hasFloor(c.step(kSouth));
        if (northSouth || eastWest)
            ctx.faults.add(c, "fixture",
                           "control-computer or air-pump cell in a one-wide corridor: blips "
                           "would pile up behind it");
    }
}

void checkRooms(const CheckContext& ctx) {
    if (!ctx.needs) return;
    const Board& board = ctx.board;
    for (const auto& room : ctx.needs->rooms) {
        // Rooms whose pointer is empty are skipped.
        if (!room) continue;
        // The room's centre is one cell in from its minimum corner on each axis. For example, a
        // room with minX 10 and minY 4 has centre (11, 5).
        Cell centre{room->minX + 1, room->minY + 1};
        for (Cell c : Board::block(centre))
            if (!board.hasFloor(c) || board.door(c) != kDoorNone)
                ctx.faults.add(c, "room",
                               "cell of " + std::string(room->name) +
                                   " has no floor or holds a door; all nine cells burn, so all "
                                   "nine are floor without doors");
        bool open = false;
        std::string openings;
        for (int f : kFacings) {
            // The cells two steps from the centre lie just past the middle of each side. For
            // centre (11, 5) these are (11, 3), (13, 5), (11, 7) and (9, 5). All four are listed
            // in the message; only one needs to be reachable.
            Cell o = centre.step(f, 2);
            open = open || ctx.reach.reached(o);
            openings += (openings.empty() ? "" : ", ") + at(o);
        }
        if (!open)
            ctx.faults.add(centre, "room",
                           std::string(room->name) +
                               " has no reachable floor opening at the middle of a side (" +
                               openings + ") for a flamer to face it from");
    }
    if (ctx.needs->scatteredSquad) {
        // Only squad 1 start squares are checked, in the order `cellsWith` returns them.
        std::vector<Cell> squares = board.cellsWith(kLayerMarker, kMarkerStartSquad1);
        for (std::size_t k = 0; k < squares.size(); ++k) {
            Cell s = squares[k];
            for (Cell c : Board::block(s))
                if (!board.hasFloor(c) || board.door(c) != kDoorNone ||
                    board.occupant(c) != kOccupantNone)
                    ctx.faults.add(c, "landing",
                                   "the landing block of the start square at " + at(s) +
                                       " needs floor without door or occupant here");
            // Two start squares no more than 2 apart on both axes have overlapping landing blocks.
            // For example, (5, 5) and (7, 6) differ by 2 and 1, so they overlap. Each pair is
            // compared once, and the fault goes on the later square in the list.
            for (std::size_t j = 0; j < k; ++j)
                if (std::abs(squares[j].x - s.x) <= 2 && std::abs(squares[j].y - s.y) <= 2)
                    ctx.faults.add(
                        s, "landing",
                        "landing block overlaps the one of the start square at " + at(squares[j]));
        }
    }
}

void checkFixedCells(const CheckContext& ctx) {
    if (!ctx.needs) return;
    const Board& board = ctx.board;
    if (ctx.needs->fixedCellsTorvak2) {
        Cell c{kTorvak2ExitX, kTorvak2ExitY};
        // The late exit cell must be blank: no floor, marker 0 and door 0.
        if (board.hasFloor(c) || board.marker(c) != 0 || board.door(c) != 0)
            ctx.faults.add(c, "fixed", "the late exit needs no floor, no marker and no door");
        // The exit is also faulted for every entry whose block contains it, with one fault per
        // such entry.
        for (Cell e : board.cellsWith(kLayerMarker, kMarkerEntry))
            if (Board::inBlock(c, e))
                ctx.faults.add(c, "fixed",
                               "the late exit lies in the block of the entry at " + at(e));
        // The exit itself has no floor, so it cannot be reached. Instead, a reachable orthogonal
        // neighbour is required.
        if (!ctx.reach.reachedBeside(c))
            ctx.faults.add(c, "fixed",
                           "the late exit has no floor beside it that can be "
                           "reached from the start squares");
    }
    if (ctx.needs->fixedCellsTorvak6) {
        std::vector<Cell> entries;
        for (auto [x, y] : kTorvak6Entries) {
            Cell c{x, y};
            entries.push_back(c);
            if (!board.isEntry(c) || board.door(c) != kDoorNone)
                ctx.faults.add(c, "fixed", "TORVAK 6 needs an entry (marker 1, no door) here");
        }
        // Any entry marker other than the first two listed cells is reported. This keeps the
        // mission's entries to exactly its fixed pair.
        for (Cell c : board.cellsWith(kLayerMarker, kMarkerEntry))
            if (!(c == entries[0]) && !(c == entries[1]))
                ctx.faults.add(
                    c, "fixed",
                    "TORVAK 6 takes no entry but " + at(entries[0]) + " and " + at(entries[1]));
        for (auto [x, y] : kTorvak6Waves) {
            Cell c{x, y};
            // Second-wave cells start blank on the marker and door layers, and must still pass the
            // general arrival-cell rules.
            if (board.marker(c) != 0 || board.door(c) != 0)
                ctx.faults.add(c, "fixed", "second-wave entry needs no marker and no door");
            checkArrivalCell(ctx, c, "second-wave entry");
        }
    }
}

}  // namespace vaskorr::mapcheck

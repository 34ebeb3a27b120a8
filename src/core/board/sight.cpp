// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/sight.h"

#include <array>
#include <climits>
#include <cstdlib>

#include "board/reveal.h"
#include "board/undo.h"
#include "state/map_access.h"

namespace vaskorr {
namespace {

// The three unit steps that orient the pattern: forward, right and left of the viewer.
struct Orientation {
    Offset forward, right, left;
};

constexpr std::array<Orientation, 4> kOrientations = {{
    {{0, -1}, {1, 0}, {-1, 0}},  // north
    {{1, 0}, {0, 1}, {0, -1}},   // east
    {{0, 1}, {-1, 0}, {1, 0}},   // south
    {{-1, 0}, {0, -1}, {0, 1}},  // west
}};

// A line runs to the edge of the board; a lane stops after a set number of clear cells.
constexpr int kNoLimit = INT_MAX;

bool burning(i16 fire) {
    return fire == kFireBurning1 || fire == kFireBurning2;
}

// What hides the cells behind it, tested in this order: a unit or remains, no floor, a closed
// door, fire. Fresh flames and muzzle flashes do not. The cell lies on the grid (the scans see to
// that). The layers are read as the cell accessors read them, where a cell beyond the used area is
// empty and so has no floor; it is done here with one bounds test instead of four calls because
// this runs for every cell of every scan, and the property test holds it to the accessors' rule.
bool blocksSight(const GameState& s, Cell c) {
    if (c.x > s.board.maxX || c.y > s.board.maxY) return true;
    const MapGrid& m = s.board.map;
    return m.at(c.x, c.y, kLayerOccupant) > kOccupantNone || m.at(c.x, c.y, kLayerFloor) == 0 ||
           m.at(c.x, c.y, kLayerDoor) == kDoorClosed || burning(m.at(c.x, c.y, kLayerFire));
}

// The orientation of the marine whose index stands on the viewer cell; nullptr when the index
// names no marine record or that marine has no facing (a dead marine's 9, a stray value).
const Orientation* viewerOrientation(const GameState& s, Cell viewer) {
    int k = tableIndex(s.board.map.at(viewer.x, viewer.y, kLayerIndex), kMarineCount);
    if (k < 0) return nullptr;
    i16 facing = s.board.marines[static_cast<std::size_t>(k)].facing;
    if (facing < kNorth || facing > kWest) return nullptr;
    return &kOrientations[static_cast<std::size_t>(facing)];
}

struct Scan {
    bool reached = false;  // the scan stepped onto the target
    int counted = 0;       // clear cells passed before it stopped (or before the target)
};

// Steps from `start` by `step`, stopping on leaving the board, at the target, at the first cell
// that blocks, or once more than `limit` cells were counted. `start` itself is never tested.
Scan walk(const GameState& s, Cell start, Offset step, Cell target, int limit) {
    Scan scan;
    for (Cell c = start + step; onGrid(c.x, c.y); c = c + step) {
        if (c == target) {
            scan.reached = true;
            return scan;
        }
        if (blocksSight(s, c)) return scan;
        if (++scan.counted > limit) return scan;
    }
    return scan;
}

i16 grade(bool frontal, int distance) {
    if (!frontal) return kSightSide;
    return distance <= kCloseSightRange ? kSightFrontalClose : kSightFrontalFar;
}

}  // namespace

i16 sightGrade(const GameState& s, int ox, int oy, int tx, int ty) {
    const Cell viewer{ox, oy};
    const Cell target{tx, ty};
    // Distance.
    const int d = std::abs(tx - ox) + std::abs(ty - oy);
    // A target without floor, or burning, is never seen.
    if (floorAt(s, tx, ty) < 1) return kSightNone;
    if (burning(flameAt(s, tx, ty))) return kSightNone;
    // The pattern follows the viewer's facing.
    const Orientation* o = viewerOrientation(s, viewer);
    if (!o) return kSightNone;
    const Offset F = o->forward, R = o->right, L = o->left;

    // The forward line, then the two side lines.
    const Scan forward = walk(s, viewer, F, target, kNoLimit);
    if (forward.reached) return grade(true, d);
    const Scan right = walk(s, viewer, R, target, kNoLimit);
    if (right.reached) return grade(false, d);
    const Scan left = walk(s, viewer, L, target, kNoLimit);
    if (left.reached) return grade(false, d);
    const int nF = forward.counted, nR = right.counted, nL = left.counted;
    const bool rightOpen = nF > 0 || nR > 0;
    const bool leftOpen = nF > 0 || nL > 0;

    // The lanes beside the forward line, at most nF + 1 cells ahead: frontal.
    int kA = 0, kB = 0;
    if (rightOpen) {
        const Scan lane = walk(s, viewer + R, F, target, nF);
        if (lane.reached) return grade(true, d);
        kA = lane.counted;
    }
    if (leftOpen) {
        const Scan lane = walk(s, viewer + L, F, target, nF);
        if (lane.reached) return grade(true, d);
        kB = lane.counted;
    }
    // The lanes ahead of the side lines: frontal only at their first cell, the forward
    // diagonal.
    int kC = 0, kD = 0;
    if (rightOpen) {
        const Scan lane = walk(s, viewer + F, R, target, nR);
        if (lane.reached) return grade(lane.counted == 0, d);
        kC = lane.counted;
    }
    if (leftOpen) {
        const Scan lane = walk(s, viewer + F, L, target, nL);
        if (lane.reached) return grade(lane.counted == 0, d);
        kD = lane.counted;
    }
    // The second diagonals, seen past two clear cells of a lane on either side of them.
    if (((nF > 0 && kA >= 2) || (nR > 0 && kC >= 2)) && target == viewer + F + F + R + R)
        return grade(true, d);
    if (((nF > 0 && kB >= 2) || (nL > 0 && kD >= 2)) && target == viewer + F + F + L + L)
        return grade(true, d);
    return kSightNone;
}

i16 sightGradeOfWorkingCells(const GameState& s, Cell viewer, Cell target) {
    return sightGrade(s, viewer.x, viewer.y, target.x, target.y);
}

void revealIfSeen(Game& g, int index) {
    GameState& s = g.s;
    // Only a blip standing on the board can be seen.
    if (tableIndex(index, kBlipCount) < 0) return;
    const BlipRecord& blip = s.board.blips[static_cast<std::size_t>(index)];
    if (blip.state != kBlipOnBoard) return;
    // The lowest-indexed marine on the board that sees the blip reveals it.
    const int spotter = marineWhoSees(s, {blip.x, blip.y});
    if (spotter < 0) return;
    const MarineRecord& m = s.board.marines[static_cast<std::size_t>(spotter)];
    dropUndo(g);  // a reveal cannot be taken back
    // The spotter counts as selected while the reveal is drawn. A grade above 0 means the
    // viewer cell names a marine record.
    const i16 selected = s.turn.selectedMarine;
    s.turn.selectedMarine =
        static_cast<i16>(tableIndex(s.board.map.at(m.x, m.y, kLayerIndex), kMarineCount));
    revealBlip(g, index);
    s.turn.selectedMarine = selected;
}

void revealSeenBlips(Game& g) {
    for (int k = 0; k < kBlipCount; ++k) {
        if (g.s.board.blips[static_cast<std::size_t>(k)].state == kBlipOnBoard) revealIfSeen(g, k);
    }
}

}  // namespace vaskorr

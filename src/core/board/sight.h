// SPDX-License-Identifier: GPL-3.0-or-later
// Line of sight: what a marine can see, and the reveal of the blips it sees.
//
// Sight is not a traced ray. From the viewer's facing a fixed pattern is walked: the forward line,
// the two side lines, four short lanes beside them and two second diagonals. Anything standing in
// a cell, a cell without floor, a closed door and a burning cell block it; nothing else limits the
// range but the edge of the board.
#pragma once

#include "state/game.h"

namespace vaskorr {

// The answer of sightGradeOfWorkingCells. Callers ask for "above 0" (seen at all), "above 1"
// (frontal zone) or "equal to 3" (close frontal target).
enum SightGrade : i16 {
    kSightNone = 0,          // not visible
    kSightSide = 1,          // visible outside the frontal zone
    kSightFrontalFar = 2,    // frontal zone, Manhattan distance 13 or more
    kSightFrontalClose = 3,  // frontal zone, Manhattan distance 12 or less
};

// Frontal targets up to this Manhattan distance are close.
inline constexpr int kCloseSightRange = 12;

// The grade of cell (tx, ty) for the marine on (ox, oy), oriented by that marine's facing. A viewer
// cell whose occupant index names no marine record, or whose marine has no facing 0..3 (a dead
// one), sees nothing. Reads the board and the marine table only; bounded work, no allocation.
i16 sightGrade(const GameState& s, int ox, int oy, int tx, int ty);

// The same for cells: the grade of `target` for the marine on `viewer`.
i16 sightGradeOfWorkingCells(const GameState& s, Cell viewer, Cell target);

// The lowest-indexed marine on the board, from record `first` on, that `accepts` (a test of its
// record) and that sees `target` with a grade of `minGrade` or more; -1 when there is none.
template <typename Accept>
int marineWhoSees(const GameState& s, Cell target, i16 minGrade, Accept accepts, int first = 0) {
    for (int k = first; k < kDeployableMarines; ++k) {
        const MarineRecord& m = s.board.marines[static_cast<std::size_t>(k)];
        if (m.onBoard <= 0 || !accepts(m)) continue;
        if (sightGradeOfWorkingCells(s, {m.x, m.y}, target) >= minGrade) return k;
    }
    return -1;
}

// Any marine on the board that sees `target` at all; -1 when there is none.
inline int marineWhoSees(const GameState& s, Cell target) {
    return marineWhoSees(s, target, kSightSide, [](const MarineRecord&) { return true; });
}

// Reveals blip `index` (revealBlip) when a marine on the board sees it; the lowest-indexed marine
// that sees it is the spotter and counts as selected during the reveal. Ignores an index outside
// the table and a blip that is not on the board.
void revealIfSeen(Game& g, int index);

// revealIfSeen for every blip on the board, in index order. Run after anything that may change what
// the marines see.
void revealSeenBlips(Game& g);

}  // namespace vaskorr

// SPDX-License-Identifier: GPL-3.0-or-later
#include "turn/board_cursor.h"

#include <algorithm>

#include "board/overlay.h"
#include "board/selection.h"
#include "board/targets.h"
#include "marine/flamer.h"
#include "state/map_access.h"

namespace vaskorr {
namespace {

// Scans only the board's used rectangle, row by row and then column by column, which gives the
// north-west-first order the cursor steps through.
template <typename Takes>
std::vector<Cell> usedCellsWhere(const GameState& s, Takes takes) {
    std::vector<Cell> cells;
    for (int y = s.board.minY; y <= s.board.maxY; ++y)
        for (int x = s.board.minX; x <= s.board.maxX; ++x)
            if (takes(x, y)) cells.push_back({x, y});
    return cells;
}

}  // namespace

// Placing the squads is checked first, ahead of any targeting mode.
std::vector<Cell> cursorCells(const GameState& s) {
    if (s.turn.placingMarines)
        return usedCellsWhere(s, [&](int x, int y) { return openStartSquare(s, x, y); });
    const i16 targeting = s.turn.targeting;
    if (targeting == kPickingTarget || targeting == kPickingOverkill)
        return usedCellsWhere(
            s, [&](int x, int y) { return s.board.map.at(x, y, kLayerFire) == kFireRing; });
    if (targeting == kLayingFlameChain) {
        const MarineRecord* m = selectedMarine(s);
        // With no marine selected there is no chain to lay, so no cells are offered.
        if (!m) return {};
        // The marine's own square ends the chain, as a click on him does.
        return usedCellsWhere(s, [&](int x, int y) {
            return (x == m->x && y == m->y) || chainTakes(s, {m->x, m->y}, x, y);
        });
    }
    return {};
}

// Adding count - 1 instead of subtracting 1 keeps the remainder non-negative. Example with 3
// cells: forward from index 2 gives (2 + 1) % 3 = 0, and backwards from index 0 gives (0 + 2) % 3
// = 2.
Cell stepCursor(const std::vector<Cell>& cells, const std::optional<Cell>& from, bool backwards) {
    const auto at = from ? std::find(cells.begin(), cells.end(), *from) : cells.end();
    const auto count = static_cast<std::ptrdiff_t>(cells.size());
    // An empty `from`, or one not among the cells, starts at an end. With no cells at all, front()
    // and back() are undefined, which is why callers must pass a non-empty list.
    if (at == cells.end()) return backwards ? cells.back() : cells.front();
    const std::ptrdiff_t k = at - cells.begin();
    return cells[static_cast<std::size_t>((k + (backwards ? count - 1 : 1)) % count)];
}

}  // namespace vaskorr

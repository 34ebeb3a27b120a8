// SPDX-License-Identifier: GPL-3.0-or-later
#include "map_check_reach.h"

#include <deque>
#include <functional>
#include <queue>
#include <utility>

namespace vaskorr::mapcheck {
namespace {

constexpr std::size_t indexOf(Cell c) {
    // Row-major index: cell (3, 2) maps to 3 + 2 * `kGridSize`. `steps_` and `seen` are both sized
    // by `kLayerCells` and indexed this way.
    return static_cast<std::size_t>(c.x + kGridSize * c.y);
}

std::vector<Cell> startSquares(const Board& board) {
    std::vector<Cell> starts;
    // Start squares are collected in the order `board.cells()` yields them. Order does not affect
    // the distances computed.
    for (Cell c : board.cells())
        if (board.isStart(c)) starts.push_back(c);
    return starts;
}

}  // namespace

Reach::Reach(const Board& board) : Reach(board, startSquares(board)) {}

// In `steps_`, -1 means unreached. The walk is a Dijkstra whose queue pops the lowest cost first.
Reach::Reach(const Board& board, const std::vector<Cell>& from)
    : steps_(static_cast<std::size_t>(kLayerCells), -1) {
    // Steps cost 1, or 2 onto a closed door: a small Dijkstra over the board.
    using Item = std::pair<int, Cell>;
    auto later = [](const Item& a, const Item& b) { return a.first > b.first; };
    std::priority_queue<Item, std::vector<Item>, decltype(later)> open(later);
    for (Cell c : from) {
        // Start cells outside the area or not walkable are dropped. `hasStart_` is set only if at
        // least one start survives, so an empty `from` leaves every cell unreached.
        if (!board.inArea(c) || !board.isWalkable(c)) continue;
        hasStart_ = true;
        steps_[indexOf(c)] = 0;
        open.push({0, c});
    }
    while (!open.empty()) {
        auto [cost, c] = open.top();
        open.pop();
        // A cell can be queued several times as better costs are found. Stale entries, whose cost
        // is above the best known, are skipped here.
        if (cost > steps_[indexOf(c)]) continue;
        for (int f : kFacings) {
            Cell n = c.step(f);
            if (!board.inArea(n) || !board.isWalkable(n)) continue;
            // The extra cost is paid on entering a closed door. A start square on a closed door
            // still costs 0.
            int next = cost + (board.door(n) == kDoorClosed ? 2 : 1);
            int& known = steps_[indexOf(n)];
            // A neighbour is only updated on a strict improvement, which keeps equal-cost paths
            // from being requeued.
            if (known >= 0 && known <= next) continue;
            known = next;
            open.push({next, n});
        }
    }
}

int Reach::steps(Cell c) const {
    // Cells off the grid read as unreached rather than indexing outside `steps_`.
    return onGrid(c.x, c.y) ? steps_[indexOf(c)] : -1;
}

bool Reach::reachedBeside(Cell c) const {
    for (int f : kFacings)
        if (reached(c.step(f))) return true;
    return false;
}

int Reach::stepsOnto(Cell c) const {
    int best = -1;
    for (int f : kFacings) {
        int s = steps(c.step(f));
        // The cost of `c` itself is not added, so a closed door on `c` does not count extra. For
        // example, neighbours at 4 and 6 steps give 5.
        if (s >= 0 && (best < 0 || s + 1 < best)) best = s + 1;
    }
    return best;
}

bool seenFromReach(const Board& board, const Reach& reach, Cell target, int range) {
    for (int f : kFacings) {
        for (int d = 1; d <= range; ++d) {
            Cell c = target.step(f, d);
            // Sight along each line stops at the first cell without floor or with a closed door.
            // The target's own cell is never tested.
            if (!board.hasFloor(c) || board.door(c) == kDoorClosed) break;
            if (reach.reached(c)) return true;
        }
    }
    return false;
}

std::vector<Cell> fixturesNear(const Board& board, Cell from, int maxSteps) {
    std::vector<int> seen(static_cast<std::size_t>(kLayerCells), -1);
    std::vector<Cell> fixtures;
    std::deque<Cell> open;
    // A start off the grid returns an empty list. A `from` that is itself a fixture is returned
    // alone.
    if (!onGrid(from.x, from.y)) return fixtures;
    seen[indexOf(from)] = 0;
    open.push_back(from);
    while (!open.empty()) {
        Cell c = open.front();
        open.pop_front();
        if (board.isFixture(c)) {
            fixtures.push_back(c);
            // Fixtures are recorded but not walked through, so cells beyond a fixture are only
            // found along other routes.
            continue;
        }
        int d = seen[indexOf(c)];
        // Cells at `maxSteps` are kept but not expanded, so nothing farther than `maxSteps` is
        // visited.
        if (d >= maxSteps) continue;
        for (int f : kFacings) {
            Cell n = c.step(f);
            if (!board.inArea(n) || !board.hasFloor(n) || seen[indexOf(n)] >= 0) continue;
            seen[indexOf(n)] = d + 1;
            open.push_back(n);
        }
    }
    return fixtures;
}

}  // namespace vaskorr::mapcheck

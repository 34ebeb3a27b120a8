// SPDX-License-Identifier: GPL-3.0-or-later
#include "skarrid/pathing.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "board/entries.h"
#include "board/sight.h"
#include "board/steps.h"
#include "skarrid/skarrid_moves.h"
#include "state/map_access.h"

namespace vaskorr {
namespace {

int sign(int v) {
    return (v > 0) - (v < 0);
}

// One layer of a cell as the cell accessors read it (0 outside 0..maxXused x 0..maxYused), kept
// inline here: the walk reads thousands of cells a phase.
i16 cellAt(const GameState& s, int x, int y, int layer) {
    return withinAccessorBounds(s, x, y) ? s.board.map.at(x, y, layer) : i16{0};
}

i16 pathAt(const GameState& s, int x, int y) {
    return s.board.map.at(x, y, kLayerPath);
}

// The cells the path layer uses: columns 0..maxXused, rows 0..maxYused, never beyond the grid.
int lastColumn(const GameState& s) {
    return std::min<int>(s.board.maxX, kGridMax);
}
int lastRow(const GameState& s) {
    return std::min<int>(s.board.maxY, kGridMax);
}

// The direction terms of a neighbour, for the signs (sx, sy) of the way to the goal.
int directionTerms(const Offset& n, int sx, int sy, bool& outright) {
    auto axis = [](int step, int towards, int other) {
        if (step == towards) return other == 0 ? 2 : 1;
        return other == 0 ? -2 : -1;
    };
    if (n.dx == 0) return axis(n.dy, sy, sx);  // north, south
    if (n.dy == 0) {
        if (n.dx > 0 && sx <= 0 && sy == 0) {  // east, straight away from a goal due west
            outright = true;
            return 0;
        }
        if (n.dx > 0 && sx <= 0) return -1;
        return axis(n.dx, sx, sy);  // west, and east towards the goal
    }
    return (sign(n.dx) == sx ? 1 : -1) + (sign(n.dy) == sy ? 1 : -1);  // diagonals
}

// OverFear applies when a marine on overwatch has the cell in its frontal zone.
bool underOverwatch(const GameState& s, int x, int y) {
    const auto onOverwatch = [](const MarineRecord& m) {
        return m.weaponState == kWeaponOverwatch;
    };
    return marineWhoSees(s, {x, y}, kSightFrontalFar, onOverwatch) >= 0;
}

bool isGoal(const GameState& s, int x, int y) {
    if (s.mission.targetObject < 1) return cellAt(s, x, y, kLayerOccupant) == kOccupantMarine;
    return s.board.map.at(x, y, kLayerObject) == s.mission.targetObject;
}

// The cell of `goal` (as skarridGoal answers); none when it names neither a marine nor the
// target cell.
std::optional<Cell> goalCell(const GameState& s, int goal) {
    if (goal == kGoalTargetCell) return Cell{s.board.targetX, s.board.targetY};
    const int k = tableIndex(goal, kMarineCount);
    if (k < 0) return std::nullopt;
    const MarineRecord& m = s.board.marines[static_cast<std::size_t>(k)];
    return Cell{m.x, m.y};
}

// A unit waiting outside the floor starts on the entry beside it.
Cell walkStart(const GameState& s, int x, int y) {
    if (hasFloor(s, x, y) || isEntryAt(s, x, y)) return {x, y};
    Cell c{x, y};
    for (const Offset& o : kNeighbourOrder) {
        if (isEntryAt(s, c.x + o.dx, c.y + o.dy)) c = {c.x + o.dx, c.y + o.dy};
    }
    return c;
}

// The first cell, column by column, that carries `value` in the path layer.
std::optional<Cell> findPathValue(const GameState& s, int value) {
    for (int x = 0; x <= lastColumn(s); ++x)
        for (int y = 0; y <= lastRow(s); ++y)
            if (pathAt(s, x, y) == value) return Cell{x, y};
    return std::nullopt;
}

}  // namespace

i16 pathBlocked(const GameState& s, int x1, int y1, int x2, int y2) {
    if (!hasFloor(s, x1, y1)) return 0;
    const bool diagonal = std::abs(x2 - x1) + std::abs(y2 - y1) > 1;
    if (diagonal && cellAt(s, x2, y2, kLayerOccupant) == kOccupantMarine) return 1;
    if (!hasFloor(s, x2, y2) || cellAt(s, x2, y2, kLayerFire) >= 1) return 1;
    if (!diagonal) return 0;
    // One free corner lets a diagonal step through.
    auto obstructed = [&s](int x, int y) {
        return cellAt(s, x, y, kLayerOccupant) >= 1 || !hasFloor(s, x, y) ||
               cellAt(s, x, y, kLayerDoor) == kDoorClosed || cellAt(s, x, y, kLayerFire) != 0;
    };
    return obstructed(x1, y2) && obstructed(x2, y1) ? i16{1} : i16{0};
}

PathStep scoreNextMove(Game& g, int x, int y, int sx, int sy) {
    GameState& s = g.s;
    int best = -1;
    std::optional<Cell> chosen;
    for (const Offset& o : kNeighbourOrder) {
        const int nx = x + o.dx, ny = y + o.dy;
        if (!inUsedArea(s, nx, ny)) continue;
        if (isGoal(s, nx, ny)) return {kScoreGoal, Cell{nx, ny}};
        int score = -1;
        if (pathAt(s, nx, ny) == kPathOff && hasFloor(s, nx, ny) &&
            pathBlocked(s, x, y, nx, ny) == 0) {
            bool outright = false;
            score = 5 + directionTerms(o, sx, sy, outright);
            if (outright) score = -1;
            if (cellAt(s, nx, ny, kLayerOccupant) == kOccupantSkarrid) score -= 2;
            // Without a fear of overwatch there is nothing to subtract, and no sight to test.
            if (s.mission.overwatchFear != 0 && underOverwatch(s, nx, ny))
                score -= s.mission.overwatchFear;
        }
        s.board.map.set(nx, ny, kLayerScore, score);
        if (score > best) {
            best = score;
            chosen = Cell{nx, ny};
        }
    }
    return {wrap16(best), chosen};
}

std::optional<Cell> markPathFrom(Game& g, int x, int y, int goalIndex) {
    GameState& s = g.s;
    for (int cx = 0; cx <= lastColumn(s); ++cx)
        for (int cy = 0; cy <= lastRow(s); ++cy) s.board.map.set(cx, cy, kLayerPath, kPathOff);
    const Cell start = walkStart(s, x, y);
    // Where each step number was written: every number is handed out once, so this finds the
    // same cell as a scan of the path layer would.
    std::array<Cell, kLastPathStep + 1> stepCells{};
    stepCells[0] = start;
    Cell at = start;
    const bool startMarked = at.x <= lastColumn(s) && at.y <= lastRow(s);
    if (startMarked) s.board.map.set(at.x, at.y, kLayerPath, 0);
    const std::optional<Cell> goal = goalCell(s, goalIndex);
    std::optional<Cell> lastChoice;
    if (!goal) return lastChoice;
    int step = 1;       // the next number handed out
    int backUp = step;  // lowered by each back-up, reset by each written step
    while (step <= kLastPathStep) {
        const int dx = goal->x - at.x, dy = goal->y - at.y;
        if (dx == 0 && dy == 0) {
            // A unit already on its goal keeps its start mark.
            if (at.x != start.x || at.y != start.y)
                s.board.map.set(at.x, at.y, kLayerPath, kPathGoal);
            return lastChoice;
        }
        const PathStep next = scoreNextMove(g, at.x, at.y, sign(dx), sign(dy));
        if (next.cell) lastChoice = next.cell;
        if (next.value == kScoreGoal) return lastChoice;
        if (next.value >= 0) {
            at = *next.cell;
            s.board.map.set(at.x, at.y, kLayerPath, step);
            stepCells[static_cast<std::size_t>(step)] = at;
            backUp = ++step;
            continue;
        }
        // A dead end: go back along the walk, one number at a time.
        if (--backUp < 0 || (backUp == 0 && !startMarked)) return lastChoice;
        at = stepCells[static_cast<std::size_t>(backUp)];
    }
    return lastChoice;
}

std::optional<Cell> markSkarridPath(Game& g, int skarrid, int goal) {
    const int k = tableIndex(skarrid, kSkarridCount);
    if (k < 0) return std::nullopt;
    const SkarridRecord& r = g.s.board.skarrids[static_cast<std::size_t>(k)];
    return markPathFrom(g, r.x, r.y, goal);
}

std::optional<Cell> markBlipPath(Game& g, int blip, int goal) {
    const int k = tableIndex(blip, kBlipCount);
    if (k < 0) return std::nullopt;
    const BlipRecord& b = g.s.board.blips[static_cast<std::size_t>(k)];
    return markPathFrom(g, b.x, b.y, goal);
}

PathStep nextStepFrom(const GameState& s, int x, int y) {
    const i16 c = pathAt(s, x, y);
    i16 best = c;
    std::optional<Cell> chosen;
    for (int cy = y - 1; cy <= y + 1; ++cy) {
        if ((cy < y && y <= 0) || (cy > y && y >= s.board.maxY) || !onGrid(x, cy)) continue;
        for (int cx = x - 1; cx <= x + 1; ++cx) {
            if ((cx < x && x < 1) || (cx > x && x >= s.board.maxX) || !onGrid(cx, cy)) continue;
            const i16 v = pathAt(s, cx, cy);
            if (v > best) {
                best = v;
                chosen = Cell{cx, cy};
            }
        }
    }
    return {best == c ? i16{0} : best, chosen};
}

PathStep nextSkarridStep(const GameState& s, int skarrid) {
    const int k = tableIndex(skarrid, kSkarridCount);
    if (k < 0) return {};
    const SkarridRecord& r = s.board.skarrids[static_cast<std::size_t>(k)];
    return nextStepFrom(s, r.x, r.y);
}

PathStep nextBlipStep(const GameState& s, int blip) {
    const int k = tableIndex(blip, kBlipCount);
    if (k < 0) return {};
    const BlipRecord& b = s.board.blips[static_cast<std::size_t>(k)];
    return nextStepFrom(s, b.x, b.y);
}

bool stepRefused(const GameState& s, int x1, int y1, int x2, int y2) {
    return stepBlocked(s, x1, y1, x2, y2) != 0 ||
           s.board.map.at(x2, y2, kLayerOccupant) != kOccupantNone;
}

std::optional<Cell> findPathStart(const GameState& s) {
    return findPathValue(s, 0);
}

}  // namespace vaskorr

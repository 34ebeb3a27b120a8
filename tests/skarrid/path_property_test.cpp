// SPDX-License-Identifier: GPL-3.0-or-later
// The walk and its follower against a plain, independent reading of their rules, on thousands of
// generated boards: walls, doors, fires, Skarrid in the way and a marine somewhere.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "scenario.h"
#include "skarrid/pathing.h"

namespace vaskorr {
namespace {

using test::BoardGame;
using test::Spot;

// The board is 14 cells wide and 10 high; every table in Plain is indexed [x][y], the same way the
// board layers are read back at the end of the test.
constexpr int kW = 14, kH = 10;

// The board as the reference sees it.
struct Plain {
    bool floor[kW][kH]{};
    int unit[kW][kH]{};  // 0 none, 1 marine, 2 Skarrid
    bool closedDoor[kW][kH]{};
    bool fire[kW][kH]{};
    // Holds -1 for a cell off the walk, 0 for the start and 1, 2, ... for the steps in the order
    // plainWalk numbers them.
    int path[kW][kH]{};
};

bool inside(int x, int y) {
    return x >= 0 && y >= 0 && x < kW && y < kH;
}

bool floorAt(const Plain& p, int x, int y) {
    return inside(x, y) && p.floor[x][y];
}

// A corner outside the board counts as shut, as does one with any unit, no floor, a closed door or
// fire.
bool cornerShut(const Plain& p, int x, int y) {
    if (!inside(x, y)) return true;
    return p.unit[x][y] != 0 || !p.floor[x][y] || p.closedDoor[x][y] || p.fire[x][y];
}

// A step from a cell without floor is never shut. A diagonal step needs at least one of its two
// corners, (x1, y2) and (x2, y1), to be open.
bool stepShut(const Plain& p, int x1, int y1, int x2, int y2) {
    if (!floorAt(p, x1, y1)) return false;
    const bool diagonal = x1 != x2 && y1 != y2;
    // Only a diagonal step onto a marine is shut here. plainWalk calls this only for neighbours
    // inside the board, so the index is in range before any floor check.
    if (diagonal && p.unit[x2][y2] == 1) return true;
    if (!floorAt(p, x2, y2) || p.fire[x2][y2]) return true;
    if (!diagonal) return false;
    return cornerShut(p, x1, y2) && cornerShut(p, x2, y1);
}

// The score of stepping (dx, dy) for a goal whose direction has the signs (sx, sy), read off the
// rule table one neighbour at a time.
int plainScore(int dx, int dy, int sx, int sy) {
    // Every step starts at 5. For a goal due north (0, -1): north scores 7, north-east 5, east 4
    // and south 3.
    int s = 5;
    if (dx == 0 && dy == -1) s += sy < 0 ? (sx == 0 ? 2 : 1) : (sx == 0 ? -2 : -1);
    if (dx == 0 && dy == 1) s += sy > 0 ? (sx == 0 ? 2 : 1) : (sx == 0 ? -2 : -1);
    if (dx == -1 && dy == 0) s += sx < 0 ? (sy == 0 ? 2 : 1) : (sy == 0 ? -2 : -1);
    // East is the only step whose score can go below zero. With sx <= 0 and sy == 0 it is -1,
    // which is under the walk's threshold of 0, so a goal due west never takes the east cell. A
    // zero sx with a zero sy cannot reach here, because the walk returns on its goal first.
    if (dx == 1 && dy == 0) {
        if (sx > 0)
            s += sy == 0 ? 2 : 1;
        else if (sy == 0)
            s = -1;
        else
            s -= 1;
    }
    // On a diagonal, each axis adds 1 when the step's sign matches the goal's sign and subtracts 1
    // otherwise. A zero goal component counts as a mismatch, so south-east towards a goal due east
    // scores 5 + 1 - 1 = 5.
    if (dx != 0 && dy != 0) {
        s += (dx > 0 ? sx > 0 : sx < 0) ? 1 : -1;
        s += (dy > 0 ? sy > 0 : sy < 0) ? 1 : -1;
    }
    return s;
}

// Direction comes from goal alone; the walk stops on any marine beside the current cell.
void plainWalk(Plain& p, Spot start, Spot goal) {
    for (auto& column : p.path)
        for (int& v : column) v = -1;
    p.path[start.x][start.y] = 0;
    // Neighbours go clockwise from north. Because the comparison below is strict, a tie goes to
    // the earlier neighbour in this order.
    const int order[8][2] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};
    Spot at = start;
    // next is the number the next new step receives. back is the number of the cell the walk
    // retreats to when it is stuck.
    int next = 1, back = 1;
    while (next <= 200) {
        if (at.x == goal.x && at.y == goal.y) return;  // only when the walk starts on the goal
        // Each of sx and sy is the sign of the goal's offset: -1, 0 or 1.
        const int sx = (goal.x > at.x) - (goal.x < at.x), sy = (goal.y > at.y) - (goal.y < at.y);
        int best = -1;
        Spot choice{};
        bool goalNext = false;
        for (const auto& o : order) {
            const int x = at.x + o[0], y = at.y + o[1];
            if (!inside(x, y)) continue;
            // A marine on any of the eight neighbours ends the walk before floor, step or score
            // checks, even across a shut diagonal, and leaves that cell unnumbered.
            if (p.unit[x][y] == 1) {
                goalNext = true;
                break;
            }
            // Cells already numbered are skipped, so no cell is visited twice.
            if (!p.floor[x][y] || stepShut(p, at.x, at.y, x, y) || p.path[x][y] != -1) continue;
            int score = plainScore(o[0], o[1], sx, sy);
            // A Skarrid in the way costs 2, so a north step scoring 6 drops to 4. The only
            // negative score, the east -1, becomes -3.
            if (score >= 0 && p.unit[x][y] == 2) score -= 2;
            if (score == -1 && p.unit[x][y] == 2) score = -3;
            if (score > best) {
                best = score;
                choice = {x, y};
            }
        }
        if (goalNext) return;
        // best starts at -1, so a neighbour is taken only with a score of 0 or more.
        if (best >= 0) {
            at = choice;
            p.path[at.x][at.y] = next++;
            // After step k, back is k + 1. The first retreat therefore retries cell k, the next
            // retreat cell k - 1, and so on. A new step from there still takes number k + 1, so
            // numbering carries on from the highest step.
            back = next;
            continue;
        }
        // Once every numbered cell down to the start has been retried, the walk ends.
        if (--back < 0) return;
        bool found = false;
        // Each number sits on exactly one cell, so the order of the scan does not matter.
        for (int x = 0; x < kW && !found; ++x)
            for (int y = 0; y < kH && !found; ++y)
                if (p.path[x][y] == back) {
                    at = {x, y};
                    found = true;
                }
        if (!found) return;
    }
}

// The follower: the highest neighbour above the unit's own value, first in rows then columns.
int plainNext(const Plain& p, Spot at, Spot& to) {
    // Scans the 3x3 block row by row, including the unit's own cell. Because the comparison is
    // strict, the first highest value wins and `to` is left untouched when no neighbour beats its
    // own value. In the dead-end board, the start 0 sees 1 and 4 and picks 4.
    int best = p.path[at.x][at.y];
    const int own = best;
    for (int y = at.y - 1; y <= at.y + 1; ++y)
        for (int x = at.x - 1; x <= at.x + 1; ++x)
            if (inside(x, y) && p.path[x][y] > best) {
                best = p.path[x][y];
                to = {x, y};
            }
    return best == own ? 0 : best;
}

TEST(PathProperty, WalkAndFollowerMatchAPlainReadingOnGeneratedBoards) {
    // A fixed seed gives the same 3000 boards on every run.
    std::mt19937 gen(20240611);
    // roll(n) yields 0 to n - 1.
    auto roll = [&gen](int n) { return static_cast<int>(gen() % static_cast<unsigned>(n)); };
    int compared = 0;
    for (int board = 0; board < 3000; ++board) {
        Plain p;
        std::string rows;
        for (int y = 0; y < kH; ++y) {
            for (int x = 0; x < kW; ++x) {
                const int r = roll(100);
                // About 22% wall, 4% closed door, 3% '/' and the rest plain floor. The reference
                // treats '/' as floor without a closed door.
                char c = r < 22 ? '#' : r < 26 ? '+' : r < 29 ? '/' : '.';
                rows += c;
                p.floor[x][y] = c != '#';
                p.closedDoor[x][y] = c == '+';
            }
            rows += '\n';
        }
        // Drops the final newline so the text ends on the last row.
        rows.pop_back();
        BoardGame b(rows);
        std::vector<Spot> floors;
        for (int x = 0; x < kW; ++x)
            for (int y = 0; y < kH; ++y)
                if (p.floor[x][y]) floors.push_back({x, y});
        // Boards with fewer than four floor cells are skipped and left out of the count.
        if (floors.size() < 4) continue;
        // Each taken cell is removed, so no two units or fires share a cell.
        auto takeFloor = [&]() {
            const std::size_t k = static_cast<std::size_t>(roll(static_cast<int>(floors.size())));
            Spot s = floors[k];
            floors.erase(floors.begin() + static_cast<std::ptrdiff_t>(k));
            return s;
        };
        const Spot marine = takeFloor(), mover = takeFloor();
        b.marine(0, marine, kNorth);
        p.unit[marine.x][marine.y] = 1;
        b.skarrid(0, mover, kNorth);
        p.unit[mover.x][mover.y] = 2;
        // One to four more Skarrids, with indices from k down to 1. The loop stops early while
        // fewer than two free floor cells remain.
        for (int k = 1 + roll(4); k > 0 && floors.size() > 1; --k) {
            const Spot s = takeFloor();
            b.skarrid(k, s, kNorth);
            p.unit[s.x][s.y] = 2;
        }
        // Zero to two fires on the remaining free floor. The reference makes no difference between
        // burning and muzzle fire.
        for (int k = roll(3); k > 0 && !floors.empty(); --k) {
            const Spot s = takeFloor();
            b.set(s, kLayerFire, roll(2) == 0 ? kFireBurning1 : kFireMuzzle);
            p.fire[s.x][s.y] = true;
        }
        markSkarridPath(b.g, 0, 0);
        plainWalk(p, mover, marine);
        for (int x = 0; x < kW; ++x)
            for (int y = 0; y < kH; ++y)
                ASSERT_EQ(b.at({x, y}, kLayerPath), p.path[x][y])
                    << "board " << board << " cell " << x << ", " << y << "\n"
                    << rows;
        // (-1, -1) matches what cellOf reports when the follower chooses no cell.
        Spot expectedNext{-1, -1};
        const int expected = plainNext(p, mover, expectedNext);
        const PathStep step = nextSkarridStep(b.g.s, 0);
        ASSERT_EQ(step.value, expected) << "board " << board;
        ASSERT_EQ(BoardGame::cellOf(step), expectedNext) << "board " << board;
        ++compared;
    }
    // Demands at least 2500 compared boards, so the skip for tiny boards cannot quietly hollow out
    // the test.
    EXPECT_GT(compared, 2500);
}

}  // namespace
}  // namespace vaskorr

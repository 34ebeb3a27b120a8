// SPDX-License-Identifier: GPL-3.0-or-later
// Plain on purpose: one flag per outcome, every line and lane spelled out as its own loop, every
// cell read straight from the grid. Slow and repetitive, but easy to check against the rules.
#include "sight_reference.h"

namespace vaskorr::test {
namespace {

// Floor, occupant, fire and door are read as the board accessors read them: 0 outside
// 0..maxXused x 0..maxYused.
int layerValue(const GameState& s, int x, int y, int layer) {
    if (x < 0 || y < 0 || x > s.board.maxX || y > s.board.maxY) return 0;
    return s.board.map.at(x, y, layer);
}

bool isBlocked(const GameState& s, int x, int y) {
    if (layerValue(s, x, y, 2) > 0) return true;   // a unit or remains
    if (layerValue(s, x, y, 0) == 0) return true;  // no floor
    int door = layerValue(s, x, y, 5);
    if (door == 1) return true;  // a closed door
    int fire = layerValue(s, x, y, 4);
    return fire == 1 || fire == 2;  // burning
}

bool offBoard(int x, int y) {
    return x < 0 || y < 0 || x > 50 || y > 50;
}

}  // namespace

int referenceSightGrade(const GameState& s, int ox, int oy, int tx, int ty) {
    // Step 1.
    int dx = tx - ox;
    int dy = ty - oy;
    int d = (dx < 0 ? -dx : dx) + (dy < 0 ? -dy : dy);
    bool visible = false;
    bool frontal = false;

    // Steps 2 and 3.
    if (layerValue(s, tx, ty, 0) < 1) return 0;
    int targetFire = layerValue(s, tx, ty, 4);
    if (targetFire == 1 || targetFire == 2) return 0;

    // Step 4. A cell naming no marine, or a marine without a facing 0..3, sees nothing.
    int index = s.board.map.at(ox, oy, 3);
    if (index < 0 || index > 10) return 0;
    int facing = s.board.marines[static_cast<std::size_t>(index)].facing;
    int fx = 0, fy = 0, rx = 0, ry = 0, lx = 0, ly = 0;
    if (facing == 0) {
        fx = 0, fy = -1, rx = 1, ry = 0, lx = -1, ly = 0;
    } else if (facing == 1) {
        fx = 1, fy = 0, rx = 0, ry = 1, lx = 0, ly = -1;
    } else if (facing == 2) {
        fx = 0, fy = 1, rx = -1, ry = 0, lx = 1, ly = 0;
    } else if (facing == 3) {
        fx = -1, fy = 0, rx = 0, ry = -1, lx = 0, ly = 1;
    } else {
        return 0;
    }

    bool done = false;
    int x = 0, y = 0;

    // Step 5: forward line.
    int nF = 0;
    x = ox, y = oy;
    while (!done) {
        x += fx, y += fy;
        if (offBoard(x, y)) break;
        if (x == tx && y == ty) {
            frontal = true, visible = true, done = true;
            break;
        }
        if (isBlocked(s, x, y)) break;
        nF++;
    }

    // Step 6: right line.
    int nR = 0;
    x = ox, y = oy;
    while (!done) {
        x += rx, y += ry;
        if (offBoard(x, y)) break;
        if (x == tx && y == ty) {
            visible = true, done = true;
            break;
        }
        if (isBlocked(s, x, y)) break;
        nR++;
    }

    // Step 7: left line.
    int nL = 0;
    x = ox, y = oy;
    while (!done) {
        x += lx, y += ly;
        if (offBoard(x, y)) break;
        if (x == tx && y == ty) {
            visible = true, done = true;
            break;
        }
        if (isBlocked(s, x, y)) break;
        nL++;
    }

    // Step 8: lane right of the forward line.
    int kA = 0;
    if (!done && (nF > 0 || nR > 0)) {
        x = ox + rx, y = oy + ry;
        while (true) {
            x += fx, y += fy;
            if (offBoard(x, y)) break;
            if (x == tx && y == ty) {
                frontal = true, visible = true, done = true;
                break;
            }
            if (isBlocked(s, x, y)) break;
            kA++;
            if (kA > nF) break;
        }
    }

    // Step 9: lane left of the forward line.
    int kB = 0;
    if (!done && (nF > 0 || nL > 0)) {
        x = ox + lx, y = oy + ly;
        while (true) {
            x += fx, y += fy;
            if (offBoard(x, y)) break;
            if (x == tx && y == ty) {
                frontal = true, visible = true, done = true;
                break;
            }
            if (isBlocked(s, x, y)) break;
            kB++;
            if (kB > nF) break;
        }
    }

    // Step 10: lane ahead of the right line.
    int kC = 0;
    if (!done && (nF > 0 || nR > 0)) {
        x = ox + fx, y = oy + fy;
        while (true) {
            x += rx, y += ry;
            if (offBoard(x, y)) break;
            if (x == tx && y == ty) {
                if (kC == 0) frontal = true;
                visible = true, done = true;
                break;
            }
            if (isBlocked(s, x, y)) break;
            kC++;
            if (kC > nR) break;
        }
    }

    // Step 11: lane ahead of the left line.
    int kD = 0;
    if (!done && (nF > 0 || nL > 0)) {
        x = ox + fx, y = oy + fy;
        while (true) {
            x += lx, y += ly;
            if (offBoard(x, y)) break;
            if (x == tx && y == ty) {
                if (kD == 0) frontal = true;
                visible = true, done = true;
                break;
            }
            if (isBlocked(s, x, y)) break;
            kD++;
            if (kD > nL) break;
        }
    }

    // Step 12: second diagonals.
    if (!done) {
        bool rightPair = (nF > 0 && kA >= 2) || (nR > 0 && kC >= 2);
        bool leftPair = (nF > 0 && kB >= 2) || (nL > 0 && kD >= 2);
        if (rightPair && tx == ox + 2 * fx + 2 * rx && ty == oy + 2 * fy + 2 * ry) {
            frontal = true, visible = true;
        } else if (leftPair && tx == ox + 2 * fx + 2 * lx && ty == oy + 2 * fy + 2 * ly) {
            frontal = true, visible = true;
        }
    }

    // Step 13.
    int grade = 0;
    if (visible) grade += 1;
    if (frontal) grade += 1;
    if (frontal && d < 13) grade += 1;
    return grade;
}

}  // namespace vaskorr::test

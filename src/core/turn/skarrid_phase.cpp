// SPDX-License-Identifier: GPL-3.0-or-later
#include "turn/skarrid_phase.h"

#include <cstdlib>

#include "board/reveal.h"
#include "skarrid/blips.h"
#include "skarrid/skarrid_moves.h"

namespace vaskorr {
namespace {

// The distance of a unit whose goal is no marine at all: beyond the ranking, so it stays put.
constexpr i16 kOutOfReach = 999;

// A blip this close to a marine shows itself; a false contact only when closer still.
constexpr int kRevealDistance = 10;
constexpr int kFalseContactRevealDistance = 3;

i16 manhattan(int x1, int y1, int x2, int y2) {
    return wrap16(std::abs(y1 - y2) + std::abs(x1 - x2));
}

i16 distanceToMarine(const GameState& s, int x, int y, int marine) {
    int k = tableIndex(marine, kMarineCount);
    if (k < 0) return kOutOfReach;
    const MarineRecord& m = s.board.marines[static_cast<std::size_t>(k)];
    return manhattan(x, y, m.x, m.y);
}

// The distance to the goal skarridGoal chooses: a marine, or the mission's target cell.
i16 distanceToGoal(Game& g, int x, int y) {
    int goal = skarridGoal(g, x, y);
    if (goal == kGoalTargetCell) return manhattan(x, y, g.s.board.targetX, g.s.board.targetY);
    return distanceToMarine(g.s, x, y, goal);
}

// Runs `act(index)` for the records of `table` that `ready` accepts, nearest first: distance 0 up
// to the farthest that acts, and within one distance in index order.
template <typename Table, typename Ready, typename Act>
void inDistanceOrder(Table& table, Ready ready, Act act) {
    for (int d = 0; d <= kFarthestActingDistance; ++d) {
        for (std::size_t k = 0; k < table.size(); ++k) {
            if (table[k].distance == d && ready(table[k])) act(static_cast<int>(k));
        }
    }
}

bool blipWaiting(const BlipRecord& b) {
    return b.state == kBlipOnBoard && b.moved == 0;
}

// Every blip within reach of a marine shows itself.
void revealBlipsNearMarines(Game& g) {
    GameState& s = g.s;
    for (BlipRecord& b : s.board.blips) {
        if (b.state > 0 && b.moved == 0)
            b.distance = distanceToMarine(s, b.x, b.y, nearestMarineToBlip(g, b.x, b.y));
    }
    for (std::size_t k = 0; k < s.board.blips.size(); ++k) {
        const BlipRecord& b = s.board.blips[k];
        if (!blipWaiting(b) || b.delay >= 1) continue;
        int reach = b.count == 0 ? kFalseContactRevealDistance : kRevealDistance;
        if (b.distance < reach) revealBlip(g, static_cast<int>(k));
    }
}

// The blips that may move are ranked by the distance to their goal.
void rankBlips(Game& g) {
    for (BlipRecord& b : g.s.board.blips) {
        if (b.state > 0 && b.moved == 0 && b.hold == 0) b.distance = distanceToGoal(g, b.x, b.y);
    }
}

// The look-ahead, nearest first; answers how many blips it revealed.
int lookAhead(Game& g) {
    int revealed = 0;
    auto& blips = g.s.board.blips;
    inDistanceOrder(
        blips, [](const BlipRecord& b) { return blipWaiting(b) && b.delay < 1; },
        [&](int k) {
            revealIfPathSeen(g, k);
            if (blips[static_cast<std::size_t>(k)].state != kBlipOnBoard) ++revealed;
        });
    return revealed;
}

// The Skarrid that are to move are ranked by the distance to their goal.
void rankSkarrid(Game& g, bool firstPass) {
    for (SkarridRecord& r : g.s.board.skarrids) {
        if (r.state != kSkarridOnBoard) continue;
        if (firstPass)
            r.moved = 0;
        else if (r.moved != 0)
            continue;
        r.distance = distanceToGoal(g, r.x, r.y);
    }
}

// Each of them moves once, nearest first.
void moveSkarridInOrder(Game& g) {
    auto& skarrids = g.s.board.skarrids;
    inDistanceOrder(
        skarrids, [](const SkarridRecord& r) { return r.state == kSkarridOnBoard && r.moved == 0; },
        [&](int k) {
            moveSkarrid(g, k);
            skarrids[static_cast<std::size_t>(k)].moved = 1;
        });
}

}  // namespace

void countDownBlipDelays(GameState& s) {
    for (BlipRecord& b : s.board.blips) {
        if (b.state <= 0) continue;
        b.moved = 0;
        if (b.delay > 0 && --b.delay < 1) b.hold = 0;
    }
}

void revealAndMovePasses(Game& g) {
    for (bool firstPass = true;; firstPass = false) {
        revealBlipsNearMarines(g);
        rankBlips(g);
        int revealed = lookAhead(g);
        // Once the Skarrid have moved, a pass that reveals nothing new ends the passes.
        if (!firstPass && revealed == 0) {
            for (BlipRecord& b : g.s.board.blips)
                if (b.state > 0) b.moved = 0;
            return;
        }
        rankSkarrid(g, firstPass);
        moveSkarridInOrder(g);
        // The next pass moves only the Skarrid revealed since.
    }
}

void moveBlipsInOrder(Game& g) {
    auto& blips = g.s.board.blips;
    inDistanceOrder(blips, blipWaiting, [&](int k) {
        moveBlip(g, k);
        blips[static_cast<std::size_t>(k)].moved = 1;
    });
}

}  // namespace vaskorr

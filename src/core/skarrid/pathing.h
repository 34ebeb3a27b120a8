// SPDX-License-Identifier: GPL-3.0-or-later
// The path machinery that Skarrid and blips share: the greedy walk towards the goal laid in the
// path layer, the scoring of the neighbours it chooses between, the step test, and the follower
// that takes the furthest-along neighbour of the walk.
#pragma once

#include <optional>

#include "state/game.h"

namespace vaskorr {

// Path-layer values: a cell off the walk, and the goal cell when the walk stands on it.
inline constexpr i16 kPathOff = -1;
inline constexpr i16 kPathGoal = 99;
// scoreNextMove's answer when a goal is next to the cell.
inline constexpr i16 kScoreGoal = 99;
// The walk hands out step numbers up to this one.
inline constexpr int kLastPathStep = 200;

// What the path machinery chose: its answer (a score or a path value) and the cell it chose, if
// it chose one.
struct PathStep {
    i16 value = 0;
    std::optional<Cell> cell;
};

// Builds the walk from (x, y) towards `goal` (a marine's index, or kGoalTargetCell for the
// mission target cell) in the path layer. A unit outside the floor starts on the entry beside it.
// Returns the cell the walk's last choice named (its last step, or the goal beside it); none when
// the walk took no step.
std::optional<Cell> markPathFrom(Game& g, int x, int y, int goal);
std::optional<Cell> markSkarridPath(Game& g, int skarrid, int goal);
std::optional<Cell> markBlipPath(Game& g, int blip, int goal);

// Scores the eight neighbours of (x, y) for a goal in the direction of the signs (sx, sy) and
// returns the best: 99 when a goal is next to (x, y) (the goal's cell), -1 when no neighbour is
// usable (no cell).
PathStep scoreNextMove(Game& g, int x, int y, int sx, int sy);

// 0 when a walk may go from (x1, y1) to the neighbouring (x2, y2), 1 when it may not.
i16 pathBlocked(const GameState& s, int x1, int y1, int x2, int y2);

// The neighbour of (x, y), the cell itself included, furthest along the walk: its path value and
// its cell. Value 0 and no cell when none is further along than (x, y).
PathStep nextStepFrom(const GameState& s, int x, int y);
PathStep nextSkarridStep(const GameState& s, int skarrid);
PathStep nextBlipStep(const GameState& s, int blip);

// Whether a Skarrid or a blip on (x1, y1) may not step to (x2, y2): the movers' step test, which
// also keeps a unit coming off an entry (where nothing else holds it back) from stepping onto a
// cell that holds another.
bool stepRefused(const GameState& s, int x1, int y1, int x2, int y2);

// The start of the walk: the first cell, column by column, whose path value is 0.
std::optional<Cell> findPathStart(const GameState& s);

}  // namespace vaskorr

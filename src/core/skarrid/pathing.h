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

// Builds the walk from (x, y) towards CurrClosestMarine (-2: the mission target cell) in the path
// layer. A unit outside the floor starts on the entry beside it.
void markPathFrom(Game& g, int x, int y);
void markSkarridPath(Game& g, int skarrid);
void markBlipPath(Game& g, int blip);

// Scores the eight neighbours of (x, y) for a goal in the direction of the signs (sx, sy); leaves
// the best in nsx, nsy. 99 when a goal is next to (x, y), -1 when no neighbour is usable.
i16 scoreNextMove(Game& g, int x, int y, int sx, int sy);

// 0 when a walk may go from (x1, y1) to the neighbouring (x2, y2), 1 when it may not.
i16 pathBlocked(const GameState& s, int x1, int y1, int x2, int y2);

// The neighbour of (x, y), the cell itself included, furthest along the walk: its path value, the
// cell in nsx, nsy. 0, nsx and nsy untouched, when none is further along than (x, y).
i16 nextStepFrom(GameState& s, int x, int y);
i16 nextSkarridStep(GameState& s, int skarrid);
i16 nextBlipStep(GameState& s, int blip);

// Whether a Skarrid or a blip on (x1, y1) may not step to (x2, y2): the movers' step test, which
// also keeps a unit coming off an entry (where nothing else holds it back) from stepping onto a
// cell that holds another.
bool stepRefused(const GameState& s, int x1, int y1, int x2, int y2);

struct Cell {
    int x = 0, y = 0;
};

// The start of the walk: the first cell, column by column, whose path value is 0.
std::optional<Cell> findPathStart(const GameState& s);

}  // namespace vaskorr

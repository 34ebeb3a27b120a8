// SPDX-License-Identifier: GPL-3.0-or-later
// The game's dice: one uniform generator of numbers in [0, 1), seeded once, with a queue of
// forced values so that a test or a script can fix every draw.
#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <vector>

namespace vaskorr {

// Everything that decides the draws to come: the seed, how many numbers the generator has given
// since (the engine's position is fixed by the two), and the forced values still queued.
struct RandomState {
    std::uint64_t seed = 1;
    std::uint64_t draws = 0;
    std::vector<double> forced;
    bool operator==(const RandomState&) const = default;
};

class RandomSource {
  public:
    explicit RandomSource(std::uint64_t seed = 1) : engine_(seed), seed_(seed) {}

    void seed(std::uint64_t seed) {
        engine_.seed(seed);
        seed_ = seed;
        draws_ = 0;
    }

    // The game's "rand": the next queued value if any, else a fresh draw.
    double next();

    // floor(next() * sides) + 1: a die of the given number of sides.
    int die(int sides);

    // The design asks to re-seed from the clock before some draws. With one well-seeded generator
    // that would only risk repeating draws, so it is deliberately a no-op.
    void reseedFromClock() {}

    // Queues a value for the next draw; values outside [0, 1) are clamped into it.
    void force(double value);
    std::size_t queued() const { return forced_.size(); }
    void clearQueue() { forced_.clear(); }

    // The exact state, to be saved with a game, and its return: the engine is re-seeded and
    // brought forward by the draws it had made, so the next number is the one it would have given.
    RandomState state() const;
    void restore(const RandomState& state);

  private:
    std::mt19937_64 engine_;
    std::uint64_t seed_ = 1;
    std::uint64_t draws_ = 0;  // numbers the engine has given since it was seeded
    std::deque<double> forced_;
};

}  // namespace vaskorr

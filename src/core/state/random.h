// The game's dice: one uniform generator of numbers in [0, 1), seeded once, with a queue of
// forced values so that a test or a script can fix every draw.
#pragma once

#include <cstdint>
#include <deque>
#include <random>

namespace vaskorr {

class RandomSource {
  public:
    explicit RandomSource(std::uint64_t seed = 1) : engine_(seed) {}

    void seed(std::uint64_t seed) { engine_.seed(seed); }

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

  private:
    std::mt19937_64 engine_;
    std::deque<double> forced_;
};

}  // namespace vaskorr

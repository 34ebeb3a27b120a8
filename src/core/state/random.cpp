// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/random.h"

#include <cmath>

namespace vaskorr {

double RandomSource::next() {
    // Forced values are served first and leave draws_ untouched, so draws_ counts only engine
    // outputs and restore can replay the engine to the same place.
    if (!forced_.empty()) {
        double v = forced_.front();
        forced_.pop_front();
        return v;
    }
    ++draws_;
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;  // 53 bits, never 1.0
}

int RandomSource::die(int sides) {
    // With next() in [0, 1) the result is 1..sides: 0.5 on a six-sided die gives floor(3) + 1 = 4.
    return static_cast<int>(std::floor(next() * sides)) + 1;
}

void RandomSource::force(double value) {
    if (!(value >= 0.0)) value = 0.0;  // also catches NaN
    if (value >= 1.0) value = std::nextafter(1.0, 0.0);
    forced_.push_back(value);
}

RandomState RandomSource::state() const {
    return {seed_, draws_, std::vector<double>(forced_.begin(), forced_.end())};
}

void RandomSource::restore(const RandomState& state) {
    engine_.seed(state.seed);
    engine_.discard(state.draws);
    seed_ = state.seed;
    draws_ = state.draws;
    forced_.assign(state.forced.begin(), state.forced.end());
}

}  // namespace vaskorr

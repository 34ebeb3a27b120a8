// SPDX-License-Identifier: GPL-3.0-or-later
// The dice: forced values first, then the seeded stream; re-seeding never repeats a draw.
#include <gtest/gtest.h>

#include "state/random.h"

namespace vaskorr {
namespace {

// Forced values come out in the order they were given, before any seeded draw. die(n) maps a value
// v to floor(v * n) + 1.
TEST(RandomSource, QueuedValuesComeFirstThenTheSeededStream) {
    RandomSource a(42), b(42);
    a.force(0.5);
    a.force(0.99);
    EXPECT_EQ(a.next(), 0.5);
    EXPECT_EQ(a.die(6), 6);  // floor(0.99 * 6) + 1
    EXPECT_EQ(a.queued(), 0u);
    // Once the queue is empty, a runs in step with b from the same seed, so forced values used up
    // none of a's seeded draws.
    for (int k = 0; k < 100; ++k) EXPECT_EQ(a.next(), b.next());
}

TEST(RandomSource, ForcedValuesOutsideTheUnitIntervalAreClamped) {
    RandomSource r;
    // -3 is clamped up to 0, so die(6) gives floor(0 * 6) + 1 = 1.
    r.force(-3);
    // Unclamped, 1.0 would give floor(6) + 1 = 7; the result of 6 shows the value is kept below 1.
    r.force(1.0);
    EXPECT_EQ(r.die(6), 1);
    EXPECT_EQ(r.die(6), 6);
}

TEST(RandomSource, DrawsStayInRangeAndReseedingDoesNotRepeat) {
    RandomSource r(7);
    double previous = -1;
    int counts[7] = {};
    for (int k = 0; k < 6000; ++k) {
        // Re-seeding before every draw must still give a value different from the one just drawn.
        r.reseedFromClock();
        double v = r.next();
        ASSERT_GE(v, 0.0);
        ASSERT_LT(v, 1.0);
        EXPECT_NE(v, previous);
        previous = v;
        // Index 1..6 is the face that die(6) would give for v, which is why counts has seven
        // slots.
        ++counts[static_cast<int>(v * 6) + 1];
    }
    // With 6000 draws each face expects about 1000, so 800 allows for chance while catching a
    // skewed stream.
    for (int face = 1; face <= 6; ++face) EXPECT_GT(counts[face], 800) << face;
}

}  // namespace
}  // namespace vaskorr

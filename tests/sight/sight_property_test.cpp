// SPDX-License-Identifier: GPL-3.0-or-later
// sightGradeOfWorkingCells against the plain reading of the rules, on thousands of seeded random
// boards: open halls, cluttered rooms and boards full of doors, fire and stray values, with viewers
// anywhere (on the edges, off the board, on cells naming no marine) and targets all around them.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "board/sight.h"
#include "sight_reference.h"

namespace vaskorr {
namespace {

// splitmix64: small, fast and the same everywhere, so a failing board can be rebuilt from its
// number.
class Dice {
  public:
    explicit Dice(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
    int between(int lo, int hi) { return lo + below(hi - lo + 1); }
    bool percent(int p) { return below(100) < p; }
    template <std::size_t N>
    int oneOf(const std::array<int, N>& values) {
        return values[static_cast<std::size_t>(below(static_cast<int>(N)))];
    }

  private:
    std::uint64_t state_;
};

// Values a cell may hold, the odd ones included: floors above 26 and below 0, every occupant
// kind, door and fire code, and a few that no rule writes.
constexpr std::array<int, 6> kFloors = {1, 1, 2, 7, 27, -3};
constexpr std::array<int, 9> kOccupants = {1, 2, 3, 4, 6, 9, 10, 13, -2};
constexpr std::array<int, 6> kDoors = {1, 1, 2, 3, 4, -1};
constexpr std::array<int, 6> kFires = {1, 2, 3, 8, 9, -1};
constexpr std::array<int, 7> kFacings = {0, 1, 2, 3, 0, 9, -1};
constexpr std::array<int, 5> kStrayIndices = {11, -1, 27, 300, 32000};
constexpr std::array<int, 4> kOpenness = {55, 85, 97, 100};  // percent of floor cells

void randomBoard(GameState& s, Dice& dice) {
    s.board.map.clear();
    s.board.maxX = static_cast<i16>(dice.percent(40) ? kGridMax : dice.between(4, kGridMax));
    s.board.maxY = static_cast<i16>(dice.percent(40) ? kGridMax : dice.between(4, kGridMax));
    s.board.minX = static_cast<i16>(dice.between(0, s.board.maxX));
    s.board.minY = static_cast<i16>(dice.between(0, s.board.maxY));
    const int open = dice.oneOf(kOpenness);
    const int clutter = open == 100 ? dice.between(0, 2) : dice.between(0, 8);
    for (int y = 0; y <= kGridMax; ++y) {
        for (int x = 0; x <= kGridMax; ++x) {
            // One draw a cell, a 16-bit quarter of it per layer: a percent roll and a choice.
            const std::uint64_t draw = dice.next();
            const auto roll = [&](int quarter, Layer layer, int chance, const auto& values) {
                const auto part = static_cast<int>((draw >> (16 * quarter)) & 0xFFFF);
                if (part % 100 >= chance) return;
                s.board.map.set(x, y, layer,
                                values[static_cast<std::size_t>(part / 100) % values.size()]);
            };
            roll(0, kLayerFloor, open, kFloors);
            roll(1, kLayerOccupant, clutter, kOccupants);
            roll(2, kLayerDoor, clutter, kDoors);
            roll(3, kLayerFire, clutter, kFires);
        }
    }
    for (MarineRecord& m : s.board.marines) m.facing = static_cast<i16>(dice.oneOf(kFacings));
}

struct Cell {
    int x, y;
};

Cell randomViewer(const GameState& s, Dice& dice) {
    const int roll = dice.below(10);
    if (roll < 7) return {dice.between(0, s.board.maxX), dice.between(0, s.board.maxY)};
    if (roll < 9) {  // on an edge of the board or of the used area
        const std::array<int, 4> xs = {0, kGridMax, s.board.maxX, dice.between(0, kGridMax)};
        const std::array<int, 4> ys = {0, kGridMax, s.board.maxY, dice.between(0, kGridMax)};
        return {dice.oneOf(xs), dice.oneOf(ys)};
    }
    return {dice.between(-1, kGridSize), dice.between(-1, kGridSize)};
}

// Cells around the viewer; cells 11 to 14 steps away along its row and column and the lanes beside
// them, where close turns into far; further cells along those lines, and anywhere at all (off the
// board too).
std::vector<Cell> targetsFor(Cell v, Dice& dice) {
    std::vector<Cell> targets;
    for (int dy = -4; dy <= 4; ++dy)
        for (int dx = -4; dx <= 4; ++dx) targets.push_back({v.x + dx, v.y + dy});
    for (int along = 11; along <= 14; ++along) {
        for (int side = -1; side <= 1; ++side) {
            targets.push_back({v.x + side, v.y - along});
            targets.push_back({v.x + side, v.y + along});
            targets.push_back({v.x - along, v.y + side});
            targets.push_back({v.x + along, v.y + side});
        }
    }
    for (int k = 0; k < 6; ++k) {
        targets.push_back({dice.between(-1, kGridSize), v.y});
        targets.push_back({v.x, dice.between(-1, kGridSize)});
        targets.push_back({v.x + dice.between(-2, 2), dice.between(-1, kGridSize)});
        targets.push_back({dice.between(-1, kGridSize), v.y + dice.between(-2, 2)});
        targets.push_back({dice.between(-2, kGridSize + 1), dice.between(-2, kGridSize + 1)});
    }
    return targets;
}

constexpr std::uint64_t kSeed = 0x5EE5'0F'5EA5ull;
constexpr int kBoards = 2000;
constexpr int kViewersPerBoard = 2;

TEST(SightProperty, IsInLOSAgreesWithThePlainReadingOnRandomBoards) {
    auto s = std::make_unique<GameState>();
    Dice dice(kSeed);
    std::array<long, 4> byGrade{};
    long secondDiagonals = 0, comparisons = 0;
    int failures = 0;
    for (int board = 0; board < kBoards && failures < 10; ++board) {
        randomBoard(*s, dice);
        for (int v = 0; v < kViewersPerBoard; ++v) {
            const Cell viewer = randomViewer(*s, dice);
            const bool stray = dice.percent(10);
            s->board.map.set(viewer.x, viewer.y, kLayerIndex,
                             stray ? dice.oneOf(kStrayIndices) : dice.between(0, kMarineCount - 1));
            for (const Cell t : targetsFor(viewer, dice)) {
                const int want = test::referenceSightGrade(*s, viewer.x, viewer.y, t.x, t.y);
                const int got = sightGrade(*s, viewer.x, viewer.y, t.x, t.y);
                ++comparisons;
                if (want >= 0 && want <= 3) ++byGrade[static_cast<std::size_t>(want)];
                if (want == 3 && std::abs(t.x - viewer.x) == 2 && std::abs(t.y - viewer.y) == 2)
                    ++secondDiagonals;
                if (got == want) continue;
                ++failures;
                ADD_FAILURE() << "board " << board << ", viewer (" << viewer.x << ", " << viewer.y
                              << ") facing "
                              << s->board
                                     .marines[static_cast<std::size_t>(std::clamp<int>(
                                         s->board.map.at(viewer.x, viewer.y, kLayerIndex), 0, 10))]
                                     .facing
                              << ", target (" << t.x << ", " << t.y << "): IsInLOS " << got
                              << ", plain reading " << want;
            }
        }
    }
    // The boards must reach every grade, the second diagonals included, for the agreement to mean
    // something.
    EXPECT_GT(comparisons, 500'000);
    for (std::size_t g = 0; g < byGrade.size(); ++g)
        EXPECT_GT(byGrade[g], 1'000) << "grade " << g << " came up too rarely";
    EXPECT_GT(secondDiagonals, 500);
}

}  // namespace
}  // namespace vaskorr

// SPDX-License-Identifier: GPL-3.0-or-later
// The .map layout: header variants, refusals, short and long files, exact round trips.
#include <gtest/gtest.h>

#include <random>

#include "harness.h"
#include "state/map_file.h"

namespace vaskorr {
namespace {

// Each value becomes one 16-bit little-endian word, low byte first; negatives wrap through the
// uint16_t cast, so -2 is written as 0xFE then 0xFF.
std::vector<std::uint8_t> words(std::initializer_list<int> values) {
    std::vector<std::uint8_t> out;
    for (int v : values) {
        auto u = static_cast<std::uint16_t>(v);
        out.push_back(static_cast<std::uint8_t>(u & 0xFF));
        out.push_back(static_cast<std::uint8_t>(u >> 8));
    }
    return out;
}

// Builds a map whose header suits the requested layout, so that mapBytes and parseMapBytes pick
// that layout again.
MapImage randomMap(std::mt19937& gen, bool oldLayout) {
    std::uniform_int_distribution<int> any(-32768, 32767), coord(0, 50);
    MapImage m;
    // A negative draw keeps its sign under %, so any(gen) % 2 - 1 is -2, -1 or 0 for the old
    // layout, and the current layout gets 2 through 52.
    m.version = static_cast<i16>(oldLayout ? any(gen) % 2 - 1 : 2 + coord(gen));
    if (oldLayout && m.version >= 2) m.version = 1;
    // The old layout stores no campaign or mission, and the parser reports both as 1, so only that
    // value survives a round trip.
    m.campaign = oldLayout ? i16{1} : static_cast<i16>(any(gen));
    m.mission = oldLayout ? i16{1} : static_cast<i16>(any(gen));
    // Sorting each pair keeps min <= max inside 0..50, which the parser requires; a reversed pair
    // is refused as "min above max".
    int a = coord(gen), b = coord(gen), c = coord(gen), d = coord(gen);
    m.minX = static_cast<i16>(std::min(a, b));
    m.maxX = static_cast<i16>(std::max(a, b));
    m.minY = static_cast<i16>(std::min(c, d));
    m.maxY = static_cast<i16>(std::max(c, d));
    for (auto& v : m.grid.raw()) v = static_cast<i16>(any(gen));
    return m;
}

// Every version tried here is below 2, and each is read as the five-word old header: version, then
// minX, maxX, minY and maxY straight after it.
TEST(MapFile, OldLayoutReadsBoundsAtOffsetTwoAsKeshOne) {
    for (int version : {0, 1, -5}) {
        auto bytes = words({version, 3, 40, 4, 30});
        // Zero padding up to the full old size gives a grid of all zeros apart from the byte set
        // next.
        bytes.resize(kOldMapFileBytes, 0);
        bytes[kOldMapHeaderBytes] = 7;  // first grid value: cell (0, 0) floor
        MapParse p = parseMapBytes(bytes);
        ASSERT_TRUE(p.map) << p.error;
        EXPECT_EQ(p.map->campaign, 1);
        EXPECT_EQ(p.map->mission, 1);
        EXPECT_EQ(p.map->minX, 3);
        EXPECT_EQ(p.map->maxX, 40);
        EXPECT_EQ(p.map->minY, 4);
        EXPECT_EQ(p.map->maxY, 30);
        EXPECT_EQ(p.map->grid.at(0, 0, kLayerFloor), 7);
        // Writing the parsed map back must give the very same bytes, version included.
        EXPECT_EQ(mapBytes(*p.map), bytes);
    }
}

TEST(MapFile, CurrentLayoutReadsCampaignMissionAndGridOrder) {
    // Setting the grid's last cell, (50, 50) on layer 10, lets the test check where the final
    // value is written.
    MapImage m = test::blankMap(2, 5, 50, 50);
    m.grid.set(50, 50, 10, -2);
    m.grid.set(3, 4, kLayerDoor, 1);
    auto bytes = mapBytes(m);
    ASSERT_EQ(bytes.size(), kMapFileBytes);
    // (3, 4, layer 5) sits at value 3 + 51 * 4 + 2601 * 5 after the 14-byte header.
    std::size_t at = kMapHeaderBytes + 2 * (3 + 51 * 4 + 2601 * 5);
    // Traced: 3 + 204 + 13005 = 13212 values, times 2 bytes, plus 14 gives byte 26438, which holds
    // the low byte of the door value 1.
    EXPECT_EQ(bytes[at], 1);
    // (50, 50, layer 10) is the final grid value, so its low byte 0xFE (from -2) sits two bytes
    // before the end.
    EXPECT_EQ(bytes[bytes.size() - 2], 0xFE);
    MapParse p = parseMapBytes(bytes);
    ASSERT_TRUE(p.map);
    EXPECT_EQ(*p.map, m);
}

TEST(MapFile, RefusesHeadersThatCannotBeAMap) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    // Every case must give no map and a non-empty error: headers too short for their layout,
    // bounds outside 0..50, or a min above its max. The last case is an old header with minY 12
    // and maxY 11.
    const Case cases[] = {
        {"empty", {}},
        {"one byte", {2}},
        {"old header cut short", words({1, 0, 10, 0})},
        {"current header cut short", words({2, 1, 1, 0, 10, 0})},
        {"negative min column", words({2, 1, 1, -1, 10, 0, 10})},
        {"max column past the board", words({2, 1, 1, 0, 51, 0, 10})},
        {"max row past the board", words({2, 1, 1, 0, 10, 0, 51})},
        {"min above max", words({2, 1, 1, 20, 10, 0, 10})},
        {"old layout bad rows", words({0, 0, 10, 12, 11})},
    };
    for (const auto& c : cases) {
        MapParse p = parseMapBytes(c.bytes);
        EXPECT_FALSE(p.map) << c.what;
        EXPECT_FALSE(p.error.empty()) << c.what;
    }
}

TEST(MapFile, ShortGridLoadsZerosAndTrailingBytesAreIgnored) {
    std::mt19937 gen(7);
    MapImage m = randomMap(gen, false);
    auto full = mapBytes(m);

    auto cut = full;
    // A file that stops inside the grid still loads.
    cut.resize(kMapHeaderBytes + 2 * 100 + 1);  // 100 whole values and half of the next
    MapParse shortParse = parseMapBytes(cut);
    ASSERT_TRUE(shortParse.map);
    // The 100 whole values are kept, the half value at index 100 is dropped, and every value after
    // it reads as zero.
    EXPECT_EQ(shortParse.map->grid.raw()[99], m.grid.raw()[99]);
    EXPECT_EQ(shortParse.map->grid.raw()[100], 0);
    EXPECT_EQ(shortParse.map->grid.raw().back(), 0);

    auto longer = full;
    // 5000 extra bytes after a complete grid change nothing in the parsed map.
    longer.insert(longer.end(), 5000, 0xAB);
    MapParse longParse = parseMapBytes(longer);
    ASSERT_TRUE(longParse.map);
    EXPECT_EQ(*longParse.map, m);
}

TEST(MapFile, EveryValueRoundTripsInBothLayouts) {
    std::mt19937 gen(2024);
    for (int k = 0; k < 40; ++k) {
        // k % 4 == 0 picks the old layout, so 10 of the 40 maps use it.
        MapImage m = randomMap(gen, k % 4 == 0);
        auto bytes = mapBytes(m);
        // The file size follows oldLayout(), so the version randomMap chose must select the layout
        // the writer uses.
        EXPECT_EQ(bytes.size(), m.oldLayout() ? kOldMapFileBytes : kMapFileBytes);
        MapParse p = parseMapBytes(bytes);
        ASSERT_TRUE(p.map) << p.error;
        EXPECT_EQ(mapBytes(*p.map), bytes);
    }
}

TEST(MapFile, UnreadableFilesAreReportedNotThrown) {
    test::TempDir dir;
    // A missing file gives no map and no exception. A directory passed as the path is also
    // refused, and it must carry an error text.
    EXPECT_FALSE(readMapFile((dir.path() / "missing.map").string()).map);
    MapParse folder = readMapFile(dir.path().string());
    EXPECT_FALSE(folder.map);
    EXPECT_FALSE(folder.error.empty());
}

}  // namespace
}  // namespace vaskorr

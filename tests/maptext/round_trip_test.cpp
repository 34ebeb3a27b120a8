// SPDX-License-Identifier: GPL-3.0-or-later
// Every map that parses must come back byte for byte from its source: the sample board, random
// boards with any value in any layer and header, and maps in the old layout.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>

#include "legend.h"
#include "map_text.h"

namespace vaskorr {
namespace {

// Reads a file from the source folder as raw bytes. A missing file gives an empty string.
std::string readSource(const std::string& name) {
    std::ifstream in(std::string(VASKORR_MAP_SOURCES) + "/" + name, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Each parse error is reported as a non-fatal failure, and a failed parse yields a default
// MapImage so the test can go on.
MapImage compiled(const std::string& text) {
    MapTextParse parse = compileMapText(text);
    for (const MapTextError& e : parse.errors) ADD_FAILURE() << describe(e);
    return parse.map.value_or(MapImage{});
}

void expectRoundTrip(const MapImage& map) {
    std::string text = decompileMap(map);
    MapTextParse back = compileMapText(text);
    ASSERT_TRUE(back.map.has_value()) << describe(back.errors.front()) << "\n" << text;
    ASSERT_EQ(mapBytes(*back.map), mapBytes(map)) << text;
    EXPECT_EQ(decompileMap(*back.map), text);
}

// --- The sample board -----------------------------------------------------------------------

TEST(MapTextSample, RoundTripsAndNeedsNoOverrides) {
    MapImage sample = compiled(readSource("sample.txt"));
    expectRoundTrip(sample);
    EXPECT_EQ(decompileMap(sample).find("\ncell "), std::string::npos)
        << "every value of the sample should be drawn by the grid and its styles";
}

// The sample is a fair board: a full squad of start squares, an exit beside floor, and entry
// points with the one floor cell in front and void around, all inside the used area.
TEST(MapTextSample, IsAPlayableBoard) {
    MapImage m = compiled(readSource("sample.txt"));
    EXPECT_EQ(m.campaign, 1);
    EXPECT_EQ(m.mission, 1);
    int starts = 0, exits = 0, entries = 0;
    // Floor is any nonzero value in the floor layer.
    auto floorAt = [&](int x, int y) { return m.grid.at(x, y, kLayerFloor) != 0; };
    for (int y = m.minY; y <= m.maxY; ++y)
        for (int x = m.minX; x <= m.maxX; ++x) {
            i16 marker = m.grid.at(x, y, kLayerMarker);
            // The bool adds 0 or 1, so only start markers that stand on floor are counted.
            starts += marker == kMarkerStartSquad1 && floorAt(x, y);
            if (marker == kMarkerExit) {
                ++exits;
                EXPECT_FALSE(floorAt(x, y));
                EXPECT_TRUE(floorAt(x - 1, y) || floorAt(x + 1, y) || floorAt(x, y - 1) ||
                            floorAt(x, y + 1));
            }
            if (marker != kMarkerEntry) continue;
            ++entries;
            EXPECT_FALSE(floorAt(x, y));
            EXPECT_EQ(m.grid.at(x, y, kLayerObject), 0);
            // The whole 3 by 3 ring around an entry must lie inside the used area, so the
            // neighbour reads below stay within it.
            EXPECT_TRUE(x - 1 >= m.minX && x + 1 <= m.maxX && y - 1 >= m.minY && y + 1 <= m.maxY);
            int floors = 0, voids = 0;
            // The 3 by 3 loop includes the entry cell itself. By the checks above that cell has
            // neither floor nor object, so it always counts as one of the voids, while floors
            // counts only neighbours.
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    floors += floorAt(x + dx, y + dy);
                    voids +=
                        !floorAt(x + dx, y + dy) && m.grid.at(x + dx, y + dy, kLayerObject) == 0;
                }
            EXPECT_EQ(floors, 1) << "entry at " << x << "," << y;
            EXPECT_GE(voids, 4) << "entry at " << x << "," << y;
        }
    EXPECT_GE(starts, 5);
    EXPECT_GE(exits, 1);
    EXPECT_GE(entries, 1);
}

// --- Random boards -----------------------------------------------------------------------------

class RandomMaps {
  public:
    // A fixed seed gives the same sequence of maps on every run.
    explicit RandomMaps(unsigned seed) : rng_(seed) {}

    // Returns a value from 0 to n - 1; n must be at least 1.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    i16 any16() {
        return static_cast<i16>(std::uniform_int_distribution<int>(-32768, 32767)(rng_));
    }

    // One of three kinds: a drawn board inside its area, a drawn board over the whole grid, or
    // noise in every value. Drawn boards still get the odd stray value in any layer.
    MapImage next() {
        MapImage m;
        int kind = below(3);
        // A quarter of the maps get version 0 or 1, which the old-layout test below shows to have
        // the shorter header. The rest get any 16-bit value.
        m.version = below(4) == 0 ? static_cast<i16>(below(2)) : any16();
        m.campaign = any16();
        m.mission = any16();
        // The old layout's text has no campaign line and compiles back to campaign and mission 1,
        // so these maps must start with 1 to round-trip.
        if (m.oldLayout()) m.campaign = m.mission = 1;
        pickArea(m);
        for (int y = 0; y < kGridSize; ++y)
            for (int x = 0; x < kGridSize; ++x) {
                bool inside = x >= m.minX && x <= m.maxX && y >= m.minY && y <= m.maxY;
                // Kind 2 fills every cell with noise and kind 1 draws every cell. Kind 0 draws
                // only inside the area and leaves the cells outside at their defaults.
                if (kind == 2)
                    noiseCell(m, x, y);
                else if (inside || kind == 1)
                    drawnCell(m, x, y);
            }
        return m;
    }

  private:
    void pickArea(MapImage& m) {
        // Each axis takes two independent draws, ordered by min and max, so the area is never
        // reversed. Equal draws give a single row or column.
        int a = below(kGridSize), b = below(kGridSize), c = below(kGridSize), d = below(kGridSize);
        m.minX = static_cast<i16>(std::min(a, b));
        m.maxX = static_cast<i16>(std::max(a, b));
        m.minY = static_cast<i16>(std::min(c, d));
        m.maxY = static_cast<i16>(std::max(c, d));
    }

    void noiseCell(MapImage& m, int x, int y) {
        // About a third of the values are zero.
        for (int layer = 0; layer < kLayerCount; ++layer)
            m.grid.set(x, y, layer, below(3) == 0 ? 0 : any16());
    }

    // A legend cell in a common or rare style, now and then with one value off.
    void drawnCell(MapImage& m, int x, int y) {
        auto glyphs = maptext::glyphs();
        const maptext::Glyph& g =
            glyphs[static_cast<std::size_t>(below(static_cast<int>(glyphs.size())))];
        // Three times in four the style is 1 or 2; otherwise it is any style from 1 to
        // kStyleCount.
        i16 style = static_cast<i16>(below(4) == 0 ? 1 + below(kStyleCount) : 1 + below(2));
        auto values = maptext::glyphValues(g, style);
        for (int layer = 0; layer < kLayerCount; ++layer) m.grid.set(x, y, layer, values[layer]);
        // One cell in ten gets a random value in one random layer.
        if (below(10) == 0) m.grid.set(x, y, below(kLayerCount), any16());
    }

    std::mt19937 rng_;
};

TEST(MapTextRoundTrip, RandomBoardsComeBackByteForByte) {
    RandomMaps maps(20240611);
    int wholeGrids = 0, areaGrids = 0;
    for (int n = 0; n < 300; ++n) {
        SCOPED_TRACE("random map " + std::to_string(n));
        MapImage m = maps.next();
        expectRoundTrip(m);
        // A fatal failure inside expectRoundTrip stops the loop at the first bad map.
        if (HasFatalFailure()) return;
        (decompileMap(m).find("\ngrid full\n") != std::string::npos ? wholeGrids : areaGrids)++;
    }
    EXPECT_GT(wholeGrids, 0);
    EXPECT_GT(areaGrids, 0);
}

TEST(MapTextRoundTrip, ExtremeValuesInEveryLayer) {
    for (i16 value : {i16{-32768}, i16{-1}, i16{32767}}) {
        MapImage m;
        m.version = value;
        m.campaign = value;
        m.mission = value;
        if (m.oldLayout()) m.campaign = m.mission = 1;
        m.maxX = m.maxY = kGridMax;
        m.grid.raw().fill(value);
        expectRoundTrip(m);
    }
}

// --- The old layout ----------------------------------------------------------------------------

TEST(MapTextRoundTrip, OldLayoutFilesKeepTheirShorterHeader) {
    RandomMaps maps(7);
    for (i16 version : {i16{1}, i16{0}, i16{-3}}) {
        // The source's campaign and mission may be any values here. Even so, the bytes must come
        // back unchanged, and the recompiled map must read 1 for both.
        MapImage source = maps.next();
        source.version = version;
        std::vector<std::uint8_t> bytes = mapBytes(source);
        ASSERT_EQ(bytes.size(), kOldMapFileBytes);
        MapParse parse = parseMapBytes(bytes);
        ASSERT_TRUE(parse.map.has_value()) << parse.error;
        std::string text = decompileMap(*parse.map);
        EXPECT_EQ(text.find("\ncampaign"), std::string::npos);
        MapTextParse back = compileMapText(text);
        ASSERT_TRUE(back.map.has_value());
        EXPECT_EQ(back.map->campaign, 1);
        EXPECT_EQ(back.map->mission, 1);
        EXPECT_EQ(mapBytes(*back.map), bytes);
    }
}

}  // namespace
}  // namespace vaskorr

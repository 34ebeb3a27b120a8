// SPDX-License-Identifier: GPL-3.0-or-later
// The .map file: a header and the whole board, every value a 16-bit little-endian integer.
//   current layout: version (2 or more), campaign, mission, minX, maxX, minY, maxY, grid
//   old layout:     version (below 2), minX, maxX, minY, maxY, grid       (campaign 1, mission 1)
// The grid holds 28 611 values in the board's flat order. Files are untrusted: parsing checks the
// header and never reads or writes past what it was given.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "state/grid.h"
#include "state/types.h"

namespace vaskorr {

inline constexpr std::size_t kMapHeaderBytes = 14;
inline constexpr std::size_t kOldMapHeaderBytes = 10;
inline constexpr std::size_t kMapGridBytes = static_cast<std::size_t>(kGridValues) * 2;
inline constexpr std::size_t kMapFileBytes = kMapHeaderBytes + kMapGridBytes;        // 57 236
inline constexpr std::size_t kOldMapFileBytes = kOldMapHeaderBytes + kMapGridBytes;  // 57 232

struct MapImage {
    i16 version = 2;
    i16 campaign = 0, mission = 0;  // 1, 1 for an old-layout file
    i16 minX = 0, maxX = 0, minY = 0, maxY = 0;
    MapGrid grid;

    bool oldLayout() const { return version < 2; }
    bool operator==(const MapImage&) const = default;
};

struct MapParse {
    std::optional<MapImage> map;
    std::string error;        // why the file was refused, when it was
    bool unreadable = false;  // refused because it could not be read at all
};

// Reads a map from the bytes of a file. A short grid leaves the missing values 0; bytes after the
// grid are ignored. Refuses a file shorter than its header and bounds outside 0..50 or reversed.
MapParse parseMapBytes(const std::vector<std::uint8_t>& bytes);

// The file's bytes for a map, in the layout its version selects.
std::vector<std::uint8_t> mapBytes(const MapImage& map);

// Reads at most `limit` bytes of a file. nullopt (and a reason in `error`) when it cannot be read.
std::optional<std::vector<std::uint8_t>> readFilePrefix(const std::string& path, std::size_t limit,
                                                        std::string& error);

// Reads and parses a map file in one go.
MapParse readMapFile(const std::string& path);

}  // namespace vaskorr

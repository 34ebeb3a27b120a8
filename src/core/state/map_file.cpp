// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/map_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>

namespace vaskorr {
namespace {

// Reads the 16-bit little-endian value at offset, or 0 unless both of its bytes are there; the
// unsigned detour keeps the sign, so bytes FF FF read as -1 and 34 12 as 0x1234.
i16 valueAt(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
    if (offset + 1 >= bytes.size()) return 0;
    return static_cast<i16>(static_cast<std::uint16_t>(bytes[offset] | (bytes[offset + 1] << 8)));
}

// Writes the low byte first, the inverse of valueAt; a negative value goes out as its
// two's-complement pattern, so -1 becomes FF FF.
void put(std::vector<std::uint8_t>& out, i16 value) {
    auto u = static_cast<std::uint16_t>(value);
    out.push_back(static_cast<std::uint8_t>(u & 0xFF));
    out.push_back(static_cast<std::uint8_t>(u >> 8));
}

// Accepts an axis only when it is ordered and lies in 0..kGridMax; lo equal to hi, a one-cell-wide
// area, passes.
bool boundsOk(int lo, int hi) {
    return lo >= 0 && hi <= kGridMax && lo <= hi;
}

}  // namespace

MapParse parseMapBytes(const std::vector<std::uint8_t>& bytes) {
    MapParse result;
    if (bytes.size() < 2) {
        result.error = bytes.empty() ? "the file is empty" : "the file is too short for a map";
        return result;
    }
    MapImage map;
    map.version = valueAt(bytes, 0);
    // The version word alone decides the layout, so it is read before the length check: below 2
    // the header is 10 bytes, otherwise 14.
    std::size_t header = map.oldLayout() ? kOldMapHeaderBytes : kMapHeaderBytes;
    if (bytes.size() < header) {
        result.error = "the file is too short for a map header";
        return result;
    }
    std::size_t at = 2;
    if (map.oldLayout()) {
        map.campaign = 1;
        map.mission = 1;
    } else {
        map.campaign = valueAt(bytes, 2);
        map.mission = valueAt(bytes, 4);
        at = 6;
    }
    map.minX = valueAt(bytes, at);
    map.maxX = valueAt(bytes, at + 2);
    map.minY = valueAt(bytes, at + 4);
    map.maxY = valueAt(bytes, at + 6);
    if (!boundsOk(map.minX, map.maxX) || !boundsOk(map.minY, map.maxY)) {
        result.error = "its used area (columns " + std::to_string(map.minX) + ".." +
                       std::to_string(map.maxX) + ", rows " + std::to_string(map.minY) + ".." +
                       std::to_string(map.maxY) + ") does not fit the 0..50 board";
        return result;
    }
    auto& raw = map.grid.raw();
    // Each grid value is read from header + 2k; past the end valueAt gives 0, so a file holding
    // only 100 grid bytes fills the first 50 values and zeros the rest.
    for (std::size_t k = 0; k < raw.size(); ++k) raw[k] = valueAt(bytes, header + 2 * k);
    result.map = std::move(map);
    return result;
}

std::vector<std::uint8_t> mapBytes(const MapImage& map) {
    std::vector<std::uint8_t> out;
    out.reserve(kMapFileBytes);
    put(out, map.version);
    if (!map.oldLayout()) {
        put(out, map.campaign);
        put(out, map.mission);
    }
    for (i16 v : {map.minX, map.maxX, map.minY, map.maxY}) put(out, v);
    for (i16 v : map.grid.raw()) put(out, v);
    return out;
}

std::optional<std::vector<std::uint8_t>> readFilePrefix(const std::string& path, std::size_t limit,
                                                        std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = std::strerror(errno);
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(limit);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(limit));
    // Only a hard failure counts: a file shorter than limit ends the read with eof and fail set,
    // and the buffer is then cut to the bytes gcount reports.
    if (in.bad()) {
        error = "read error";
        return std::nullopt;
    }
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

MapParse readMapFile(const std::string& path) {
    std::string error;
    auto bytes = readFilePrefix(path, kMapFileBytes, error);
    if (!bytes) return MapParse{std::nullopt, error, true};
    return parseMapBytes(*bytes);
}

}  // namespace vaskorr

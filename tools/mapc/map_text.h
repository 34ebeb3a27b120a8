// SPDX-License-Identifier: GPL-3.0-or-later
// Map sources: the text form of a .map file that people write, review and edit.
// A source holds a short header, a character grid of the board (one character a cell, legend in
// docs/map-format.md), an optional grid of floor and wall styles, and `cell` lines for any other
// value. Every map file that parses turns into a source that compiles back to the same bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/map_file.h"

namespace vaskorr {

// Version of the text format itself, written on the source's first line: `vaskorr-map 1`.
inline constexpr int kMapTextFormat = 1;

struct MapTextError {
    int line = 0;  // 1-based line of the source; 0 for the source as a whole
    std::string message;
};

struct MapTextParse {
    std::optional<MapImage> map;       // set when the source compiled without errors
    std::vector<MapTextError> errors;  // in line order, at most a screenful
};

// The source text of a map. Deterministic: the same map always gives the same text.
std::string decompileMap(const MapImage& map);

// Compiles a source. Never throws on bad text: every fault becomes an error with its line.
MapTextParse compileMapText(std::string_view text);

// "line 12: message", or the bare message for an error of the whole source.
std::string describe(const MapTextError& error);

}  // namespace vaskorr

// SPDX-License-Identifier: GPL-3.0-or-later
// A map source split into its parts, before any of it is checked against the others. The parser
// fills it line by line; the builder checks it as a whole and turns it into a map.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "map_text.h"

namespace vaskorr::maptext {

// A header line: where it stood and its numbers. `line` 0 when absent; `ok` false when its
// numbers could not be read (already reported, so the builder stays quiet about it).
struct HeaderLine {
    int line = 0;
    bool ok = false;
    std::vector<i16> values;
};

struct Row {
    int line;
    std::string cells;  // the characters between the bars
};

struct Section {
    int line = 0;        // line of its keyword; 0 when absent
    bool whole = false;  // `full`: the section covers the whole board, not only the used area
    std::vector<Row> rows;
};

struct Override {
    int line;
    int x, y, layer;
    i16 value;
};

struct Source {
    HeaderLine format, version, campaign, mission, area, floorStyle, wallStyle;
    Section grid, styles;
    std::vector<Override> overrides;
};

// Collects errors in line order, up to a screenful.
class ErrorList {
  public:
    void add(int line, std::string message);
    std::vector<MapTextError> take();  // sorted by line, with a note when some were dropped
    bool empty() const { return errors_.empty(); }

  private:
    std::vector<MapTextError> errors_;
    std::size_t dropped_ = 0;
};

// Splits the text into a Source, reporting lines that cannot be read.
Source parseSource(std::string_view text, ErrorList& errors);

// Checks a Source as a whole and builds its map; nullopt when anything is wrong.
std::optional<MapImage> buildMap(const Source& source, ErrorList& errors);

}  // namespace vaskorr::maptext

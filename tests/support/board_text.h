// Boards for tests, drawn with the map-source legend (docs/map-format.md):
//
//   MapImage map = boardFromText(R"(
//   #######
//   #.1.+.E
//   #######)");
//
// The rows lie at (0, 0) and the used area is their extent; shorter rows are padded with void.
#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "map_text.h"

namespace vaskorr::test {

// Builds a version-2 map from grid rows. A leading newline is dropped so that a raw string can
// start on the next line. `extra` holds further source lines (`cell` overrides, a `styles`
// section). Throws std::invalid_argument with the compiler's messages when the text is wrong.
inline MapImage boardFromText(std::string_view rows, i16 campaign = 1, i16 mission = 1,
                              std::string_view extra = {}) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start <= rows.size();) {
        std::size_t end = std::min(rows.find('\n', start), rows.size());
        lines.emplace_back(rows.substr(start, end - start));
        start = end + 1;
    }
    if (!lines.empty() && lines.front().empty()) lines.erase(lines.begin());
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    if (lines.empty()) throw std::invalid_argument("boardFromText: no rows");
    std::size_t width = 1;
    for (const std::string& line : lines) width = std::max(width, line.size());

    std::string text = "vaskorr-map 1\nversion 2\ncampaign " + std::to_string(campaign) +
                       "\nmission " + std::to_string(mission) + "\narea 0 " +
                       std::to_string(width - 1) + " 0 " + std::to_string(lines.size() - 1) +
                       "\ngrid\n";
    for (std::string& line : lines) text += "|" + line.append(width - line.size(), ' ') + "|\n";
    text += extra;

    MapTextParse parse = compileMapText(text);
    if (parse.map) return *parse.map;
    std::string why = "boardFromText:";
    for (const MapTextError& e : parse.errors) why += "\n  " + describe(e);
    throw std::invalid_argument(why);
}

}  // namespace vaskorr::test

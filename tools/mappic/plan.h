// SPDX-License-Identifier: GPL-3.0-or-later
// A map plan: a small picture of a compiled map, drawn for the mission's briefing page. Six pixels
// to a cell: deck, walls, doors, entry points, exits, start squares, mission objects and radar
// contacts in the colours of palette.h, and white outlines around areas the briefing points at.
#pragma once

#include <QImage>
#include <QSize>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "palette.h"
#include "state/map_file.h"

namespace vaskorr::mappic {

inline constexpr int kCellPixels = 6;

// A block of cells to outline on the plan, both corners included (a room to burn, say).
struct Mark {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

struct Plan {
    QImage image;
    std::array<bool, kFeatureCount> present{};  // indexed by Feature: what the picture shows
};

// The picture's size: the map's used area, kCellPixels to a cell.
QSize planSize(const MapImage& map);

// Draws the used area of a map. Parts of a mark outside the used area are not drawn.
Plan drawPlan(const MapImage& map, const std::vector<Mark>& marks = {});

// Reads "X0,Y0,X1,Y1" (map cells, corners in any order); nullopt when it is not four numbers on
// the board.
std::optional<Mark> parseMark(const std::string& text);

// Reads the map at `mapPath`, draws it and writes the picture as PNG to `pngPath`, and the key of
// what it shows as HTML to `legendPath` unless that is empty. Returns an empty string when done,
// otherwise what went wrong; nothing is written for a map that cannot be read.
std::string writePlan(const std::string& mapPath, const std::string& pngPath,
                      const std::vector<Mark>& marks, const std::string& legendPath);

}  // namespace vaskorr::mappic

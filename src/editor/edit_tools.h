// SPDX-License-Identifier: GPL-3.0-or-later
// What the editor's tools do to a map: paint a cell with one of the legend's kinds of cell, fill a
// rectangle, build a room, flood a region, copy and paste an area, and set the used area. Each
// takes the map and returns nothing but the map changed; the history is the edit model's job.
#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "legend.h"
#include "state/map_file.h"

namespace vaskorr::editor {

struct CellPos {
    int x = 0, y = 0;
    bool operator==(const CellPos&) const = default;
};

// A block of cells, corners included, whichever way it was dragged.
struct CellRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    static CellRect spanning(CellPos a, CellPos b) {
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    }
    int width() const { return x1 - x0 + 1; }
    int height() const { return y1 - y0 + 1; }
    bool contains(CellPos c) const { return c.x >= x0 && c.x <= x1 && c.y >= y0 && c.y <= y1; }
    bool onBorder(CellPos c) const {
        return contains(c) && (c.x == x0 || c.x == x1 || c.y == y0 || c.y == y1);
    }
    bool operator==(const CellRect&) const = default;
};

// What a tool lays on a cell: a kind of cell from the legend, and the styles for new floor and
// new walls (a cell that already has floor, or wall, keeps its own style).
struct Paint {
    const maptext::Glyph* glyph = nullptr;
    i16 floorStyle = 1, wallStyle = 1;
};

// The paint of a legend character; the glyph must exist (' ' void, '.' floor, '#' wall...).
Paint paintOf(char ch, i16 floorStyle = 1, i16 wallStyle = 1);

// Sets the floor, object, occupant, door and marker layers of a cell to what the paint draws;
// the other layers are cleared. Cells off the grid are left alone.
void paintCell(MapImage& map, CellPos c, const Paint& paint);

// The cells a straight stroke from `a` to `b` passes, both ends included, each one once.
std::vector<CellPos> strokeCells(CellPos a, CellPos b);

// All eleven layers of a cell, for the values no kind of cell draws (the text form's `cell` lines).
using CellValues = std::array<i16, kLayerCount>;
CellValues cellValues(const MapImage& map, CellPos c);
void setCellValues(MapImage& map, CellPos c, const CellValues& values);

void fillRect(MapImage& map, const CellRect& r, const Paint& paint);
// A room: `wall` on the rectangle's border, `floor` inside.
void buildRoom(MapImage& map, const CellRect& r, const Paint& floor, const Paint& wall);
// Paints the region of cells that look like `start` (all eleven layers alike), reached by
// orthogonal steps without leaving the used area.
void floodFill(MapImage& map, CellPos start, const Paint& paint);

// An area of the board with all its layers, as copy keeps it.
struct Clip {
    int width = 0, height = 0;
    std::vector<i16> values;  // row by row, each cell's eleven layers
    bool empty() const { return width == 0 || height == 0; }
};
Clip copyArea(const MapImage& map, const CellRect& r);
// Lays the clip with its top-left cell on `at`; what falls off the grid is dropped.
void pasteClip(MapImage& map, const Clip& clip, CellPos at);

// The used area, clamped to the grid.
void setArea(MapImage& map, const CellRect& r);
CellRect areaOf(const MapImage& map);

// Sets the campaign and mission the map is for (what the checker holds it to).
void setMission(MapImage& map, int campaign, int mission);

// A map for a campaign and a mission: the used area from (0, 0), every cell void.
MapImage blankMap(int campaign, int mission, int width, int height);

}  // namespace vaskorr::editor

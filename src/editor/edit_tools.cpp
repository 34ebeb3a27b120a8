// SPDX-License-Identifier: GPL-3.0-or-later
#include "edit_tools.h"

#include <cstdlib>
#include <deque>
#include <stdexcept>

namespace vaskorr::editor {
namespace {

// The style the cell is painted in: its own when it keeps the same kind of surface.
i16 styleFor(const MapImage& map, CellPos c, const Paint& paint) {
    // A floor glyph keeps the cell's floor value when that value is a style, and otherwise takes
    // the paint's floor style. A wall glyph keeps the object value only where the floor layer is 0
    // and the object is a style, and otherwise takes the paint's wall style. Any other glyph is
    // given style 0.
    i16 floor = map.grid.at(c.x, c.y, kLayerFloor);
    i16 object = map.grid.at(c.x, c.y, kLayerObject);
    if (paint.glyph->floor) return maptext::isStyle(floor) ? floor : paint.floorStyle;
    if (paint.glyph->wall) return floor == 0 && maptext::isStyle(object) ? object : paint.wallStyle;
    return 0;
}

bool inArea(const MapImage& map, CellPos c) {
    // The used area is inclusive on all four sides, so a map with minX 0 and maxX 35 has 36
    // columns inside it.
    return c.x >= map.minX && c.x <= map.maxX && c.y >= map.minY && c.y <= map.maxY;
}

}  // namespace

CellValues cellValues(const MapImage& map, CellPos c) {
    CellValues v{};
    // The array index is the layer number, so copyArea, pasteClip and floodFill all see a cell's
    // layers in the same order.
    for (int layer = 0; layer < kLayerCount; ++layer) v[layer] = map.grid.at(c.x, c.y, layer);
    return v;
}

void setCellValues(MapImage& map, CellPos c, const CellValues& v) {
    for (int layer = 0; layer < kLayerCount; ++layer) map.grid.set(c.x, c.y, layer, v[layer]);
}

Paint paintOf(char ch, i16 floorStyle, i16 wallStyle) {
    const maptext::Glyph* g = maptext::glyphFor(ch);
    if (!g) throw std::invalid_argument(std::string("no cell kind drawn with '") + ch + "'");
    return {g, floorStyle, wallStyle};
}

void paintCell(MapImage& map, CellPos c, const Paint& paint) {
    // A default Paint has no glyph, so painting with it does nothing rather than dereferencing
    // null.
    if (!onGrid(c.x, c.y) || !paint.glyph) return;
    // styleFor reads the cell's old floor and object values, so it has to run before setCellValues
    // overwrites them.
    setCellValues(map, c, maptext::glyphValues(*paint.glyph, styleFor(map, c, paint)));
}

std::vector<CellPos> strokeCells(CellPos a, CellPos b) {
    // n / d rounded to the nearest whole number, halves away from zero (d > 0).
    auto nearest = [](int n, int d) {
        // Worked examples: n=5, d=2 gives (10+2)/4 = 3, so 2.5 becomes 3. n=-5, d=2 gives
        // -((2+10)/4) = -3. n=3, d=4 gives (6+4)/8 = 1, so 0.75 becomes 1.
        return n >= 0 ? (2 * n + d) / (2 * d) : -((d - 2 * n) / (2 * d));
    };
    std::vector<CellPos> cells;
    // The longer span sets the step count, so the point moves exactly one cell per step along that
    // axis. From (0,0) to (4,2), steps is 4 and the cells are (0,0), (1,1), (2,1), (3,2), (4,2).
    int steps = std::max(std::abs(b.x - a.x), std::abs(b.y - a.y));
    for (int k = 0; k <= steps; ++k) {
        // When a equals b, steps is 0 and dividing by it is avoided; the stroke is the single cell
        // a.
        CellPos c = steps == 0 ? a
                               : CellPos{a.x + nearest((b.x - a.x) * k, steps),
                                         a.y + nearest((b.y - a.y) * k, steps)};
        if (cells.empty() || !(cells.back() == c)) cells.push_back(c);
    }
    return cells;
}

void fillRect(MapImage& map, const CellRect& r, const Paint& paint) {
    // Corners are included. A rectangle with x0 > x1 or y0 > y1 paints nothing. Cells outside the
    // used area are painted, and only off-grid cells are skipped, by paintCell.
    for (int y = r.y0; y <= r.y1; ++y)
        for (int x = r.x0; x <= r.x1; ++x) paintCell(map, {x, y}, paint);
}

void buildRoom(MapImage& map, const CellRect& r, const Paint& floor, const Paint& wall) {
    // Every cell is painted exactly once. A rectangle one cell wide or high is all border, so it
    // comes out as wall only.
    for (int y = r.y0; y <= r.y1; ++y)
        for (int x = r.x0; x <= r.x1; ++x)
            paintCell(map, {x, y}, r.onBorder({x, y}) ? wall : floor);
}

void floodFill(MapImage& map, CellPos start, const Paint& paint) {
    // A start off the grid or outside the used area leaves the map unchanged.
    if (!onGrid(start.x, start.y) || !inArea(map, start)) return;
    const CellValues like = cellValues(map, start);
    // A cell is marked seen the first time it is looked at, whether or not it matches. That way no
    // cell is queued twice and a non-matching cell is never compared again.
    std::vector<bool> seen(static_cast<std::size_t>(kLayerCells), false);
    auto slot = [](CellPos c) { return static_cast<std::size_t>(c.y * kGridSize + c.x); };
    std::vector<CellPos> region;
    std::deque<CellPos> queue{start};
    seen[slot(start)] = true;
    while (!queue.empty()) {
        CellPos c = queue.front();
        queue.pop_front();
        region.push_back(c);
        // The neighbours are checked in the order up, right, down, left, with no diagonals, so
        // regions touching only at corners stay apart.
        for (CellPos n : {CellPos{c.x, c.y - 1}, CellPos{c.x + 1, c.y}, CellPos{c.x, c.y + 1},
                          CellPos{c.x - 1, c.y}}) {
            if (!onGrid(n.x, n.y) || !inArea(map, n) || seen[slot(n)]) continue;
            seen[slot(n)] = true;
            if (cellValues(map, n) == like) queue.push_back(n);
        }
    }
    // The whole region is found before any cell is painted.
    for (CellPos c : region) paintCell(map, c, paint);
}

Clip copyArea(const MapImage& map, const CellRect& r) {
    // The clip holds width × height × kLayerCount values. For example, a 3 × 2 area gives 6 ×
    // kLayerCount.
    Clip clip{r.width(), r.height(), {}};
    for (int y = r.y0; y <= r.y1; ++y)
        for (int x = r.x0; x <= r.x1; ++x)
            for (i16 v : cellValues(map, {x, y})) clip.values.push_back(v);
    return clip;
}

void pasteClip(MapImage& map, const Clip& clip, CellPos at) {
    // k walks the values in the order copyArea wrote them. Every cell takes its kLayerCount values
    // even when it falls off the grid, so the cells after a dropped one still line up.
    std::size_t k = 0;
    for (int dy = 0; dy < clip.height; ++dy)
        for (int dx = 0; dx < clip.width; ++dx) {
            CellValues v{};
            for (i16& value : v) value = clip.values[k++];
            // The raw layer values are written as they are, with no style logic, and pasting is
            // not limited to the used area.
            if (onGrid(at.x + dx, at.y + dy)) setCellValues(map, {at.x + dx, at.y + dy}, v);
        }
}

void setArea(MapImage& map, const CellRect& r) {
    // Each edge is clamped to 0..kGridMax on its own and the edges are not reordered, so a
    // reversed rectangle stays reversed.
    map.minX = static_cast<i16>(std::clamp(r.x0, 0, kGridMax));
    map.maxX = static_cast<i16>(std::clamp(r.x1, 0, kGridMax));
    map.minY = static_cast<i16>(std::clamp(r.y0, 0, kGridMax));
    map.maxY = static_cast<i16>(std::clamp(r.y1, 0, kGridMax));
}

CellRect areaOf(const MapImage& map) {
    return {map.minX, map.minY, map.maxX, map.maxY};
}

void setMission(MapImage& map, int campaign, int mission) {
    // The version is raised to 2 when it is lower and is never lowered.
    map.version = std::max<i16>(map.version, 2);  // the old layout has no room for them
    map.campaign = static_cast<i16>(campaign);
    map.mission = static_cast<i16>(mission);
}

MapImage blankMap(int campaign, int mission, int width, int height) {
    MapImage map;
    setMission(map, campaign, mission);
    // width 36 and height 30 give a used area from (0, 0) to (35, 29); the grid itself keeps
    // whatever a default MapImage holds.
    setArea(map, {0, 0, width - 1, height - 1});
    return map;
}

}  // namespace vaskorr::editor

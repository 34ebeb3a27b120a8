// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a map source: pick the grid's extent and default styles, draw each cell with the glyph
// that needs the fewest overrides, then list whatever the glyphs and styles do not say.
#include <map>
#include <sstream>

#include "legend.h"
#include "map_text.h"

namespace vaskorr {
namespace {

using maptext::Glyph;
using CellValues = std::array<i16, kLayerCount>;

constexpr const char* kLegendComment =
    "# Legend:  ' ' void   . floor   # wall   + closed door   / open door   _ destroyed door\n"
    "#          E entry point   = bulkhead   X exit   1 2 start squares of squads 1 and 2\n"
    "#          * blip   4 5 6 control computer   a b c d air pump (NW NE SW SE)\n"
    "#          M MOK unit   D damping controls   A archive   T toxins   C console   % blood\n"
    "#          ( ) [ ] cryo pod (NW NE SW SE)\n"
    "# Styles: . default, a..z style 1..26.  cell X Y LAYER=VALUE sets any other value.\n";

struct Frame {
    int x0, y0, width, height;
    bool whole;
    bool contains(int x, int y) const {
        return x >= x0 && y >= y0 && x < x0 + width && y < y0 + height;
    }
};

CellValues cellValues(const MapGrid& grid, int x, int y) {
    CellValues values{};
    for (int layer = 0; layer < kLayerCount; ++layer) values[layer] = grid.at(x, y, layer);
    return values;
}

// The used area, or the whole board when a cell outside the area needs a glyph of its own.
Frame chooseFrame(const MapImage& map) {
    Frame area{map.minX, map.minY, map.maxX - map.minX + 1, map.maxY - map.minY + 1, false};
    for (int y = 0; y < kGridSize; ++y)
        for (int x = 0; x < kGridSize; ++x)
            if (!area.contains(x, y) && maptext::bestGlyph(cellValues(map.grid, x, y)).ch != ' ')
                return Frame{0, 0, kGridSize, kGridSize, true};
    return area;
}

// The style a cell is drawn in under its glyph: its own floor or wall style when it has one.
std::optional<i16> ownStyle(const Glyph& g, const CellValues& cell) {
    i16 value = g.floor ? cell[kLayerFloor] : cell[kLayerObject];
    if (maptext::takesStyle(g) && maptext::isStyle(value)) return value;
    return std::nullopt;
}

struct Drawing {
    Frame frame;
    std::vector<const Glyph*> glyphs;  // row by row over the frame
    i16 floorStyle = 1, wallStyle = 1;

    const Glyph& at(int x, int y) const {
        return *glyphs[static_cast<std::size_t>((y - frame.y0) * frame.width + (x - frame.x0))];
    }
};

// The most common style among the cells drawn with floor (or with wall); 1 when there are none.
i16 commonStyle(const MapImage& map, const Drawing& d, bool floor) {
    std::map<i16, int> counts;
    for (int y = d.frame.y0; y < d.frame.y0 + d.frame.height; ++y)
        for (int x = d.frame.x0; x < d.frame.x0 + d.frame.width; ++x) {
            const Glyph& g = d.at(x, y);
            if (floor ? !g.floor : !g.wall) continue;
            if (auto style = ownStyle(g, cellValues(map.grid, x, y))) ++counts[*style];
        }
    i16 best = 1;
    int bestCount = 0;
    for (auto [style, count] : counts) {
        if (count <= bestCount) continue;
        best = style;
        bestCount = count;
    }
    return best;
}

Drawing draw(const MapImage& map) {
    Drawing d;
    d.frame = chooseFrame(map);
    for (int y = d.frame.y0; y < d.frame.y0 + d.frame.height; ++y)
        for (int x = d.frame.x0; x < d.frame.x0 + d.frame.width; ++x)
            d.glyphs.push_back(&maptext::bestGlyph(cellValues(map.grid, x, y)));
    d.floorStyle = commonStyle(map, d, true);
    d.wallStyle = commonStyle(map, d, false);
    return d;
}

i16 defaultStyle(const Drawing& d, const Glyph& g) {
    return g.floor ? d.floorStyle : d.wallStyle;
}

// ' ' for a cell without style, '.' for the default style, else the style's letter.
char styleChar(const Drawing& d, const Glyph& g, const CellValues& cell) {
    if (!maptext::takesStyle(g)) return ' ';
    i16 style = ownStyle(g, cell).value_or(defaultStyle(d, g));
    return style == defaultStyle(d, g) ? '.' : maptext::styleLetter(style);
}

// What the grid and styles sections make of a cell; all zero outside the grid.
CellValues drawnValues(const MapImage& map, const Drawing& d, int x, int y) {
    if (!d.frame.contains(x, y)) return CellValues{};
    const Glyph& g = d.at(x, y);
    CellValues cell = cellValues(map.grid, x, y);
    return maptext::glyphValues(g, ownStyle(g, cell).value_or(defaultStyle(d, g)));
}

void writeHeader(std::ostream& out, const MapImage& map, const Drawing& d) {
    out << "# Vaskorr map source; vaskorr-mapc compiles it. Format: docs/map-format.md\n"
        << "vaskorr-map " << kMapTextFormat << "\n"
        << "version " << map.version << (map.oldLayout() ? "  # old layout" : "") << "\n";
    if (!map.oldLayout()) out << "campaign " << map.campaign << "\nmission " << map.mission << "\n";
    out << "area " << map.minX << " " << map.maxX << " " << map.minY << " " << map.maxY
        << "  # minX maxX minY maxY\n"
        << "floor-style " << d.floorStyle << "\nwall-style " << d.wallStyle << "\n\n"
        << kLegendComment;
}

// Column numbers above a grid: tens on the first line, units on the second.
void writeRuler(std::ostream& out, const Frame& f) {
    std::string tens = "#", units = "#";
    for (int x = f.x0; x < f.x0 + f.width; ++x) {
        tens += x % 10 == 0 || x == f.x0 ? static_cast<char>('0' + x / 10) : ' ';
        units += static_cast<char>('0' + x % 10);
    }
    tens.erase(tens.find_last_not_of(' ') + 1);
    out << tens << "\n" << units << "\n";
}

template <typename CellChar>
void writeSection(std::ostream& out, const char* keyword, const Frame& f, CellChar cellChar) {
    out << "\n" << keyword << (f.whole ? " full" : "") << "\n";
    writeRuler(out, f);
    for (int y = f.y0; y < f.y0 + f.height; ++y) {
        out << '|';
        for (int x = f.x0; x < f.x0 + f.width; ++x) out << cellChar(x, y);
        out << "|  # " << y << "\n";
    }
}

void writeOverrides(std::ostream& out, const MapImage& map, const Drawing& d) {
    bool first = true;
    for (int y = 0; y < kGridSize; ++y)
        for (int x = 0; x < kGridSize; ++x) {
            CellValues want = cellValues(map.grid, x, y);
            CellValues drawn = drawnValues(map, d, x, y);
            if (want == drawn) continue;
            if (first) out << "\n# Values the grid does not show.\n";
            first = false;
            out << "cell " << x << " " << y;
            for (int layer = 0; layer < kLayerCount; ++layer)
                if (want[layer] != drawn[layer])
                    out << " " << maptext::kLayerNames[layer] << "=" << want[layer];
            out << "\n";
        }
}

}  // namespace

std::string decompileMap(const MapImage& map) {
    Drawing d = draw(map);
    std::ostringstream out;
    writeHeader(out, map, d);
    writeSection(out, "grid", d.frame, [&](int x, int y) { return d.at(x, y).ch; });

    auto style = [&](int x, int y) { return styleChar(d, d.at(x, y), cellValues(map.grid, x, y)); };
    bool anyStyle = false;
    for (int y = d.frame.y0; y < d.frame.y0 + d.frame.height; ++y)
        for (int x = d.frame.x0; x < d.frame.x0 + d.frame.width; ++x)
            anyStyle = anyStyle || (style(x, y) != ' ' && style(x, y) != '.');
    if (anyStyle) writeSection(out, "styles", d.frame, style);

    writeOverrides(out, map, d);
    return out.str();
}

std::string describe(const MapTextError& error) {
    if (error.line <= 0) return error.message;
    return "line " + std::to_string(error.line) + ": " + error.message;
}

}  // namespace vaskorr

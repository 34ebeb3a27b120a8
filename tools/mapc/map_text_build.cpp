// SPDX-License-Identifier: GPL-3.0-or-later
// Turning a parsed map source into a map: check the header, lay the grid and its styles over the
// board, then apply the `cell` overrides on top.
#include <cstdio>
#include <unordered_map>

#include "legend.h"
#include "map_source.h"

namespace vaskorr::maptext {
namespace {

struct Frame {
    // The block of board cells a section's rows describe: the top-left cell, then the size in
    // cells.
    int x0 = 0, y0 = 0, width = 0, height = 0;
};

std::string shown(char ch) {
    auto byte = static_cast<unsigned char>(ch);
    // Printable ASCII is quoted. Anything else is shown as a hex byte; for example, a tab gives
    // "byte 0x09".
    if (byte >= 0x20 && byte < 0x7F) return std::string("'") + ch + "'";
    char hex[16];
    std::snprintf(hex, sizeof hex, "byte 0x%02X", byte);
    return hex;
}

std::string range(int lo, int hi) {
    // For example, `range(3, 7)` gives "3..7".
    return std::to_string(lo) + ".." + std::to_string(hi);
}

// Used once per build. It fills `map_` step by step and adds every fault to the error list shared
// with the parser.
class Builder {
  public:
    Builder(const Source& source, ErrorList& errors) : src_(source), errors_(errors) {}

    std::optional<MapImage> run() {
        bool headerOk = readHeader();
        // The grid is laid only with a readable header, since its frame comes from the used area.
        // Overrides are applied regardless, so their duplicates are still reported. Any error in
        // the list, including the parser's own, makes the result nullopt.
        if (src_.grid.line == 0) errors_.add(0, "the source has no 'grid' section");
        if (headerOk && src_.grid.line != 0) {
            layGrid();
            layStyles();
        }
        applyOverrides();
        if (!errors_.empty()) return std::nullopt;
        return map_;
    }

  private:
    // The header line when it is present and readable; reports it when it is missing.
    const HeaderLine* required(const HeaderLine& h, const char* key) {
        if (h.line == 0) errors_.add(0, std::string("the source has no '") + key + "' line");
        return h.line != 0 && h.ok ? &h : nullptr;
    }

    bool readHeader() {
        const HeaderLine* format = required(src_.format, "vaskorr-map");
        // A format mismatch adds an error but does not clear `ok`, so the grid is still laid and
        // its faults are reported too.
        if (format && format->values[0] != kMapTextFormat)
            errors_.add(format->line, "map source format " + std::to_string(format->values[0]) +
                                          " is not known (this compiler reads format " +
                                          std::to_string(kMapTextFormat) + ")");
        const HeaderLine* version = required(src_.version, "version");
        bool ok = version != nullptr;
        // The version is stored before `readCampaign`, because `oldLayout` reads `map_.version`.
        if (version) map_.version = version->values[0];
        // Writing the call before `&& ok` keeps each read running after an earlier failure, so one
        // pass reports every header fault.
        ok = readCampaign(version) && ok;
        ok = readArea() && ok;
        ok = readStyle(src_.floorStyle, "floor-style", floorStyle_) && ok;
        ok = readStyle(src_.wallStyle, "wall-style", wallStyle_) && ok;
        return ok;
    }

    bool readCampaign(const HeaderLine* version) {
        // Old layouts take campaign and mission 1. Any campaign or mission line is then an error,
        // though the header still counts as read. If the version line is missing, the new-layout
        // rules apply.
        if (version && map_.oldLayout()) {
            map_.campaign = map_.mission = 1;
            for (const HeaderLine* h : {&src_.campaign, &src_.mission})
                if (h->line != 0)
                    errors_.add(h->line,
                                "an old-layout map (version below 2) has no campaign "
                                "or mission in its file");
            return true;
        }
        const HeaderLine* campaign = required(src_.campaign, "campaign");
        const HeaderLine* mission = required(src_.mission, "mission");
        if (campaign) map_.campaign = campaign->values[0];
        if (mission) map_.mission = mission->values[0];
        return campaign && mission;
    }

    bool readArea() {
        const HeaderLine* area = required(src_.area, "area");
        if (!area) return false;
        const auto& v = area->values;
        // The values are minX, maxX, minY and maxY. For example, "area 5 3 0 10" fails because 5 >
        // 3.
        if (v[0] < 0 || v[1] > kGridMax || v[0] > v[1] || v[2] < 0 || v[3] > kGridMax ||
            v[2] > v[3]) {
            errors_.add(area->line, "the used area (columns " + range(v[0], v[1]) + ", rows " +
                                        range(v[2], v[3]) +
                                        ") must lie in 0..50 with each minimum at most its "
                                        "maximum");
            return false;
        }
        map_.minX = v[0];
        map_.maxX = v[1];
        map_.minY = v[2];
        map_.maxY = v[3];
        return true;
    }

    bool readStyle(const HeaderLine& h, const char* key, i16& style) {
        // A missing line keeps the style of 1 set on the member. An unreadable line fails quietly,
        // as it was already reported.
        if (h.line == 0) return true;  // optional: style 1
        if (!h.ok) return false;
        if (!isStyle(h.values[0])) {
            errors_.add(h.line, std::string("'") + key + "' must be a style from 1 to 26");
            return false;
        }
        style = h.values[0];
        return true;
    }

    Frame frameOf(const Section& s) const {
        if (s.whole) return Frame{0, 0, kGridSize, kGridSize};
        // The used area is inclusive: columns 2 to 9 give a width of 8.
        return Frame{map_.minX, map_.minY, map_.maxX - map_.minX + 1, map_.maxY - map_.minY + 1};
    }

    // Checks the section's shape; true when every row has the right width.
    bool shapeOk(const Section& s, const char* what) {
        Frame f = frameOf(s);
        bool ok = true;
        if (static_cast<int>(s.rows.size()) != f.height) {
            // A wrong row count and each wrong-width row are all reported, so one pass shows every
            // shape fault.
            errors_.add(s.line, std::string("the ") + what + " has " +
                                    std::to_string(s.rows.size()) + " rows; it needs " +
                                    std::to_string(f.height) + " (rows " +
                                    range(f.y0, f.y0 + f.height - 1) + ")");
            ok = false;
        }
        for (const Row& row : s.rows) {
            if (static_cast<int>(row.cells.size()) == f.width) continue;
            errors_.add(row.line, std::string(what) + " row is " +
                                      std::to_string(row.cells.size()) + " cells wide; it needs " +
                                      std::to_string(f.width) + " (columns " +
                                      range(f.x0, f.x0 + f.width - 1) + ")");
            ok = false;
        }
        return ok;
    }

    void layGrid() {
        if (!shapeOk(src_.grid, "grid")) return;
        Frame f = frameOf(src_.grid);
        // `glyphs_` starts as all nullptr. A cell keeps nullptr when it lies after an unknown
        // character on its row.
        glyphs_.assign(static_cast<std::size_t>(f.width * f.height), nullptr);
        for (int r = 0; r < f.height; ++r) {
            const Row& row = src_.grid.rows[static_cast<std::size_t>(r)];
            for (int c = 0; c < f.width; ++c) {
                const Glyph* g = glyphFor(row.cells[static_cast<std::size_t>(c)]);
                if (!g) {
                    errors_.add(row.line, "unknown grid character " +
                                              shown(row.cells[static_cast<std::size_t>(c)]) +
                                              " (column " + std::to_string(f.x0 + c) + ")");
                    // The rest of that row is skipped, leaving those cells unset, but later rows
                    // are still laid. Only the first unknown character on a row is reported.
                    break;
                }
                glyphs_[static_cast<std::size_t>(r * f.width + c)] = g;
                // Floor glyphs take the floor style and all others the wall style. The styles
                // section may override this later.
                put(f.x0 + c, f.y0 + r, *g, g->floor ? floorStyle_ : wallStyle_);
            }
        }
    }

    void layStyles() {
        const Section& s = src_.styles;
        // An empty `glyphs_` means the grid was not laid or had the wrong shape, so there is
        // nothing to style.
        if (s.line == 0 || glyphs_.empty()) return;
        if (s.whole != src_.grid.whole) {
            errors_.add(s.line,
                        "the styles must cover the same cells as the grid ('full' on both "
                        "or on neither)");
            return;
        }
        if (!shapeOk(s, "styles")) return;
        Frame f = frameOf(s);
        for (int r = 0; r < f.height; ++r) {
            const Row& row = s.rows[static_cast<std::size_t>(r)];
            for (int c = 0; c < f.width; ++c) {
                const Glyph* g = glyphs_[static_cast<std::size_t>(r * f.width + c)];
                // The first unreadable style character ends that row. Cells whose grid character
                // was unknown are skipped without a message.
                if (g && !styleCell(row, f.x0 + c, f.y0 + r, *g)) break;
            }
        }
    }

    // One cell of the styles section; false (after reporting it) when it cannot be read.
    bool styleCell(const Row& row, int x, int y, const Glyph& g) {
        // The index is recomputed from the styles frame; `shapeOk` has already checked it matches
        // the grid's frame.
        char ch = row.cells[static_cast<std::size_t>(x - frameOf(src_.styles).x0)];
        // A space or '.' keeps the style the grid already gave the cell.
        if (ch == ' ' || ch == '.') return true;
        std::string where = " (column " + std::to_string(x) + ")";
        if (ch < 'a' || ch > 'z') {
            errors_.add(row.line, "unknown style character " + shown(ch) + where);
            return false;
        }
        if (!takesStyle(g)) {
            errors_.add(row.line,
                        "style " + shown(ch) + " on a cell without floor or wall" + where);
            return false;
        }
        // Letters map to styles 1 to 26: 'a' is 1 and 'c' is 3. `put` rewrites the whole cell with
        // the glyph's values under the new style.
        put(x, y, g, static_cast<i16>(ch - 'a' + 1));
        return true;
    }

    void put(int x, int y, const Glyph& g, i16 style) {
        auto values = glyphValues(g, style);
        // Every layer of the cell is written, replacing whatever it held before.
        for (int layer = 0; layer < kLayerCount; ++layer) map_.grid.set(x, y, layer, values[layer]);
    }

    void applyOverrides() {
        std::unordered_map<int, int> seen;  // flat position -> line
        for (const Override& o : src_.overrides) {
            int at = MapGrid::flatIndex(o.x, o.y, o.layer);
            // A cell's layer may be set only once. A repeat is reported with the first line and
            // ignored, so the first value stays.
            if (auto [it, fresh] = seen.emplace(at, o.line); !fresh) {
                errors_.add(o.line, "cell " + std::to_string(o.x) + " " + std::to_string(o.y) +
                                        " " + std::string(kLayerNames[o.layer]) +
                                        " is set twice (first on line " +
                                        std::to_string(it->second) + ")");
                continue;
            }
            // Overrides run after the grid and styles, so they win over the glyph's values.
            map_.grid.set(o.x, o.y, o.layer, o.value);
        }
    }

    const Source& src_;
    ErrorList& errors_;
    MapImage map_;
    i16 floorStyle_ = 1, wallStyle_ = 1;
    std::vector<const Glyph*> glyphs_;  // the grid's glyphs row by row; nullptr where unreadable
};

}  // namespace

std::optional<MapImage> buildMap(const Source& source, ErrorList& errors) {
    // The `Builder` is temporary and used once; only the map leaves it.
    return Builder(source, errors).run();
}

}  // namespace vaskorr::maptext

namespace vaskorr {

MapTextParse compileMapText(std::string_view text) {
    maptext::ErrorList errors;
    maptext::Source source = maptext::parseSource(text, errors);
    MapTextParse result;
    // Parse and build share one error list. A parse error therefore also makes the map nullopt,
    // and all errors come back sorted by `take`.
    result.map = maptext::buildMap(source, errors);
    result.errors = errors.take();
    return result;
}

}  // namespace vaskorr

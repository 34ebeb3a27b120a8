// Sight scenarios drawn as small boards, always with the viewer facing north (up). A drawing turns
// into a map file plus the driver lines that put the viewer and the units on it, at any of the
// four facings (the drawing turned a quarter clockwise per facing).
//
//   .  floor        #  wall         (space) void     +  closed door   /  open door   _  destroyed
//   door V  the viewer (marine 0)        T  the target (plain floor) u  a Skarrid on floor U  a
//   Skarrid on the target f  burning floor (fire 2)       F  burning target (fire 1) n  fresh flame
//   (8) on floor     N  fresh flame (9) on the target   m  muzzle flash (3) D  a closed door on the
//   target  W  a wall as the target
#pragma once

#include <string>
#include <vector>

#include "board_text.h"
#include "harness.h"

namespace vaskorr::test {

struct Spot {
    int x = -1, y = -1;
};

struct SightLayout {
    std::string terrain;  // the drawing in the map-source legend
    Spot viewer, target;
    std::vector<Spot> skarrids;
    std::vector<std::pair<Spot, int>> fires;  // cell and fire value
};

// Rows of a drawing, padded to one width.
inline std::vector<std::string> drawingRows(const std::string& drawing) {
    std::vector<std::string> rows;
    std::size_t width = 0;
    for (std::size_t start = 0; start < drawing.size();) {
        std::size_t end = std::min(drawing.find('\n', start), drawing.size());
        rows.push_back(drawing.substr(start, end - start));
        width = std::max(width, rows.back().size());
        start = end + 1;
    }
    for (std::string& r : rows) r.resize(width, ' ');
    return rows;
}

// The drawing turned a quarter clockwise `turns` times: north becomes east, east south, and so on.
inline std::vector<std::string> turned(std::vector<std::string> rows, int turns) {
    for (int t = 0; t < turns; ++t) {
        const std::size_t h = rows.size(), w = rows.empty() ? 0 : rows[0].size();
        std::vector<std::string> out(w, std::string(h, ' '));
        for (std::size_t y = 0; y < h; ++y)
            for (std::size_t x = 0; x < w; ++x) out[x][h - 1 - y] = rows[y][x];
        rows = std::move(out);
    }
    return rows;
}

inline SightLayout layoutOf(const std::vector<std::string>& rows) {
    SightLayout l;
    for (std::size_t y = 0; y < rows.size(); ++y) {
        std::string line = rows[y];
        for (std::size_t x = 0; x < line.size(); ++x) {
            const Spot at{static_cast<int>(x), static_cast<int>(y)};
            char& c = line[x];
            if (c == 'V') l.viewer = at;
            if (c == 'T' || c == 'U' || c == 'F' || c == 'N' || c == 'D' || c == 'W') l.target = at;
            if (c == 'u' || c == 'U') l.skarrids.push_back(at);
            if (c == 'f') l.fires.push_back({at, kFireBurning2});
            if (c == 'F') l.fires.push_back({at, kFireBurning1});
            if (c == 'n') l.fires.push_back({at, kFireFresh1});
            if (c == 'N') l.fires.push_back({at, kFireFresh2});
            if (c == 'm') l.fires.push_back({at, kFireMuzzle});
            c = c == 'D'                                                ? '+'
                : c == 'W'                                              ? '#'
                : std::string("VTuUfFnNm").find(c) != std::string::npos ? '.'
                                                                        : c;
        }
        l.terrain += line + "\n";
    }
    return l;
}

inline std::string setCell(Spot c, int layer, int value) {
    return "set cell " + std::to_string(c.x) + " " + std::to_string(c.y) + " " +
           std::to_string(layer) + " " + std::to_string(value) + "\n";
}

// Marine `k` standing on `c` with `facing`.
inline std::string marineLines(int k, Spot c, int facing) {
    const std::string m = "set marine " + std::to_string(k) + " ";
    return m + "onBoard 1\n" + m + "x " + std::to_string(c.x) + "\n" + m + "y " +
           std::to_string(c.y) + "\n" + m + "facing " + std::to_string(facing) + "\n" +
           setCell(c, kLayerOccupant, kOccupantMarine) + setCell(c, kLayerIndex, k);
}

// Record `k` of the Skarrid or blip table standing on `c`.
inline std::string alienLines(const std::string& table, int k, Spot c) {
    const std::string r = "set " + table + " " + std::to_string(k) + " ";
    const int kind = table == "skarrid" ? kOccupantSkarrid : kOccupantBlip;
    return r + "state 1\n" + r + "x " + std::to_string(c.x) + "\n" + r + "y " +
           std::to_string(c.y) + "\n" + setCell(c, kLayerOccupant, kind) +
           setCell(c, kLayerIndex, k);
}

// The driver lines that open the drawing's board (written into `dir`) and stand its units and
// fires on it. The viewer is marine 0 with `facing`.
inline std::string sightSetup(const TempDir& dir, const SightLayout& l, int facing) {
    const std::string path = dir.writeMap("sight.map", boardFromText(l.terrain, 0, 0));
    std::string script = "load " + path + "\n" + marineLines(0, l.viewer, facing);
    for (std::size_t k = 0; k < l.skarrids.size(); ++k)
        script += alienLines("skarrid", static_cast<int>(k), l.skarrids[k]);
    for (const auto& [cell, fire] : l.fires) script += setCell(cell, kLayerFire, fire);
    return script;
}

inline std::string losLine(Spot viewer, Spot target) {
    return "los " + std::to_string(viewer.x) + " " + std::to_string(viewer.y) + " " +
           std::to_string(target.x) + " " + std::to_string(target.y) + "\n";
}

}  // namespace vaskorr::test

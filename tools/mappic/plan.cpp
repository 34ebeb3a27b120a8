// SPDX-License-Identifier: GPL-3.0-or-later
#include "plan.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace vaskorr::mappic {
namespace {

constexpr int kBar = 2;    // thickness of a door bar, across the middle of its cell
constexpr int kInset = 1;  // margin around an object square inside its cell

// What one cell shows, read from its layers.
struct CellView {
    i16 floor, object, occupant, door, marker;
    bool hasFloor() const { return floor != 0; }
};

CellView cellAt(const MapImage& map, int x, int y) {
    const MapGrid& g = map.grid;
    return {g.at(x, y, kLayerFloor), g.at(x, y, kLayerObject), g.at(x, y, kLayerOccupant),
            g.at(x, y, kLayerDoor), g.at(x, y, kLayerMarker)};
}

class Canvas {
  public:
    Canvas(const MapImage& map, Plan& plan) : map_(map), plan_(plan) {}

    // Fills a rectangle given in pixels relative to the cell's corner, and notes the feature.
    void fill(int x, int y, int left, int top, int width, int height, Feature f) {
        plan_.present[static_cast<std::size_t>(f)] = true;
        const QRgb colour = colourOf(f);
        const int px = (x - map_.minX) * kCellPixels + left;
        const int py = (y - map_.minY) * kCellPixels + top;
        for (int row = std::max(py, 0); row < std::min(py + height, plan_.image.height()); ++row) {
            for (int col = std::max(px, 0); col < std::min(px + width, plan_.image.width());
                 ++col) {
                plan_.image.setPixel(col, row, colour);
            }
        }
    }
    void fillCell(int x, int y, Feature f) { fill(x, y, 0, 0, kCellPixels, kCellPixels, f); }

  private:
    const MapImage& map_;
    Plan& plan_;
};

// 1. The ground: deck, wall, or nothing.
void drawGround(Canvas& c, const CellView& v, int x, int y) {
    if (v.hasFloor()) {
        c.fillCell(x, y, Feature::Floor);
    } else if (v.object > 0) {
        c.fillCell(x, y, Feature::Wall);  // a floorless cell shows its object code as a wall
    }
}

// 2. The special markers: entries (bulkheads when they hold a door), exits, start squares.
void drawMarker(Canvas& c, const CellView& v, int x, int y) {
    if (v.marker >= kMarkerEntry && v.marker <= kMarkerEntryLast) {
        c.fillCell(x, y, v.door != kDoorNone ? Feature::Bulkhead : Feature::Entry);
    } else if (v.marker == kMarkerExit) {
        c.fillCell(x, y, Feature::Exit);
    } else if (v.marker == kMarkerStartSquad1) {
        c.fillCell(x, y, Feature::StartSquad1);
    } else if (v.marker == kMarkerStartSquad2) {
        c.fillCell(x, y, Feature::StartSquad2);
    }
}

// 3. Doors: a bar across the passage; an open door shows only the ends of the bar, slid into the
// frame. A passage runs north-south when the deck continues above or below the door.
void drawDoor(Canvas& c, const MapImage& map, const CellView& v, int x, int y) {
    if (v.door != kDoorClosed && v.door != kDoorOpen && v.door != kDoorMoving) return;
    const bool acrossNorthSouth =
        cellAt(map, x, y - 1).hasFloor() || cellAt(map, x, y + 1).hasFloor();
    const int mid = (kCellPixels - kBar) / 2;
    const int stub = kBar;
    auto bar = [&](int from, int length) {
        if (acrossNorthSouth) {
            c.fill(x, y, from, mid, length, kBar, Feature::Door);
        } else {
            c.fill(x, y, mid, from, kBar, length, Feature::Door);
        }
    };
    if (v.door == kDoorOpen) {
        bar(0, stub);
        bar(kCellPixels - stub, stub);
    } else {
        bar(0, kCellPixels);
    }
}

// 4. What stands on the deck: mission objects and machinery, and contacts placed by the map.
void drawContents(Canvas& c, const CellView& v, int x, int y) {
    const int inner = kCellPixels - 2 * kInset;
    const bool object = v.hasFloor() && v.object >= kObjectFirst && v.object < kObjectBlood;
    const bool machine = isControlComputer(v.occupant) || isAirPump(v.occupant);
    if (object || machine) c.fill(x, y, kInset, kInset, inner, inner, Feature::Object);
    if (v.occupant == kOccupantBlip) {
        const int dot = kCellPixels / 3;
        c.fill(x, y, dot, dot, dot, dot, Feature::Contact);
        c.fill(x, y, dot - 1, dot, dot + 2, dot, Feature::Contact);
        c.fill(x, y, dot, dot - 1, dot, dot + 2, Feature::Contact);
    }
}

// 5. A white outline just outside a block of cells.
void drawMark(Plan& plan, const MapImage& map, const Mark& m) {
    plan.present[static_cast<std::size_t>(Feature::Marked)] = true;
    const QRgb colour = colourOf(Feature::Marked);
    const int left = (m.x0 - map.minX) * kCellPixels - 1;
    const int top = (m.y0 - map.minY) * kCellPixels - 1;
    const int right = (m.x1 - map.minX + 1) * kCellPixels;
    const int bottom = (m.y1 - map.minY + 1) * kCellPixels;
    auto dot = [&](int px, int py) {
        if (plan.image.valid(px, py)) plan.image.setPixel(px, py, colour);
    };
    for (int px = left; px <= right; ++px) {
        dot(px, top);
        dot(px, bottom);
    }
    for (int py = top; py <= bottom; ++py) {
        dot(left, py);
        dot(right, py);
    }
}

bool parseNumber(const std::string& text, int& value) {
    std::istringstream in(text);
    in >> value;
    return in && in.eof();
}

}  // namespace

QSize planSize(const MapImage& map) {
    return {(map.maxX - map.minX + 1) * kCellPixels, (map.maxY - map.minY + 1) * kCellPixels};
}

Plan drawPlan(const MapImage& map, const std::vector<Mark>& marks) {
    Plan plan;
    plan.image = QImage(planSize(map), QImage::Format_RGB32);
    plan.image.fill(kVoidColour);
    Canvas canvas(map, plan);
    for (int y = map.minY; y <= map.maxY; ++y) {
        for (int x = map.minX; x <= map.maxX; ++x) {
            const CellView v = cellAt(map, x, y);
            drawGround(canvas, v, x, y);
            drawMarker(canvas, v, x, y);
            drawDoor(canvas, map, v, x, y);
            drawContents(canvas, v, x, y);
        }
    }
    for (const Mark& m : marks) drawMark(plan, map, m);
    return plan;
}

std::optional<Mark> parseMark(const std::string& text) {
    std::array<int, 4> v{};
    std::size_t start = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const std::size_t comma = i + 1 < v.size() ? text.find(',', start) : text.size();
        if (comma == std::string::npos) return std::nullopt;
        if (!parseNumber(text.substr(start, comma - start), v[i])) return std::nullopt;
        start = comma + 1;
    }
    if (!onGrid(v[0], v[1]) || !onGrid(v[2], v[3])) return std::nullopt;
    return Mark{std::min(v[0], v[2]), std::min(v[1], v[3]), std::max(v[0], v[2]),
                std::max(v[1], v[3])};
}

std::string writePlan(const std::string& mapPath, const std::string& pngPath,
                      const std::vector<Mark>& marks, const std::string& legendPath) {
    const MapParse parse = readMapFile(mapPath);
    if (!parse.map) return mapPath + ": " + parse.error;
    const Plan plan = drawPlan(*parse.map, marks);
    if (!plan.image.save(QString::fromStdString(pngPath), "PNG")) {
        return "cannot write " + pngPath;
    }
    if (!legendPath.empty()) {
        std::ofstream out(legendPath, std::ios::trunc);
        out << legendHtml(plan.present);
        out.close();
        if (!out) return "cannot write " + legendPath;
    }
    return {};
}

}  // namespace vaskorr::mappic

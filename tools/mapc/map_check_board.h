// SPDX-License-Identifier: GPL-3.0-or-later
// What the map checker reads a board through: cells and their layers, the used area, entry
// directions and 3 x 3 blocks, and the list the checks write their faults into.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "map_check.h"

namespace vaskorr::mapcheck {

struct Cell {
    int x = 0, y = 0;
    bool operator==(const Cell&) const = default;
    Cell step(int facing, int count = 1) const {
        return {x + facingDx(facing) * count, y + facingDy(facing) * count};
    }
};

// The four orthogonal facings, north first.
inline constexpr std::array<int, 4> kFacings = {kNorth, kEast, kSouth, kWest};

class Board {
  public:
    explicit Board(const MapImage& map) : map_(map) {}

    const MapImage& map() const { return map_; }
    i16 at(Cell c, int layer) const { return map_.grid.at(c.x, c.y, layer); }
    bool inArea(Cell c) const {
        return c.x >= map_.minX && c.x <= map_.maxX && c.y >= map_.minY && c.y <= map_.maxY;
    }

    bool hasFloor(Cell c) const { return at(c, kLayerFloor) != 0; }
    // No floor and nothing in the object layer: where a waiting blip stands first.
    bool isVoid(Cell c) const { return !hasFloor(c) && at(c, kLayerObject) == 0; }
    i16 occupant(Cell c) const { return at(c, kLayerOccupant); }
    i16 door(Cell c) const { return at(c, kLayerDoor); }
    i16 marker(Cell c) const { return at(c, kLayerMarker); }
    i16 object(Cell c) const { return hasFloor(c) ? at(c, kLayerObject) : i16{0}; }

    // A control-computer or air-pump cell: floor that units can plan through but never enter.
    bool isFixture(Cell c) const;
    // Floor a marine can stand on (doors open on the way).
    bool isWalkable(Cell c) const { return hasFloor(c) && !isFixture(c); }
    bool isEntry(Cell c) const { return marker(c) == kMarkerEntry; }
    bool isBulkhead(Cell c) const { return isEntry(c) && door(c) == kDoorOpen && !hasFloor(c); }
    bool isExit(Cell c) const { return marker(c) == kMarkerExit; }
    bool isStart(Cell c) const {
        return marker(c) == kMarkerStartSquad1 || marker(c) == kMarkerStartSquad2;
    }

    // The floor cell an entry (or exit) faces: the first of north, east, south, west with floor,
    // as the arrival rules pick it. nullopt when no orthogonal neighbour has floor.
    std::optional<Cell> frontOf(Cell c) const;

    // Every cell of the used area, rows outer, columns left to right.
    std::vector<Cell> cells() const;
    // The cells of the used area whose `layer` holds `value`, in the same order.
    std::vector<Cell> cellsWith(int layer, i16 value) const;
    // The 3 x 3 block centred on `c`, the centre included, in row order.
    static std::array<Cell, 9> block(Cell c);
    // Whether `c` lies in the 3 x 3 block of `centre`.
    static bool inBlock(Cell c, Cell centre) {
        return c.x >= centre.x - 1 && c.x <= centre.x + 1 && c.y >= centre.y - 1 &&
               c.y <= centre.y + 1;
    }

  private:
    const MapImage& map_;
};

class FaultList {
  public:
    void add(Cell c, const char* rule, std::string message) {
        faults_.push_back({c.x, c.y, rule, std::move(message)});
    }
    void addMap(const char* rule, std::string message) {
        faults_.push_back({-1, -1, rule, std::move(message)});
    }
    std::vector<MapFault> take() { return std::move(faults_); }

  private:
    std::vector<MapFault> faults_;
};

// "(7, 20)"
std::string at(Cell c);
// "3 cells" / "1 cell"
std::string count(int n, const char* what);

}  // namespace vaskorr::mapcheck

// SPDX-License-Identifier: GPL-3.0-or-later
#include "map_check_board.h"

#include "state/text.h"

namespace vaskorr::mapcheck {

bool Board::isFixture(Cell c) const {
    i16 u = occupant(c);
    // The cell counts as a fixture by its occupant alone; floor is not tested here.
    return isControlComputer(u) || isAirPump(u);
}

// When several neighbours have floor, the order north, east, south, west picks the front. For
// example, floor to the east and south gives the east cell.
std::optional<Cell> Board::frontOf(Cell c) const {
    // The arrival rules test each side only where its neighbour lies on the board.
    if (c.y > 0 && hasFloor(c.step(kNorth))) return c.step(kNorth);
    if (c.x < kGridMax - 1 && hasFloor(c.step(kEast))) return c.step(kEast);
    if (c.y < kGridMax - 1 && hasFloor(c.step(kSouth))) return c.step(kSouth);
    if (c.x > 0 && hasFloor(c.step(kWest))) return c.step(kWest);
    return std::nullopt;
}

std::vector<Cell> Board::cells() const {
    std::vector<Cell> all;
    for (int y = map_.minY; y <= map_.maxY; ++y)
        for (int x = map_.minX; x <= map_.maxX; ++x) all.push_back({x, y});
    return all;
}

std::vector<Cell> Board::cellsWith(int layer, i16 value) const {
    std::vector<Cell> found;
    for (Cell c : cells())
        if (at(c, layer) == value) found.push_back(c);
    return found;
}

// There is no bounds check, so cells may lie outside the used area or below 0; callers test inArea
// where it matters.
std::array<Cell, 9> Board::block(Cell c) {
    std::array<Cell, 9> cells{};
    std::size_t k = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) cells[k++] = {c.x + dx, c.y + dy};
    return cells;
}

std::string at(Cell c) {
    return cellText(c.x, c.y);
}

std::string count(int n, const char* what) {
    // Adds "s" unless n is 1. For example, count(1, "cell") gives "1 cell" and count(0, "cell")
    // gives "0 cells".
    return std::to_string(n) + " " + what + (n == 1 ? "" : "s");
}

}  // namespace vaskorr::mapcheck

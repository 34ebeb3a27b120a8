// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/invariants.h"

#include <array>

#include "state/text.h"

namespace vaskorr {
namespace {

// How many cells of the board name each record of one table.
template <std::size_t N>
std::array<int, N> cellsNaming(const GameState& s, i16 kind) {
    // One counter per record index, all starting at zero.
    std::array<int, N> count{};
    for (int y = 0; y <= kGridMax; ++y)
        for (int x = 0; x <= kGridMax; ++x)
            if (s.board.map.at(x, y, kLayerOccupant) == kind) {
                // Indices outside 0..N-1 are not counted here; stateProblems reports those cells
                // in its own pass.
                int k = tableIndex(s.board.map.at(x, y, kLayerIndex), static_cast<int>(N));
                if (k >= 0) ++count[static_cast<std::size_t>(k)];
            }
    return count;
}

// For each record of one table, checks three rules against the board: an on-board record's own
// cell must name it, no more than one cell may name it, and an off-board record must be named by
// no cell.
template <typename Table>
void checkTable(const GameState& s, const Table& table, i16 kind, const char* what,
                bool (*onBoard)(const typename Table::value_type&),
                std::vector<std::string>& problems) {
    constexpr std::size_t n = std::tuple_size_v<Table>;
    auto naming = cellsNaming<n>(s, kind);
    for (std::size_t k = 0; k < n; ++k) {
        const auto& r = table[k];
        std::string name = std::string(what) + " " + std::to_string(k);
        bool board = onBoard(r);
        // A record whose coordinates leave the grid never counts as standing on its cell, whatever
        // the table says.
        bool standsOnIt = onGrid(r.x, r.y) && s.board.map.at(r.x, r.y, kLayerOccupant) == kind &&
                          s.board.map.at(r.x, r.y, kLayerIndex) == static_cast<int>(k);
        if (board && !standsOnIt)
            problems.push_back(name + " is not named by its cell " + cellText(r.x, r.y));
        // The checks are independent, so one record can give two messages: with two naming cells,
        // one of which is its own, it gives this one; with two naming cells, neither its own, it
        // gives this one and the first.
        if (board && naming[k] > 1) problems.push_back(name + " is named by several cells");
        if (!board && naming[k] > 0)
            problems.push_back(name + " is off the board but a cell names it");
    }
}

}  // namespace

// Messages come in a fixed order: marines, Skarrid, blips, then cells with bad indices, then
// points and the selection.
std::vector<std::string> stateProblems(const GameState& s) {
    std::vector<std::string> problems;
    checkTable(
        s, s.board.marines, kOccupantMarine, "marine",
        [](const MarineRecord& m) { return m.onBoard > 0; }, problems);
    checkTable(
        s, s.board.skarrids, kOccupantSkarrid, "Skarrid",
        [](const SkarridRecord& r) { return r.state == kSkarridOnBoard; }, problems);
    checkTable(
        s, s.board.blips, kOccupantBlip, "blip",
        [](const BlipRecord& b) { return b.state == kBlipOnBoard; }, problems);
    for (int y = 0; y <= kGridMax; ++y)
        for (int x = 0; x <= kGridMax; ++x) {
            i16 kind = s.board.map.at(x, y, kLayerOccupant);
            // A code that is none of the three unit kinds gets size 0 and its index is not
            // checked.
            int size = kind == kOccupantMarine    ? kMarineCount
                       : kind == kOccupantSkarrid ? kSkarridCount
                       : kind == kOccupantBlip    ? kBlipCount
                                                  : 0;
            // This catches cells that cellsNaming skipped, such as a blip cell holding a negative
            // index.
            if (size && tableIndex(s.board.map.at(x, y, kLayerIndex), size) < 0)
                problems.push_back(
                    concat("cell ", cellText(x, y), " names no record of its table"));
        }
    for (std::size_t k = 0; k < s.board.marines.size(); ++k)
        if (s.board.marines[k].actionPoints < 0)
            problems.push_back("marine " + std::to_string(k) + " has negative AP");
    if (s.turn.commandPoints < 0) problems.push_back("the command points are negative");
    // The selection must index the marine table even when that marine is dead or off the board.
    if (s.turn.selectedMarine < 0 || s.turn.selectedMarine >= kMarineCount)
        problems.push_back("the selection names no marine");
    return problems;
}

}  // namespace vaskorr

// SPDX-License-Identifier: GPL-3.0-or-later
// The groups of rules the map checker runs, one function each. Each adds the faults it finds.
#pragma once

#include <optional>

#include "map_check_board.h"
#include "map_check_needs.h"
#include "map_check_reach.h"

namespace vaskorr::mapcheck {

// Every check a group may need, made once.
struct CheckContext {
    const Board& board;
    const std::optional<MissionNeeds>& needs;
    const Reach& reach;
    FaultList& faults;
};

// The header and the used area; the values every layer may hold, cell by cell.
void checkHeader(const Board& board, FaultList& faults);
void checkLayers(const Board& board, FaultList& faults);

// Entry points, bulkheads and exits, with the counts the mission asks for.
void checkEntries(const CheckContext& ctx);
void checkExits(const CheckContext& ctx);
// Doors: on floor, away from the board's edges, across a corridor.
void checkDoors(const CheckContext& ctx);
// Start squares and the roster; placed blips.
void checkStarts(const CheckContext& ctx);
void checkBlips(const CheckContext& ctx);

// Mission objects, control computers and air pumps, the rooms to burn, and the fixed cells of
// TORVAK 2 and 6.
void checkObjects(const CheckContext& ctx);
void checkFixtures(const CheckContext& ctx);
void checkRooms(const CheckContext& ctx);
void checkFixedCells(const CheckContext& ctx);

// The entry rules a cell that blips arrive through must follow (also TORVAK 6's second-wave
// cells, which only become entries during play). `what` names the cell in the messages.
void checkArrivalCell(const CheckContext& ctx, Cell c, const std::string& what);

}  // namespace vaskorr::mapcheck

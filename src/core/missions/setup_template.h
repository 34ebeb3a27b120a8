// SPDX-License-Identifier: GPL-3.0-or-later
// The common mission setup: every mission deploys its squads from the start markers of the map in
// its own scan order and facing, arms them, names them, sets its reinforcement and objective
// values and rolls the first command points. A mission is a small constant plan; the template
// does the work.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "state/game.h"

namespace vaskorr {

// Order in which a squad's start markers are met on the board.
enum class ScanOrder {
    RowsDownColumnsRight,  // rows 0..maxY outermost, columns 0..maxX within a row
    RowsDownColumnsLeft,   // rows 0..maxY outermost, columns maxX..0 within a row
    RowsUpColumnsRight,    // rows maxY..0 outermost, columns 0..maxX within a row
    ColumnsLeftRowsDown,   // columns maxX..0 outermost, rows 0..maxY within a column
};

// Roster sizes: one squad, two squads, or the seven-marine missions.
inline constexpr int kRosterOneSquad = 5;
inline constexpr int kRosterTwoSquads = 10;
inline constexpr int kRosterSeven = 7;

inline constexpr int kSecondSquadFirstSlot = 5;

// One squad's deployment: which marker it stands on, which slots it fills (in order, stopping
// after `lastSlot`), how the markers are scanned and which way the marines face. A squad may turn
// part of its marines another way: slots from `splitSlot` on face `splitFacing`.
struct SquadPlan {
    i16 marker = kMarkerStartSquad1;
    int firstSlot = 0;
    int lastSlot = kSquadSize - 1;
    ScanOrder order = ScanOrder::RowsDownColumnsRight;
    i16 facing = kNorth;
    int splitSlot = kDeployableMarines;  // no split
    i16 splitFacing = kNorth;

    i16 facingOf(int slot) const { return slot >= splitSlot ? splitFacing : facing; }
};

// The usual squads: slots 0..4 on marker 10, slots 5..9 on marker 11.
constexpr SquadPlan firstSquad(ScanOrder order, i16 facing) {
    return {kMarkerStartSquad1, 0, kSquadSize - 1, order, facing};
}
constexpr SquadPlan secondSquad(ScanOrder order, i16 facing) {
    return {kMarkerStartSquad2, kSecondSquadFirstSlot, kDeployableMarines - 1, order, facing};
}

// The reinforcement and objective values every setup assigns. `stopBlipsTurn` is left as it is
// when the mission does not set it.
struct MissionVariables {
    i16 targetFlamer = 0;
    i16 targetObject = 0;
    i16 blipsPerTurn = 0;
    i16 blipsPerTurn2 = 0;
    i16 changeBlipsTurn = 0;
    std::optional<i16> stopBlipsTurn{};
    i16 overFear = 0;
    i16 oneBlipPerEntry = 0;
};

using SlotProc = void (*)(Game&, int slot);
using MissionStep = void (*)(Game&);

// A whole mission setup. `arm` gives a freshly deployed marine its weapons (the standard
// armMarine unless the mission arms its squads itself); `ownVariables` sets the mission's
// own values with the others; `afterDeployment` runs once both squads stand on the board, before
// the names and the first command points.
struct SetupPlan {
    MissionVariables vars{};
    std::array<SquadPlan, 2> squads{};
    int squadCount = 1;
    int roster = kRosterOneSquad;
    SlotProc arm = nullptr;
    MissionStep ownVariables = nullptr;
    MissionStep afterDeployment = nullptr;
    bool recentreByVisibility = false;  // bring marine 0 into view instead of centring on it
};

// The cells of the used board holding `marker`, in the given scan order over rows 0..maxYused
// and columns 0..maxXused.
std::vector<std::pair<int, int>> markerCells(const GameState& s, i16 marker, ScanOrder order);

// Assigns the mission variables the setup plan fixes (blip rate and limits, objects, targets).
void assignMissionVariables(GameState& s, const MissionVariables& vars);

// Puts the marine of `slot` on the board at (x, y), facing `facing`, ready to act: occupant
// layers, on-board flag, action points, kills and target flag cleared. Weapons are separate.
void deployMarine(GameState& s, int slot, int x, int y, i16 facing);

// Writes the mission's marine names into the roster slots.
void storeMarineNames(GameState& s);

// Runs the common setup of a mission from its plan, ending in the placement stage.
void runCommonSetup(Game& g, const SetupPlan& plan);

}  // namespace vaskorr

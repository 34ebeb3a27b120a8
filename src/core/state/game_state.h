// SPDX-License-Identifier: GPL-3.0-or-later
// The one game in progress, in named parts: what the mission fixed at setup, the player's options,
// the board with its units, the turn, the objective's progress, the view, the undo record and the
// statistics. Only real state lives here: procedures hand each other values as parameters and
// results, never through fields.
#pragma once

#include <array>
#include <string>

#include "state/events.h"
#include "state/grid.h"
#include "state/types.h"

namespace vaskorr {

struct MarineRecord {
    i16 onBoard = 0;  // 1 while on the board
    i16 facing = 0;   // Facing; 9 once dead
    i16 x = 0;
    i16 y = 0;
    i16 actionPoints = 0;
    i16 weapons = 0;      // WeaponFlag bits
    i16 closeCombat = 0;  // CloseCombatWeapon
    i16 weaponState = 0;  // WeaponState
    i16 ammo = 0;         // shots left in the heavy weapon
    i16 reloads = 0;
    std::string name = "0";
    i16 kills = 0;
    i16 target = 0;  // 1 makes the marine a preferred Skarrid target
    i16 cargo = 0;   // object code carried: 27 MOK, 34 archive, 35 toxins
};

struct SkarridRecord {
    i16 state = 0;  // SkarridStateCode
    i16 facing = 0;
    i16 x = 0;
    i16 y = 0;
    i16 hold = 0;      // entry-blocked counter
    i16 distance = 0;  // distance to its goal this phase
    i16 moved = 0;     // moved-this-phase flag
    i16 frame = 0;     // animation frame 1 or 2
};

struct BlipRecord {
    i16 state = 0;  // BlipStateCode
    i16 x = 0;
    i16 y = 0;
    i16 count = 0;  // Skarrid the blip becomes when revealed
    i16 hold = 0;   // keeps the blip out of the distance ranking while non-zero
    i16 delay = 0;  // turns until the hold ends
    i16 moved = 0;
    i16 distance = 0;
    i16 frame = 1;  // animation frame 1..3
};

// What a mission fixes when it is set up (some of it the mission's own checks adjust later).
struct MissionSetup {
    i16 campaign = 0;
    i16 number = 0;  // the mission within its campaign, 1..6
    i16 blipsPerTurn = 0;
    i16 laterBlipsPerTurn = 0;   // the rate from blipRateChangeTurn on
    i16 blipRateChangeTurn = 0;  // 0: the rate never changes
    i16 blipsStopTurn = 0;       // 0: arrivals never stop
    i16 oneBlipPerEntry = 0;
    i16 flamersAreTargets = 0;  // 1: the Skarrid go for flamers; losing the last one fails
    i16 targetObject = 0;       // object code the Skarrid go for; 0 none
    i16 overwatchFear = 0;      // path score a cell loses under a marine's overwatch
};

// The player's own choice from the Options menu.
struct PlayerOptions {
    i16 blipsPerTurnModifier = 0;
};

// The board: the map grid, its used area, and every unit and mission object on it.
struct Board {
    std::string mapName;
    i16 minX = 0, maxX = 0, minY = 0, maxY = 0;  // the used area
    MapGrid map;
    std::array<MarineRecord, kMarineCount> marines{};
    std::array<SkarridRecord, kSkarridCount> skarrids{};
    std::array<BlipRecord, kBlipCount> blips{};
    i16 objectX = 0, objectY = 0;  // where the carried mission object is
    i16 objectState = 0;           // 2 once the data unit is broken
    i16 targetX = 0, targetY = 0;  // the cell the Skarrid go for when a mission names one
};

// What a Skarrid phase brought, for the line that closes it.
struct SkarridPhaseTally {
    int blipsArrived = 0, blipsRevealed = 0, skarridRevealed = 0;
    int skarridKilled = 0, marinesKilled = 0;
};

// Where the turn stands: the phase, the selected marine and the order being given.
struct TurnState {
    i16 marinePhase = 0;
    bool placingMarines = false;
    i16 selectedMarine = 0;
    i16 commandPoints = 0;
    i16 turnCount = 0;
    i16 stepCost = 0;  // what the step under way costs
    i16 moveAndFire = 0;
    i16 targeting = kNotTargeting;  // a TargetingMode
    bool targetPicked = true;
    i16 sustainedFireBonus = 0;
    i16 lastTargetX = 0, lastTargetY = 0;  // the previous shot's cell (the flame chain's last cell)
    GameStage stage = GameStage::Setup;    // what the events of the moment belong to
    SkarridPhaseTally tally;               // what the Skarrid phase under way has brought
};

// How the mission's objective stands.
struct MissionProgress {
    i16 winCount = 0;
    i16 killCount = 0;
    i16 counterA = 0, counterB = 0;  // a mission's own counters
    bool squadLost = false;
    bool cargoDoorsOpen = false;
    i16 remainingBulkheads = 0;
    std::array<i16, 5> podHits{};
};

// The part of the board the window shows.
struct ViewState {
    i16 centerX = 0, centerY = 0;
    i16 scrollX = 0, scrollY = 0;
    bool scrollPending = false;
};

// The selected marine as he was before his last step or turn, while it may be taken back.
struct UndoRecord {
    bool held = false;
    i16 facing = 0, x = 0, y = 0;
    i16 actionPoints = 0, commandPoints = 0;
    i16 weaponState = 0, ammo = 0, reloads = 0, target = 0, cargo = 0;
    i16 objectUnder = 0;  // the object layer of the cell he stood on
};

struct Statistics {
    i16 shots = 0, hits = 0, losses = 0, marineCount = 0;
};

struct GameState {
    MissionSetup mission;
    PlayerOptions options;
    Board board;
    TurnState turn;
    MissionProgress progress;
    ViewState view;
    UndoRecord undo;
    Statistics stats;
};

// Skarrid count of each blip record, written whenever a map is opened.
inline constexpr std::array<i16, kBlipCount> kBlipSkarridCounts = {
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // records 0..9
    2, 2, 2,                       // 10..12
    3, 3, 3, 3, 3, 3, 3, 3, 3,     // 13..21
    4, 5, 6,                       // 22, 23, 24
    0, 0,                          // 25, 26
};

// Table initialisers, run whenever a map is opened. Every field of every record starts fresh.
void initialiseMarines(GameState& s);
void initialiseSkarrids(GameState& s);
void initialiseBlips(GameState& s);

// Clamps a table index read from the board; -1 when it names no record of a table of that size.
constexpr int tableIndex(int value, int tableSize) {
    return value >= 0 && value < tableSize ? value : -1;
}

}  // namespace vaskorr

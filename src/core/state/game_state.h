// The one game in progress: named scalars, the board grid and the three unit tables.
// Names follow the game's own vocabulary so that rules read the same in code and in design notes.
#pragma once

#include <array>
#include <string>

#include "state/grid.h"
#include "state/types.h"

namespace vaskorr {

struct MarineRecord {
    i16 spare1 = 0;
    i16 onBoard = 0;  // 1 while on the board
    i16 facing = 0;   // Facing; 9 once dead
    i16 x = 0;
    i16 y = 0;
    i16 AP = 0;
    i16 weapons = 0;  // WeaponFlag bits
    i16 spare8 = 0;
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
    i16 hold = 0;                // entry-blocked counter
    i16 distance = 0;            // distance to its goal this phase
    i16 moved = 0;               // moved-this-phase flag
    std::array<i16, 14> work{};  // working values of the movement rules (fields 8..21)
    i16 frame = 0;               // animation frame 1 or 2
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
    std::array<i16, 14> work{};  // working values of the blip rules (fields 9..22)
    i16 frame = 1;               // animation frame 1..3
};

struct GameState {
    // Map and view
    std::string mapname;
    i16 minXused = 0, maxXused = 0, minYused = 0, maxYused = 0;
    i16 CenterX = 0, CenterY = 0;
    i16 scrollX = 0, scrollY = 0;
    bool scrollFlag = false;

    // Turn and selection
    i16 MarinePhase = 0;
    bool PlacingMarines = false;
    i16 mIdx = 0;
    i16 marCP = 0;
    i16 TurnCount = 0;
    i16 APcost = 0;
    i16 moveNfire = 0;
    i16 Targeting = 0;
    bool TargetPicked = true;
    i16 SusFireBonus = 0;
    i16 old_x = 0, old_y = 0;

    // Working values shared between procedures
    i16 ox = 0, oy = 0, tx = 0, ty = 0;
    i16 nsx = 0, nsy = 0;
    i16 X = 0, Y = 0;
    i16 i = 0;
    i16 tmpMidx = 0;
    i16 CurrClosestMarine = 0;
    i16 AssX = 0, AssY = 0, AssTX = 0, AssTY = 0, AssResult = 0;
    i16 xpos = 0, ypos = 0;
    i16 blipcount = 0, rc = 0, HeldMarine = 0, HeldMarineX = 0, HeldMarineY = 0;

    // Mission
    i16 Campaign = 0, Mission = 0;
    i16 WinCount = 0;
    bool AllDead = false;
    i16 KillCount = 0;
    bool CargoDoorsOpen = false;
    i16 RemainingBulkheads = 0;
    i16 mw1 = 0, mw2 = 0;
    i16 TargetFlamer = 0;
    i16 TargetObject = 0;
    i16 targetX = 0, targetY = 0;
    i16 OverFear = 0;
    i16 OneBlipPerEntry = 0;
    i16 BlipsPerTurnModifier = 0;
    i16 BlipsPerTurn = 0, BlipsPerTurn2 = 0, ChangeBlipsTurn = 0, StopBlipsTurn = 0;

    // Statistics
    i16 stats_Shots = 0, stats_Hits = 0, stats_Losses = 0, stats_MarineCount = 0;

    // Undo record
    bool undoFlag = false;
    i16 undoFacing = 0, undoX = 0, undoY = 0, undoAP = 0, undoCP = 0, undoStatus = 0;
    i16 undoAmmo = 0, undoReloads = 0, undoTarget = 0, undoCargo = 0, undoLocTarget = 0;

    // Mission objects
    i16 mokX = 0, mokY = 0, mokState = 0;
    std::array<i16, 5> podHits{};

    MapGrid map;
    std::array<MarineRecord, kMarineCount> marines{};
    std::array<SkarridRecord, kSkarridCount> skarrids{};
    std::array<BlipRecord, kBlipCount> blips{};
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
void InitialiseMarines(GameState& s);
void InitialiseSkarrids(GameState& s);
void InitialiseBlips(GameState& s);

// Clamps a table index read from the board; -1 when it names no record of a table of that size.
constexpr int tableIndex(int value, int tableSize) {
    return value >= 0 && value < tableSize ? value : -1;
}

}  // namespace vaskorr

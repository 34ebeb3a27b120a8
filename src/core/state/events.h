// SPDX-License-Identifier: GPL-3.0-or-later
// What happened, as the rules tell it: one typed event for every consequence a player should see
// (a shot and its dice, a kill, a door, a blip arriving, an order refused...). The window's event
// log and the driver's dump show them; nothing in the rules reads them back.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/types.h"

namespace vaskorr {

enum class EventKind {
    Shot,          // a gun fired: its dice, the score needed, hit or miss
    Jam,           // a gun jammed
    Overkill,      // a shot's extra hits go to a further target
    Kill,          // a Skarrid died
    Death,         // a marine died
    Door,          // a door opened, closed, broke or burnt
    BlipArrived,   // a blip came in at an entry point
    BlipRevealed,  // a blip became Skarrid (count: how many)
    Attack,        // a close combat, both sides' dice
    Overwatch,     // a marine on overwatch fired in the Skarrid phase
    Flame,         // the flamer laid fire
    FireOut,       // a fire died out
    Points,        // command points spent, action points given up
    Objective,     // the objective moved on
    Summary,       // one line closing a Skarrid phase
    MissionEnd,    // the mission is over
    Refused,       // an order the rules refused, with the reason
};

// The part of the game an event belongs to: opening a map, placement and Begin Mission; the
// marines' phase; the Skarrid phase (from End Turn to the next marine phase).
enum class GameStage { Setup, Marine, Skarrid };

struct GameEvent {
    EventKind kind = EventKind::Refused;
    std::string text;  // one short line, as the log shows it
    int turn = 0;      // the turn the player sees
    GameStage stage = GameStage::Setup;
    std::optional<int> marine, skarrid, blip;  // record indices
    std::optional<Cell> cell;
    std::vector<int> dice;       // the values rolled, in order
    std::optional<int> needed;   // the score to beat or reach
    std::string outcome;         // "hit", "miss", "opened", ... or empty
    std::optional<int> count;
};

// The names the driver's dump uses: "shot", "blip-arrived", "mission-end"...
std::string_view eventKindName(EventKind kind);
std::string_view gameStageName(GameStage stage);

}  // namespace vaskorr

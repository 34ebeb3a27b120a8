// SPDX-License-Identifier: GPL-3.0-or-later
// The game state's scalars and record fields by name, for the driver's dump and set commands, and
// the working variables that the driver keeps itself.
#pragma once

#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "state/game_state.h"

namespace vaskorr::cli {

// Reads and writes one scalar of the game state, wherever in its parts it lives.
template <typename T>
struct StateField {
    T& (*ref)(GameState&);
    const T& (*read)(const GameState&);
};

// The field `Member` of the part `Part` of the game state.
template <auto Part, auto Member>
constexpr auto partField() {
    using T = std::remove_reference_t<decltype(std::declval<GameState&>().*Part.*Member)>;
    return StateField<T>{[](GameState& s) -> T& { return s.*Part.*Member; },
                         [](const GameState& s) -> const T& { return s.*Part.*Member; }};
}

// The working variables of the driver's contract: the values that the game's procedures take as
// arguments or give as results, kept here between commands. `set` stores them, `call` and `los`
// pass them in and store what the procedure gives back, the dump shows them among the game's
// scalars. The last five are kept only to be shown; nothing uses them.
struct WorkingVars {
    i16 ox = 0, oy = 0, tx = 0, ty = 0;  // viewer and target cell
    i16 nsx = 0, nsy = 0;                // the next step a path procedure chose
    i16 X = 0, Y = 0;
    i16 i = 0;  // the free Skarrid record found
    i16 tmpMidx = 0;
    i16 CurrClosestMarine = 0;                                    // the goal of a path
    i16 AssX = 0, AssY = 0, AssTX = 0, AssTY = 0, AssResult = 0;  // a close combat
    i16 xpos = 0, ypos = 0;
    i16 blipcount = 0, rc = 0, HeldMarine = 0, HeldMarineX = 0, HeldMarineY = 0;
};

struct ScalarVar {
    const char* name;
    std::variant<StateField<i16>, StateField<bool>, i16 WorkingVars::*> member;
};

template <typename Record>
struct FieldVar {
    const char* name;
    i16 Record::*member;
};

// Every scalar of the game state except `mapname` (a string) and `podHits` (an array), and the
// working variables among them.
std::span<const ScalarVar> scalarVars();
const ScalarVar* findScalar(std::string_view name);

// Integer fields of the unit records, in dump order (a marine's name is handled apart).
std::span<const FieldVar<MarineRecord>> marineFields();
std::span<const FieldVar<SkarridRecord>> skarridFields();
std::span<const FieldVar<BlipRecord>> blipFields();

template <typename Record>
const FieldVar<Record>* findField(std::span<const FieldVar<Record>> fields, std::string_view name) {
    for (const auto& f : fields)
        if (name == f.name) return &f;
    return nullptr;
}

}  // namespace vaskorr::cli

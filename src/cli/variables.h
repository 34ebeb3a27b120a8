// The game state's scalars and record fields by name, for the driver's dump and set commands.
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

// A field at the top of the game state.
template <auto Member>
constexpr auto topField() {
    using T = std::remove_reference_t<decltype(std::declval<GameState&>().*Member)>;
    return StateField<T>{[](GameState& s) -> T& { return s.*Member; },
                         [](const GameState& s) -> const T& { return s.*Member; }};
}

struct ScalarVar {
    const char* name;
    std::variant<StateField<i16>, StateField<bool>> field;
};

template <typename Record>
struct FieldVar {
    const char* name;
    i16 Record::*member;
};

// Every scalar of the game state except `mapname` (a string) and `podHits` (an array).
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

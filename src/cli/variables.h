// The game state's scalars and record fields by name, for the driver's dump and set commands.
#pragma once

#include <span>
#include <string_view>
#include <variant>

#include "state/game_state.h"

namespace vaskorr::cli {

struct ScalarVar {
    const char* name;
    std::variant<i16 GameState::*, bool GameState::*> member;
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

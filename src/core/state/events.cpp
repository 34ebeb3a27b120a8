// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/events.h"

#include <array>

namespace vaskorr {

std::string_view eventKindName(EventKind kind) {
    // The kind's value is the index, so this list must keep EventKind's declaration order; there
    // are 17 names for the 17 kinds.
    static constexpr std::array<std::string_view, 17> kNames = {
        "shot",      "jam",     "overkill",  "kill",      "death",   "door",
        "blip-arrived", "blip-revealed", "attack", "overwatch", "flame", "fire-out",
        "points",    "objective", "summary", "mission-end", "refused"};
    return kNames[static_cast<std::size_t>(kind)];
}

std::string_view gameStageName(GameStage stage) {
    switch (stage) {
        case GameStage::Setup: return "setup";
        case GameStage::Marine: return "marine";
        case GameStage::Skarrid: return "skarrid";
    }
    // Reached only for a value outside the three enumerators, which then reads as "setup".
    return "setup";
}

}  // namespace vaskorr

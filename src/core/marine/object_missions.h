// The six missions in which the marines handle an object through the panel's object button.
#pragma once

#include <array>

#include "state/game_state.h"

namespace vaskorr {

// The caption under which a toxin carrier facing an air pump is offered to attach his load.
inline constexpr const char* kAttachCaption = "Attach";

enum class ObjectMission { None, Kesh3, Torvak1, Torvak4, Valdren3, Valdren4, Valdren6 };

inline ObjectMission objectMission(const GameState& s) {
    struct Entry {
        int campaign, mission;
        ObjectMission which;
    };
    constexpr std::array<Entry, 6> kMissions = {{
        {1, 3, ObjectMission::Kesh3},     // the data unit
        {2, 1, ObjectMission::Torvak1},   // the cargo bay doors
        {2, 4, ObjectMission::Torvak4},   // the archive
        {3, 3, ObjectMission::Valdren3},  // the download
        {3, 4, ObjectMission::Valdren4},  // the control computer
        {3, 6, ObjectMission::Valdren6},  // the toxins and the air pumps
    }};
    for (const Entry& e : kMissions)
        if (s.mission.campaign == e.campaign && s.mission.number == e.mission) return e.which;
    return ObjectMission::None;
}

}  // namespace vaskorr

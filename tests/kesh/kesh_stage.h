// KESH missions open with the blips already on the board sent back as well as the reinforcements
// held, so that no Skarrid phase rolls dice the scene has not queued.
#pragma once

#include "mission_stage.h"

namespace vaskorr::test {

// KESH `mission`; `placement` false for the mission whose squad lands without placement.
inline MissionStage keshStage(int mission, bool placement = true) {
    return MissionStage(1, mission, {.endPlacement = placement, .clearBlips = true});
}

}  // namespace vaskorr::test

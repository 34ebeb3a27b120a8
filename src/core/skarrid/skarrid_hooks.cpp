#include "skarrid/skarrid_hooks.h"

#include "marine/close_assault.h"
#include "marine/kills.h"
#include "marine/overwatch_fire.h"

namespace vaskorr {

SkarridHooks defaultSkarridHooks() {
    return {OverwatchShot, ThrowPunch, KillMarine, KillSkarrid, DestroyTargetObject};
}

SkarridHooks& skarridHooks() {
    static SkarridHooks hooks = defaultSkarridHooks();
    return hooks;
}

}  // namespace vaskorr

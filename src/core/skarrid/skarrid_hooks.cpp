/*
 * Builds the hook table from the combat rules, and keeps one table, made on first call, that
 * skarridHooks hands out by reference so that changes to it last.
 */
#include "skarrid/skarrid_hooks.h"

#include "marine/close_assault.h"
#include "marine/kills.h"
#include "marine/overwatch_fire.h"

namespace vaskorr {

SkarridHooks defaultSkarridHooks() {
    return {overwatchShot, rollCloseCombat, killMarine, killSkarrid, destroyTargetObject};
}

SkarridHooks& skarridHooks() {
    static SkarridHooks hooks = defaultSkarridHooks();
    return hooks;
}

}  // namespace vaskorr

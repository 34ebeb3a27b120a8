// SPDX-License-Identifier: GPL-3.0-or-later
// Procedures of combat: ranged fire and its dice, kills, close assault, overwatch fire, the flamer
// and fire on the board.
#include "board/kills.h"
#include "board/overwatch_fire.h"
#include "board/shot_dice.h"
#include "board/targets.h"
#include "board/tile_hits.h"
#include "cli/call_registry.h"
#include "marine/aux_weapon.h"
#include "marine/close_assault.h"
#include "marine/fire.h"
#include "marine/flamer.h"
#include "marine/ranged_fire.h"
#include "skarrid/skarrid_attack.h"

namespace vaskorr::cli {
namespace {

// A shot procedure: refused (nothing done) while the cannon waits for its overkill pick, so that
// no shot is ever re-entered from a script line pumped during the wait.
template <auto Proc, int N>
Procedure shotProc() {
    return {N, [](Game& g, Args a) -> std::optional<int> {
                if (awaitingOverkillPick(g.s)) return std::nullopt;
                if constexpr (N == 0) Proc(g);
                if constexpr (N == 1) Proc(g, a[0]);
                if constexpr (N == 2) Proc(g, a[0], a[1]);
                return std::nullopt;
            }};
}

// A shot procedure at the target cell (tx, ty), under the same rule.
template <auto Proc, int N>
Procedure shotAtTarget() {
    return {N, nullptr, [](Game& g, WorkingVars& v, Args a) -> std::optional<int> {
                if (awaitingOverkillPick(g.s)) return std::nullopt;
                if constexpr (N == 0) Proc(g, Cell{v.tx, v.ty});
                if constexpr (N == 1) Proc(g, a[0], Cell{v.tx, v.ty});
                return std::nullopt;
            }};
}

template <auto Proc, int N>
Procedure combatProc() {
    return {N, [](Game& g, Args a) -> std::optional<int> {
                if constexpr (N == 0) Proc(g);
                if constexpr (N == 1) Proc(g, a[0]);
                if constexpr (N == 2) Proc(g, a[0], a[1]);
                return std::nullopt;
            }};
}

}  // namespace

void registerCombatProcedures(ProcedureTable& t) {
    // Ranged fire
    t["AutoFire"] = shotProc<fireAtFrontalZone, 0>();
    t["FireKinter"] = shotProc<shotEffects, 0>();
    t["ShootAtSkarrid"] = shotAtTarget<shootStormKinter, 1>();
    t["ResolveCannonShot"] = shotProc<fireCannonAt, 2>();
    t["AutoOverkill"] = shotProc<findOverkillTargets, 1>();
    t["WaitForTargetPick"] = combatProc<awaitOverkillPick, 0>();
    t["MFire_Button_Click"] = shotProc<armMoveAndFire, 0>();
    t["JamWeapon"] = combatProc<jamWeapon, 1>();
    t["clearTargetCircles"] = combatProc<clearTargetCircles, 0>();

    // Hits, kills and wrecked objects
    t["TileHitByKinter"] = shotAtTarget<hitCell, 0>();
    t["DestroyTargetObject"] = combatProc<destroyTargetObject, 0>();
    t["KillSkarrid"] = combatProc<killSkarrid, 1>();
    t["KillMarine"] = combatProc<killMarine, 1>();
    t["Splatter"] = combatProc<splatter, 2>();

    // Close assault
    // From (AssX, AssY) against (AssTX, AssTY); the outcome in AssResult.
    t["ThrowPunch"] = {0, nullptr, [](Game& g, WorkingVars& v, Args) -> std::optional<int> {
                           v.AssResult = rollCloseCombat(g, {v.AssX, v.AssY}, {v.AssTX, v.AssTY});
                           return std::nullopt;
                       }};
    t["Assault_Click"] = shotProc<assaultInFront, 0>();

    // Overwatch fire, as the Skarrid mover runs it after a Skarrid's action
    t["OverwatchCheck"] = {
        1, [](Game& g, Args a) -> std::optional<int> { return overwatchFireAt(g, a[0]) ? 1 : 0; }};

    // The flamer and fire
    t["FireFlamer"] = shotProc<startFlameChain, 0>();
    t["SetFire"] = combatProc<lightFlameChain, 0>();
    t["BurnSkarrid"] = combatProc<burnSkarrid, 1>();
    t["DecayFire"] = combatProc<decayFires, 0>();
}

}  // namespace vaskorr::cli

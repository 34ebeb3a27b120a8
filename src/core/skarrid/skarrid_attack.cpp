#include "skarrid/skarrid_attack.h"

#include <cstdlib>

#include "marine/control_panel.h"
#include "marine/movement.h"
#include "skarrid/animation.h"
#include "skarrid/sight.h"
#include "skarrid/skarrid_hooks.h"
#include "state/map_access.h"
#include "turn/pause.h"
#include "turn/selection.h"
#include "turn/view.h"

namespace vaskorr {
namespace {

constexpr const char* kAttackCue = "\\sound\\skarridattack.wav";
constexpr const char* kAirSwingCue = "\\sound\\airswing.wav";
constexpr const char* kFistHitCue = "\\sound\\fisthit.wav";
constexpr const char* kSwordHitCue = "\\sound\\swordhit.wav";
constexpr const char* kJammedClickCue = "\\sound\\click.wav";

SkarridRecord& skarrid(GameState& s, int index) {
    return s.board.skarrids[static_cast<std::size_t>(index)];
}

// A marine, or the mission object the Skarrid are after.
bool targetAt(const GameState& s, int x, int y) {
    if (occupantAt(s, x, y) == kOccupantMarine) return true;
    return s.mission.targetObject >= 1 && s.board.map.at(x, y, kLayerObject) == s.mission.targetObject;
}

bool frontHasTarget(const GameState& s, const SkarridRecord& r, int facing) {
    return targetAt(s, frontX(r.x, facing), frontY(r.y, facing));
}

// 7.2: the first side, a quarter turn clockwise after another, that has a target; 90 degrees
// are free, 180 cost a point.
bool turnToTarget(GameState& s, SkarridRecord& r, int& apUsed) {
    for (int quarter = 1; quarter <= 3; ++quarter) {
        const int facing = (r.facing + quarter) % 4;
        if (!frontHasTarget(s, r, facing)) continue;
        if (quarter == 2) ++apUsed;
        r.facing = static_cast<i16>(facing);
        return true;
    }
    return false;
}

// 7.5: the marine won. Facing its attacker it kills it; struck from the side or rear it only
// turns to face it.
AttackEnd marineWins(Game& g, int index) {
    GameState& s = g.s;
    SkarridRecord& r = skarrid(s, index);
    const int k = tableIndex(s.turn.selectedMarine, kMarineCount);
    if (k < 0) return AttackEnd::Acted;
    MarineRecord& m = s.board.marines[static_cast<std::size_t>(k)];
    if (std::abs(r.facing - m.facing) == 2) {
        g.platform.playSound(kAirSwingCue, SoundMode::Async);
        pause(g, 0.05);
        g.platform.playSound(m.closeCombat < 1 ? kFistHitCue : kSwordHitCue, SoundMode::Sync);
        skarridHooks().killSkarrid(g, index);
        return AttackEnd::Died;
    }
    m.facing = aboutFace(r.facing);
    drawTile(g, m.x, m.y);
    return AttackEnd::Acted;
}

}  // namespace

AttackEnd attackOrLookAround(Game& g, int index, int& apUsed) {
    GameState& s = g.s;
    SkarridRecord& r = skarrid(s, index);
    // 7.
    s.AssX = r.x;
    s.AssY = r.y;
    s.AssTX = frontX(r.x, r.facing);
    s.AssTY = frontY(r.y, r.facing);
    // 7.1-7.2
    if (!targetAt(s, s.AssTX, s.AssTY))
        return turnToTarget(s, r, apUsed) ? AttackEnd::Turned : AttackEnd::Replan;
    // 7.3
    if (floorAt(s, s.AssTX, s.AssTY) >= 1) s.turn.selectedMarine = s.board.map.at(s.AssTX, s.AssTY, kLayerIndex);
    s.view.centerX = s.AssTX;
    s.view.centerY = s.AssTY;
    drawBoard(g);
    g.platform.playSound(kAttackCue, SoundMode::Async);
    animateSkarridAttack(g, s.AssX, s.AssY, s.AssTX, s.AssTY);
    pause(g, 0.2);
    skarridHooks().throwPunch(g);
    // 7.4-7.7
    switch (s.AssResult) {
        case 1:
            skarridHooks().killMarine(g, s.turn.selectedMarine);
            break;
        case 2:
            if (marineWins(g, index) == AttackEnd::Died) {
                apUsed = 6;
                return AttackEnd::Died;
            }
            break;
        case 3:
            skarridHooks().destroyTargetObject(g);
            break;
        default:
            pause(g, 0.5);
            break;
    }
    // 7.8
    ++apUsed;
    return AttackEnd::Acted;
}

bool overwatchFireAt(Game& g, int index) {
    GameState& s = g.s;
    if (tableIndex(index, kSkarridCount) < 0) return false;
    if (skarrid(s, index).state == kSkarridFree) return true;
    for (int k = 0; k < kDeployableMarines; ++k) {
        s.tmpMidx = static_cast<i16>(k);
        const SkarridRecord& r = skarrid(s, index);
        const MarineRecord& m = s.board.marines[static_cast<std::size_t>(k)];
        const bool gun = (m.weapons & (kWeaponKinter | kWeaponCannon)) != 0;
        const bool watching = m.weaponState == kWeaponOverwatch || m.weaponState == kWeaponJammed;
        if (m.onBoard <= 0 || !gun || !watching) continue;
        s.ox = m.x;
        s.oy = m.y;
        s.tx = r.x;
        s.ty = r.y;
        if (sightGradeOfWorkingCells(s) != kSightFrontalClose) continue;
        if (m.weaponState == kWeaponJammed) {
            g.platform.playSound(kJammedClickCue, SoundMode::Async);
            pause(g, 0.1);
            continue;
        }
        s.turn.selectedMarine = static_cast<i16>(k);
        offerAuxWeapon(g);
        showMarineName(g);
        keepMarineInView(g, s.turn.selectedMarine);
        skarridHooks().overwatchShot(g, s.turn.selectedMarine, index);
        pause(g, 0.05);
        if (skarrid(s, index).state == kSkarridFree) return true;
    }
    s.tmpMidx = kDeployableMarines;
    return false;
}

}  // namespace vaskorr

// SPDX-License-Identifier: GPL-3.0-or-later
#include "skarrid/skarrid_attack.h"

#include <cstdlib>

#include "board/close_combat.h"
#include "board/control_panel.h"
#include "board/kills.h"
#include "board/overwatch_fire.h"
#include "board/pause.h"
#include "board/selection.h"
#include "board/sight.h"
#include "board/steps.h"
#include "board/view.h"
#include "skarrid/animation.h"
#include "state/map_access.h"

namespace vaskorr {
namespace {

constexpr const char* kAttackCue = "\\sound\\skarridattack.wav";
constexpr const char* kJammedClickCue = "\\sound\\click.wav";

// The combat rules the mover calls, or the stand-ins a test put in their place.
void hookedOverwatchShot(Game& g, int marine, int skarrid) {
    // When a hook entry is set, it replaces the overwatch rule entirely.
    if (g.skarridHooks.overwatchShot)
        g.skarridHooks.overwatchShot(g, marine, skarrid);
    else
        overwatchShot(g, marine, skarrid);
}

// The answer is compared with the kAssault outcomes in attackOrLookAround; a set hook decides it
// instead of the dice.
i16 throwPunch(Game& g, Cell attacker, Cell defender) {
    if (g.skarridHooks.throwPunch) return g.skarridHooks.throwPunch(g, attacker, defender);
    return rollCloseCombat(g, attacker, defender);
}

// The index must already be within the table, because this lookup does not check it.
SkarridRecord& skarrid(GameState& s, int index) {
    return s.board.skarrids[static_cast<std::size_t>(index)];
}

// A marine, or the mission object the Skarrid are after.
bool targetAt(const GameState& s, int x, int y) {
    if (occupantAt(s, x, y) == kOccupantMarine) return true;
    return s.mission.targetObject >= 1 &&
           s.board.map.at(x, y, kLayerObject) == s.mission.targetObject;
}

// Reads the cell in front of the Skarrid's position for the given facing, not for its current
// facing.
bool frontHasTarget(const GameState& s, const SkarridRecord& r, int facing) {
    return targetAt(s, frontX(r.x, facing), frontY(r.y, facing));
}

// The first side, a quarter turn clockwise after another, that has a target; 90 degrees
// are free, 180 cost a point.
bool turnToTarget(GameState& s, SkarridRecord& r, int& apUsed) {
    for (int quarter = 1; quarter <= 3; ++quarter) {
        // Facings wrap modulo 4: facing 3 turned two quarters gives 5 % 4 = 1, and that about-face
        // costs a point.
        const int facing = (r.facing + quarter) % 4;
        if (!frontHasTarget(s, r, facing)) continue;
        if (quarter == 2) ++apUsed;
        r.facing = static_cast<i16>(facing);
        return true;
    }
    // No side holds a target, so the caller plans a new path.
    return false;
}

// The marine won. Facing its attacker it kills it; struck from the side or rear it only
// turns to face it.
AttackEnd marineWins(Game& g, int index) {
    GameState& s = g.s;
    SkarridRecord& r = skarrid(s, index);
    // selectedMarine was set from the defender's cell before the roll; if it is out of range, the
    // fight still counts as an action.
    const int k = tableIndex(s.turn.selectedMarine, kMarineCount);
    if (k < 0) return AttackEnd::Acted;
    MarineRecord& m = s.board.marines[static_cast<std::size_t>(k)];
    // Facings that differ by exactly 2 are opposite, such as 0 and 2, so the marine is facing its
    // attacker.
    if (std::abs(r.facing - m.facing) == 2) {
        g.platform.playSound(kAirSwingCue, SoundMode::Async);
        pause(g, 0.05);
        g.platform.playSound(m.closeCombat < 1 ? kFistHitCue : kSwordHitCue, SoundMode::Sync);
        killSkarrid(g, index);
        return AttackEnd::Died;
    }
    // The marine takes the opposite of the Skarrid's facing, which turns it towards the Skarrid.
    m.facing = aboutFace(r.facing);
    drawTile(g, m.x, m.y);
    return AttackEnd::Acted;
}

}  // namespace

AttackEnd attackOrLookAround(Game& g, int index, int& apUsed) {
    GameState& s = g.s;
    SkarridRecord& r = skarrid(s, index);
    const Cell attacker{r.x, r.y};
    const i16 aheadX = frontX(r.x, r.facing), aheadY = frontY(r.y, r.facing);
    const Cell defender{aheadX, aheadY};
    // Nothing is ahead, so no point is spent here except for an about-face.
    if (!targetAt(s, aheadX, aheadY))
        return turnToTarget(s, r, apUsed) ? AttackEnd::Turned : AttackEnd::Replan;
    // The defender's index layer names the marine that killMarine and marineWins act on.
    if (floorAt(s, aheadX, aheadY) >= 1)
        s.turn.selectedMarine = s.board.map.at(aheadX, aheadY, kLayerIndex);
    s.view.centerX = aheadX;
    s.view.centerY = aheadY;
    drawBoard(g);
    g.platform.playSound(kAttackCue, SoundMode::Async);
    animateSkarridAttack(g, attacker.x, attacker.y, aheadX, aheadY);
    pause(g, 0.2);
    switch (throwPunch(g, attacker, defender)) {
        case kAssaultSkarridWins:
            killMarine(g, s.turn.selectedMarine);
            break;
        case kAssaultMarineWins:
            if (marineWins(g, index) == AttackEnd::Died) {
                // Sets the points to the full 6 so that the mover does nothing more with this
                // Skarrid.
                apUsed = 6;
                return AttackEnd::Died;
            }
            break;
        case kAssaultObjectDestroyed:
            destroyTargetObject(g);
            break;
        // When neither side wins, only a longer pause follows.
        default:
            pause(g, 0.5);
            break;
    }
    // Every attack that the Skarrid survives costs one point, whatever its outcome.
    ++apUsed;
    return AttackEnd::Acted;
}

bool overwatchFireAt(Game& g, int index) {
    GameState& s = g.s;
    if (tableIndex(index, kSkarridCount) < 0) return false;
    const SkarridRecord& r = skarrid(s, index);
    // A Skarrid that is already dead counts as having died.
    if (r.state == kSkarridFree) return true;
    const auto gunOnWatch = [](const MarineRecord& m) {
        // The marine needs the kinter or cannon bit, and a jammed gun still counts so that it can
        // click.
        const bool gun = (m.weapons & (kWeaponKinter | kWeaponCannon)) != 0;
        return gun && (m.weaponState == kWeaponOverwatch || m.weaponState == kWeaponJammed);
    };
    // In index order, each marine asked only once the shots before it are done.
    for (int k = marineWhoSees(s, {r.x, r.y}, kSightFrontalClose, gunOnWatch); k >= 0;
         k = marineWhoSees(s, {r.x, r.y}, kSightFrontalClose, gunOnWatch, k + 1)) {
        if (s.board.marines[static_cast<std::size_t>(k)].weaponState == kWeaponJammed) {
            g.platform.playSound(kJammedClickCue, SoundMode::Async);
            pause(g, 0.1);
            continue;
        }
        // The firer becomes the selected marine, so the panel, name and view all show it.
        s.turn.selectedMarine = static_cast<i16>(k);
        offerAuxWeapon(g);
        showMarineName(g);
        keepMarineInView(g, s.turn.selectedMarine);
        hookedOverwatchShot(g, s.turn.selectedMarine, index);
        pause(g, 0.05);
        // r is a reference, so a kill by the shot just fired stops the later marines.
        if (r.state == kSkarridFree) return true;
    }
    return false;
}

}  // namespace vaskorr

/*
 * Runs overwatch against one Skarrid. Marines are tried in index order: each one on the board with
 * a kinter or cannon on watch that sees the Skarrid at frontal-close grade fires, while a jammed
 * gun only clicks. The loop counter is kept in the state's tmpMidx. A marine who fires becomes
 * mIdx, and the scan stops as soon as the Skarrid's state becomes kSkarridFree.
 */
#include "marine/overwatch_fire.h"

#include "marine/control_panel.h"
#include "marine/shot_dice.h"
#include "skarrid/sight.h"
#include "turn/pause.h"
#include "turn/selection.h"

namespace vaskorr {
namespace {

constexpr double kAfterShotPause = 0.05;
constexpr double kClickPause = 0.1;

// Jammed guns pass this test so that they can click. The weapon test needs the kinter or the
// cannon bit.
bool watchesWithGun(const MarineRecord& m) {
    const bool gun = (m.weapons & (kWeaponKinter | kWeaponCannon)) != 0;
    return m.onBoard == 1 && gun &&
           (m.weaponState == kWeaponOverwatch || m.weaponState == kWeaponJammed);
}

void fireOnOverwatch(Game& g, int marine, const SkarridRecord& target) {
    GameState& s = g.s;
    // mIdx is set before the panel, name and view helpers run for this marine.
    s.mIdx = static_cast<i16>(marine);
    Set_Aux_W_Button(g);
    Set_Marine_Name(g);
    MakeMarineVisible(g, marine);
    FireKinter(g);
    s.tx = target.x;
    s.ty = target.y;
    if (firesCannon(s.marines[static_cast<std::size_t>(marine)]))
        ResolveCannonShot(g, target.x, target.y);
    else
        ShootAtSkarrid(g, marine);
    SHSleep(g, kAfterShotPause);
}

}  // namespace

bool OverwatchCheck(Game& g, int index) {
    // A negative table index gives false. A Skarrid already at kSkarridFree gives true without a
    // shot.
    const int k = tableIndex(index, kSkarridCount);
    if (k < 0) return false;
    GameState& s = g.s;
    const SkarridRecord& target = s.skarrids[static_cast<std::size_t>(k)];
    if (target.state == kSkarridFree) return true;
    for (s.tmpMidx = 0; s.tmpMidx < kDeployableMarines; ++s.tmpMidx) {
        const int marine = s.tmpMidx;
        const MarineRecord& m = s.marines[static_cast<std::size_t>(marine)];
        if (!watchesWithGun(m)) continue;
        if (sightGrade(s, m.x, m.y, target.x, target.y) != kSightFrontalClose) continue;
        if (m.weaponState == kWeaponJammed) {
            g.platform.playSound(kGunClickCue, SoundMode::Async);
            SHSleep(g, kClickPause);
            continue;
        }
        fireOnOverwatch(g, marine, target);
        // `target` is a reference into the table, so a kill made by the shot shows here.
        if (target.state == kSkarridFree) return true;
    }
    return false;
}

}  // namespace vaskorr

#include "skarrid/skarrid_hooks.h"

#include "turn/view.h"

namespace vaskorr {
namespace {

int die(Game& g) {
    return g.rng.die(6);
}

MarineRecord* marineRecord(GameState& s, int index) {
    const int k = tableIndex(index, kMarineCount);
    return k < 0 ? nullptr : &s.marines[static_cast<std::size_t>(k)];
}

void clearCell(Game& g, int x, int y) {
    g.s.map.set(x, y, kLayerOccupant, kOccupantNone);
    g.s.map.set(x, y, kLayerIndex, 0);
    DrawTile(g, x, y);
}

// A shot with two dice: a 6 on either kills.
void plainOverwatchShot(Game& g, int marine, int skarrid) {
    const MarineRecord* m = marineRecord(g.s, marine);
    const bool cannon = m && (m->weapons & kWeaponCannon) != 0;
    g.platform.playSound(cannon ? "\\sound\\cannon.wav" : "\\sound\\overwatch.wav",
                         SoundMode::Async);
    g.s.stats_Shots = wrap16(g.s.stats_Shots + 1);
    const int first = die(g), second = die(g);
    if (first == 6 || second == 6) {
        g.s.stats_Hits = wrap16(g.s.stats_Hits + 1);
        skarridHooks().killSkarrid(g, skarrid);
    }
}

// The marine's one die against the Skarrid's three: all below it wins for the marine, any above
// it for the Skarrid, a tie goes to the Skarrid. A mission object falls to any 6.
void plainThrowPunch(Game& g) {
    GameState& s = g.s;
    s.AssResult = 0;
    const bool objectDefends = s.map.at(s.AssTX, s.AssTY, kLayerOccupant) == kOccupantNone &&
                               s.TargetObject >= 1 &&
                               s.map.at(s.AssTX, s.AssTY, kLayerObject) == s.TargetObject;
    const int marineScore = objectDefends ? 0 : die(g);
    int above = 0, below = 0, sixes = 0;
    for (int k = 0; k < 3; ++k) {
        const int d = die(g);
        above += d > marineScore ? 1 : 0;
        below += d < marineScore ? 1 : 0;
        sixes += d == 6 ? 1 : 0;
    }
    if (objectDefends)
        s.AssResult = sixes > 0 ? 3 : 0;
    else
        s.AssResult = below == 3 ? 2 : 1;
}

void plainKillMarine(Game& g, int marine) {
    MarineRecord* m = marineRecord(g.s, marine);
    if (!m || m->onBoard <= 0) return;
    g.platform.playSound("\\sound\\deadmarine.wav", SoundMode::Async);
    m->onBoard = 0;
    m->facing = kFacingDead;
    g.s.stats_Losses = wrap16(g.s.stats_Losses + 1);
    clearCell(g, m->x, m->y);
}

void plainKillSkarrid(Game& g, int skarrid) {
    GameState& s = g.s;
    const int k = tableIndex(skarrid, kSkarridCount);
    if (k < 0 || s.skarrids[static_cast<std::size_t>(k)].state == kSkarridFree) return;
    SkarridRecord& r = s.skarrids[static_cast<std::size_t>(k)];
    g.platform.playSound("\\sound\\deadskarrid.wav", SoundMode::Async);
    r.state = kSkarridFree;
    r.work.fill(-1);
    clearCell(g, r.x, r.y);
    for (int x = 0; x <= s.maxXused; ++x)
        for (int y = 0; y <= s.maxYused; ++y) s.map.set(x, y, kLayerPath, -1);
    if (MarineRecord* m = marineRecord(s, s.mIdx)) m->kills = wrap16(m->kills + 1);
    s.KillCount = wrap16(s.KillCount + 1);
}

void plainDestroyTargetObject(Game& g) {
    GameState& s = g.s;
    g.platform.playSound("\\sound\\doorhit.wav", SoundMode::Async);
    s.map.set(s.targetX, s.targetY, kLayerObject, 0);
    s.TargetObject = 0;
    DrawTile(g, s.targetX, s.targetY);
}

}  // namespace

SkarridHooks defaultSkarridHooks() {
    return {plainOverwatchShot, plainThrowPunch, plainKillMarine, plainKillSkarrid,
            plainDestroyTargetObject};
}

SkarridHooks& skarridHooks() {
    static SkarridHooks hooks = defaultSkarridHooks();
    return hooks;
}

}  // namespace vaskorr

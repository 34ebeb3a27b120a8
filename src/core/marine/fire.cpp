#include "marine/fire.h"

#include "marine/action_costs.h"
#include "marine/kills.h"
#include "skarrid/sight.h"
#include "turn/points.h"
#include "turn/view.h"

namespace vaskorr {
namespace {

constexpr int kFreshToBurning = 7;  // 8 becomes 1, 9 becomes 2

bool isFresh(int fire) {
    return fire == kFireFresh1 || fire == kFireFresh2;
}

}  // namespace

void DecayFire(Game& g) {
    GameState& s = g.s;
    for (int x = 0; x <= s.maxXused; ++x) {
        for (int y = 0; y <= s.maxYused; ++y) {
            const i16 fire = s.map.at(x, y, kLayerFire);
            if (fire <= 0) continue;
            s.map.set(x, y, kLayerFire, fire - 1);
            DrawTile(g, x, y);
        }
    }
    CheckBlips(g);
}

void SetFire(Game& g) {
    GameState& s = g.s;
    // 1.-2.
    g.platform.setCursor(CursorKind::Normal);
    int chain = 0;
    for (int x = 0; x <= s.maxXused; ++x)
        for (int y = 0; y <= s.maxYused; ++y) chain += isFresh(s.map.at(x, y, kLayerFire));
    if (chain == 0) return;
    // 3.
    g.platform.playSound(kFlamerCue, SoundMode::Async);
    ChangeAP(g, kFlamerShotCost);
    // 4.
    for (int x = 0; x <= s.maxXused; ++x) {
        for (int y = 0; y <= s.maxYused; ++y) {
            const i16 fire = s.map.at(x, y, kLayerFire);
            if (!isFresh(fire)) continue;
            s.map.set(x, y, kLayerFire, fire - kFreshToBurning);
            DrawTile(g, x, y);
        }
    }
}

void BurnSkarrid(Game& g, int index) {
    if (g.rng.die(6) <= 5) KillSkarrid(g, index);
    CheckBlips(g);
}

}  // namespace vaskorr

#include "marine/fire.h"

#include "board/action_costs.h"
#include "board/kills.h"
#include "board/points.h"
#include "board/sight.h"
#include "board/view.h"

namespace vaskorr {
namespace {

constexpr int kFreshToBurning = 7;  // 8 becomes 1, 9 becomes 2

bool isFresh(int fire) {
    return fire == kFireFresh1 || fire == kFireFresh2;
}

}  // namespace

void decayFires(Game& g) {
    GameState& s = g.s;
    for (int x = 0; x <= s.board.maxX; ++x) {
        for (int y = 0; y <= s.board.maxY; ++y) {
            const i16 fire = s.board.map.at(x, y, kLayerFire);
            if (fire <= 0) continue;
            s.board.map.set(x, y, kLayerFire, fire - 1);
            drawTile(g, x, y);
        }
    }
    revealSeenBlips(g);
}

void lightFlameChain(Game& g) {
    GameState& s = g.s;
    g.platform.setCursor(CursorKind::Normal);
    int chain = 0;
    for (int x = 0; x <= s.board.maxX; ++x)
        for (int y = 0; y <= s.board.maxY; ++y) chain += isFresh(s.board.map.at(x, y, kLayerFire));
    if (chain == 0) return;
    g.platform.playSound(kFlamerCue, SoundMode::Async);
    spendActionPoints(g, kFlamerShotCost);
    for (int x = 0; x <= s.board.maxX; ++x) {
        for (int y = 0; y <= s.board.maxY; ++y) {
            const i16 fire = s.board.map.at(x, y, kLayerFire);
            if (!isFresh(fire)) continue;
            s.board.map.set(x, y, kLayerFire, fire - kFreshToBurning);
            drawTile(g, x, y);
        }
    }
}

void burnSkarrid(Game& g, int index) {
    if (g.rng.die(6) <= 5) killSkarrid(g, index);
    revealSeenBlips(g);
}

}  // namespace vaskorr

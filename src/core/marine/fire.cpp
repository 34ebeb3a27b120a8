// SPDX-License-Identifier: GPL-3.0-or-later
#include "marine/fire.h"

#include "board/action_costs.h"
#include "board/events.h"
#include "board/kills.h"
#include "board/points.h"
#include "board/selection.h"
#include "board/sight.h"
#include "board/view.h"

namespace vaskorr {
namespace {

constexpr int kFreshToBurning = 7;  // 8 becomes 1, 9 becomes 2

// Fresh values mark cells laid in the chain but not yet lit; isBurning does not count them.
bool isFresh(int fire) {
    return fire == kFireFresh1 || fire == kFireFresh2;
}

// Builds the flame event for `cells` squares, naming the selected marine when there is one. For
// example, three cells give "<name> sets 3 squares alight".
void tellFlame(Game& g, int cells) {
    GameEvent e;
    e.kind = EventKind::Flame;
    e.marine = g.s.turn.selectedMarine;
    e.count = cells;
    if (const MarineRecord* m = selectedMarine(g.s)) {
        e.text = m->name;
        e.text += " sets ";
    } else {
        e.text = "The flamer sets ";
    }
    e.text += cells == 1 ? "one square" : std::to_string(cells) + " squares";
    e.text += " alight";
    tell(g, std::move(e));
}

}  // namespace

// Lowers every positive fire value by one. A cell going from 1 to 0 counts as burnt out, so 2
// becomes 1 without a message.
void decayFires(Game& g) {
    GameState& s = g.s;
    int burntOut = 0;
    for (int x = 0; x <= s.board.maxX; ++x) {
        for (int y = 0; y <= s.board.maxY; ++y) {
            const i16 fire = s.board.map.at(x, y, kLayerFire);
            if (fire <= 0) continue;
            s.board.map.set(x, y, kLayerFire, fire - 1);
            drawTile(g, x, y);
            if (fire == 1) ++burntOut;
        }
    }
    if (burntOut > 0) {
        GameEvent e;
        e.kind = EventKind::FireOut;
        e.count = burntOut;
        e.text = burntOut == 1 ? "A fire dies out" : std::to_string(burntOut) + " fires die out";
        tell(g, std::move(e));
    }
    // Burning cells block sight, so fires that died out may uncover blips.
    revealSeenBlips(g);
}

// Counts the fresh cells first. An empty chain returns before any sound or cost, and a non-empty
// one pays kFlamerShotCost once, however many cells it has.
void lightFlameChain(Game& g) {
    GameState& s = g.s;
    g.platform.setCursor(CursorKind::Normal);
    int chain = 0;
    for (int x = 0; x <= s.board.maxX; ++x)
        for (int y = 0; y <= s.board.maxY; ++y) chain += isFresh(s.board.map.at(x, y, kLayerFire));
    if (chain == 0) return;
    g.platform.playSound(kFlamerCue, SoundMode::Async);
    spendActionPoints(g, kFlamerShotCost);
    tellFlame(g, chain);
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
    // A roll of 1 to 5 kills and a 6 spares the Skarrid; blips are checked either way.
    if (g.rng.die(6) <= 5) killSkarrid(g, index);
    revealSeenBlips(g);
}

}  // namespace vaskorr

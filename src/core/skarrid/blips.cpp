// SPDX-License-Identifier: GPL-3.0-or-later
#include "skarrid/blips.h"

#include <algorithm>

#include "state/map_access.h"

namespace vaskorr {
namespace {

bool anyFreeRecord(const GameState& s) {
    for (const BlipRecord& b : s.board.blips)
        if (b.state == kBlipFree) return true;
    return false;
}

}  // namespace

void registerMapBlips(Game& g) {
    GameState& s = g.s;
    for (int x = 0; x <= s.board.maxX && x <= kGridMax; ++x) {
        for (int y = 0; y <= s.board.maxY && y <= kGridMax; ++y) {
            if (s.board.map.at(x, y, kLayerOccupant) != kOccupantBlip || blipAt(s, x, y)) continue;
            // A map with more blips than records: the ones beyond the table leave the board.
            if (!anyFreeRecord(s)) {
                s.board.map.set(x, y, kLayerOccupant, kOccupantNone);
                s.board.map.set(x, y, kLayerIndex, 0);
                continue;
            }
            int k = 0;
            do {
                k = std::min(static_cast<int>(g.rng.next() * kBlipCount), kBlipCount - 1);
            } while (s.board.blips[static_cast<std::size_t>(k)].state != kBlipFree);
            BlipRecord& b = s.board.blips[static_cast<std::size_t>(k)];
            b.state = kBlipOnBoard;
            b.x = static_cast<i16>(x);
            b.y = static_cast<i16>(y);
            b.hold = 0;
            // The file's index may name any record; the cell names the one drawn.
            s.board.map.set(x, y, kLayerIndex, k);
        }
    }
}

}  // namespace vaskorr

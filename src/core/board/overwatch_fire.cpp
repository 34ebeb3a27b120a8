// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/overwatch_fire.h"

#include "board/shot_dice.h"

namespace vaskorr {

void overwatchShot(Game& g, int marine, int skarrid) {
    const int m = tableIndex(marine, kMarineCount);
    const int k = tableIndex(skarrid, kSkarridCount);
    // Both indices are checked against their tables; if either is out of range, no shot is made.
    if (m < 0 || k < 0) return;
    GameState& s = g.s;
    const SkarridRecord& target = s.board.skarrids[static_cast<std::size_t>(k)];
    // The sound and flash come before the dice; a cannon fires at the Skarrid's cell, and
    // otherwise marine m's storm kinter shoots at it.
    shotEffects(g);
    if (firesCannon(s.board.marines[static_cast<std::size_t>(m)]))
        fireCannonAt(g, target.x, target.y);
    else
        shootStormKinter(g, m, {target.x, target.y});
}

}  // namespace vaskorr

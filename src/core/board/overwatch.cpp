// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/overwatch.h"

#include "board/control_panel.h"
#include "board/view.h"
#include "state/messages.h"

namespace vaskorr {

void breakOverwatch(Game& g, int index) {
    // An index outside the marine table gives a negative k and ends the call.
    int k = tableIndex(index, kMarineCount);
    if (k < 0) return;
    MarineRecord& m = g.s.board.marines[static_cast<std::size_t>(k)];
    bool watches = (m.weapons & (kWeaponKinter | kWeaponCannon)) != 0;
    if (!watches || m.weaponState != kWeaponOverwatch) return;
    m.weaponState = kWeaponReady;
    // Redraws the marine's cell, shows the message and refreshes the panel so that its weapon
    // buttons follow the ready state.
    drawTile(g, m.x, m.y);
    showMessage(g, kOverwatchBrokenText);
    refreshPanel(g);
}

}  // namespace vaskorr

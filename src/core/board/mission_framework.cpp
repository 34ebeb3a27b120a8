// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/mission_framework.h"

#include <string>

#include "board/mission_lookup.h"
#include "board/view.h"
#include "state/messages.h"

namespace vaskorr {

// placingMarines is set before drawBoard, so the board is drawn in placement mode. Selection then
// starts at slot 0, and the Turn button becomes Begin Mission while Next Marine is disabled.
void startPlacement(Game& g) {
    g.s.turn.placingMarines = true;
    drawBoard(g);
    g.s.turn.selectedMarine = 0;
    showMessage(g, kPlacingMarinesText);
    g.panel[Button::NextMarine].enabled = false;
    g.panel[Button::Turn].caption = kBeginMissionCaption;
    g.panel[Button::Turn].enabled = true;
}

// Only the fields of the kit are written. A trooper's closeCombat is left as it was, and only a
// flamer gets ammo and reloads.
void issueKit(MarineRecord& m, Kit kit, i16 flamerReloads) {
    switch (kit) {
        case Kit::Sergeant:
            m.weapons = kWeaponKinter;
            m.closeCombat = kPowerSword;
            break;
        case Kit::Trooper:
            m.weapons = kWeaponKinter;
            break;
        case Kit::Flamer:
            m.weapons = kWeaponFlamer;
            m.ammo = kFlamerAmmo;
            m.reloads = flamerReloads;
            break;
    }
}

// In a ten-man squad, each half of five leads with a sergeant and has one flamer at its fourth
// place.
Kit standardKit(int slot) {
    if (slot == 0 || slot == 5) return Kit::Sergeant;
    if (slot == 3 || slot == 8) return Kit::Flamer;
    return Kit::Trooper;
}

void armMarine(Game& g, int slot) {
    // Slots outside 0..kMarineCount-1 are ignored.
    if (slot < 0 || slot >= kMarineCount) return;
    GameState& s = g.s;
    MarineRecord& m = s.board.marines[static_cast<std::size_t>(slot)];
    Kit kit = standardKit(slot);
    // Flamers get one reload when the mission's rules allow reloads, otherwise none.
    issueKit(m, kit, missionRules(s).flamerReloads ? i16{1} : i16{0});
    if (kit == Kit::Flamer && s.mission.flamersAreTargets > 0) m.target = 1;
}

void flashObjective(Game& g) {
    clearMessages(g);
    for (const ObjectiveLine& line : missionRules(g.s).objective) {
        // The objective list ends at its first line without text.
        if (!line.text) break;
        std::string text = line.text;
        // The counter is a pointer to a member of progress, so its current value is appended, e.g.
        // a line's text followed by 3.
        if (line.counter) text += std::to_string(g.s.progress.*line.counter);
        showMessage(g, text);
    }
    // Shown as turnCount + 1, matching the turn stamped on events.
    showMessage(g, "  Turn " + std::to_string(g.s.turn.turnCount + 1));
}

void showMissionStatus(Game& g) {
    g.platform.playSound(kClickCue, SoundMode::Async);
    flashObjective(g);
}

}  // namespace vaskorr

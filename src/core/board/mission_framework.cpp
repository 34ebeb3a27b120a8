#include "board/mission_framework.h"

#include <array>
#include <string>

#include "board/mission_lookup.h"
#include "board/view.h"
#include "state/messages.h"

namespace vaskorr {
namespace {

// One line of an objective: fixed text, optionally followed by a counter of the game.
struct ObjectiveLine {
    const char* text = nullptr;
    i16 MissionProgress::*counter = nullptr;
};

using Objective = std::array<ObjectiveLine, 3>;

// The objective lines of the eighteen missions, in campaign and mission order.
constexpr std::array<Objective, kCampaignCount* kMissionsPerCampaign> kObjectives = {{
    {{{"FLAME SOUTH ROOM"}}},
    {{{"KILL 30 SKARRIDS"}, {"Killed: ", &MissionProgress::killCount}}},
    {{{"ESCAPE WITH M.O.K."}}},
    {{{"FLAME WESTERN ROOMS"}}},
    {{{"5 MARINES MUST ESCAPE..."}, {"Escaped so far: ", &MissionProgress::winCount}}},
    {{{"DEFEND TOXINS FOR 16 TURNS"}}},
    {{{"ACTIVATE COMPUTER CONSOLE"}}},
    {{{"KILL 25 AND 4 ESCAPE"},
      {"Killed: ", &MissionProgress::killCount},
      {"Escaped: ", &MissionProgress::winCount}}},
    {{{"3 MARINES MUST ESCAPE"}, {"Escaped so far: ", &MissionProgress::winCount}}},
    {{{"ESCAPE WITH ARCHIVE"}}},
    {{{"DESTROY DAMPING CONTROLS"}, {"Entry points may be sealed"}}},
    {{{"2 MUST ESCAPE IN 12 TURNS"}, {"Escaped so far: ", &MissionProgress::winCount}}},
    {{{"SEAL ALL ENTRY POINTS"}}},
    {{{"CLEAR SECTION OF SKARRIDS"}}},
    {{{"DOWNLOAD FROM COMPUTER CONSOLE"}}},
    {{{"SHUT DOWN CONTROL COMPUTER"}}},
    {{{"DESTROY CRYOGENIC PODS"}}},
    {{{"ATTACH TOXINS TO AIR PUMPS"}}},
}};

const Objective* objectiveOf(const GameState& s) {
    int k = missionIndex(s.mission.campaign, s.mission.number);
    return k < 0 ? nullptr : &kObjectives[static_cast<std::size_t>(k)];
}

}  // namespace

void startPlacement(Game& g) {
    g.s.turn.placingMarines = true;
    drawBoard(g);
    g.s.turn.selectedMarine = 0;
    showMessage(g, kPlacingMarinesText);
    g.panel[Button::Nextmarine].enabled = false;
    g.panel[Button::TurnButton].caption = kBeginMissionCaption;
    g.panel[Button::TurnButton].enabled = true;
}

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

Kit standardKit(int slot) {
    if (slot == 0 || slot == 5) return Kit::Sergeant;
    if (slot == 3 || slot == 8) return Kit::Flamer;
    return Kit::Trooper;
}

void armMarine(Game& g, int slot) {
    if (slot < 0 || slot >= kMarineCount) return;
    GameState& s = g.s;
    MarineRecord& m = s.board.marines[static_cast<std::size_t>(slot)];
    Kit kit = standardKit(slot);
    issueKit(m, kit, missionRules(s).flamerReloads ? i16{1} : i16{0});
    if (kit == Kit::Flamer && s.mission.flamersAreTargets > 0) m.target = 1;
}

void flashObjective(Game& g) {
    clearMessages(g);
    if (const Objective* objective = objectiveOf(g.s)) {
        for (const ObjectiveLine& line : *objective) {
            if (!line.text) break;
            std::string text = line.text;
            if (line.counter) text += std::to_string(g.s.progress.*line.counter);
            showMessage(g, text);
        }
    }
    showMessage(g, "  Turn " + std::to_string(g.s.turn.turnCount + 1));
}

void showMissionStatus(Game& g) {
    g.platform.playSound(kClickCue, SoundMode::Async);
    flashObjective(g);
}

}  // namespace vaskorr

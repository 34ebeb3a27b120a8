#include "turn/startup.h"

#include <array>

#include "board/control_panel.h"
#include "board/mission_framework.h"
#include "board/mission_lookup.h"
#include "board/report.h"
#include "board/selection.h"
#include "board/undo.h"
#include "board/view.h"
#include "missions/briefing.h"
#include "missions/mission_needs.h"
#include "skarrid/blips.h"
#include "state/map_access.h"
#include "state/map_file.h"
#include "state/map_loader.h"
#include "turn/turn_sequence.h"

namespace vaskorr {
namespace {

// How each mission opens: with the marines' phase or with a Skarrid phase, and how many blips
// are on their way in before the first turn.
struct MissionOpening {
    i16 marinePhase;
    int blips;  // 0: none
};

constexpr std::array<std::array<MissionOpening, kMissionsPerCampaign>, kCampaignCount> kOpenings = {
    {
        {{{1, 2}, {1, 0}, {1, 0}, {1, 0}, {1, 3}, {1, 2}}},  // KESH
        {{{1, 0}, {1, 0}, {1, 0}, {0, 0}, {0, 0}, {1, 0}}},  // TORVAK
        {{{1, 0}, {1, 0}, {1, 4}, {1, 0}, {0, 0}, {1, 0}}},  // VALDREN
    }};

const MissionOpening* openingOf(const GameState& s) {
    if (s.mission.campaign < 1 || s.mission.campaign > kCampaignCount || s.mission.number < 1 ||
        s.mission.number > kMissionsPerCampaign)
        return nullptr;
    return &kOpenings[static_cast<std::size_t>(s.mission.campaign - 1)]
                     [static_cast<std::size_t>(s.mission.number - 1)];
}

}  // namespace

void resetGame(Game& g) {
    resetToEmptyGame(g.s);
    g.rng.reseedFromClock();
    refreshPanel(g);
}

void createEmptyGame(Game& g) {
    resetGame(g);
    g.rng.reseedFromClock();
    g.s.options.blipsPerTurnModifier = 1;
    g.platform.setCaption(kWindowCaption);
}

bool startWithCommandLine(Game& g, const std::string& commandLine, std::string& error) {
    bool ok = commandLine.empty() || tryReadMap(g, commandLine, error);
    drawBoard(g);
    return ok;
}

bool tryReadMap(Game& g, const std::string& path, std::string& error) {
    // 1. Nothing to open.
    if (path.empty()) return true;
    // 2-3. Read the whole file and check it before anything of the game changes.
    MapParse parsed = readMapFile(path);
    if (!parsed.map) {
        error = "The map \"" + path + "\" cannot be opened: " + parsed.error + ".";
        return false;
    }
    // 4. Clear the scanner.
    g.platform.redrawScanner();
    // 5-7, 9. A fresh game on the new board. The panel starts as the window first showed it, so
    // nothing of a game in progress (captions, kill count, a targeting pointer) carries over.
    installMap(g.s, *parsed.map, path);
    g.panel = PanelState{};
    g.platform.setCursor(CursorKind::Normal);
    // 8. The panel.
    refreshPanel(g);
    // 10. Blips and entry points the map holds.
    registerMapBlips(g);
    // 11. The mission's setup: squads, mission variables, first command points, placement.
    if (const MissionEntry* mission = findMission(g.s.mission.campaign, g.s.mission.number)) {
        // Judged on the map as drawn: the setups use up start squares. The map was installed on
        // a fresh state, so every mission variable a setup leaves alone is 0.
        reportMissingFeatures(g);
        if (mission->setup) setUpMission(g, *mission);
    }
    // 12. The briefing, when the mission has a page.
    loadBriefing(g);
    return true;
}

bool loadMission(Game& g, const std::string& path) {
    std::string error;
    if (tryReadMap(g, path, error)) return true;
    g.platform.infoBox(kMapErrorTitle, error);
    return false;
}

void openMapFromMenu(Game& g) {
    OpenMapRequest request{"maps", ".map", "Vaskorr maps|*.map", "11.map"};
    std::optional<std::string> chosen = g.platform.chooseMapFile(request);
    if (!chosen || chosen->empty()) return;
    if (loadMission(g, *chosen)) g.platform.redrawBoard();
}

void exitGame(Game& g) {
    endProgram(g);
}

void beginMission(Game& g) {
    PanelState& p = g.panel;
    // 1.
    g.platform.playSound(kTurnButtonCue, SoundMode::Async);
    dropUndo(g);
    // 2.
    g.s.turn.placingMarines = false;
    p[Button::TurnButton].caption = kEndTurnCaption;
    p[Button::Nextmarine].caption = kNextMarineCaption;
    p[Button::Nextmarine].enabled = true;
    // 3.
    finishSetup(g);
    // 4.
    keepMarineInView(g, g.s.turn.selectedMarine);
    // 5.
    flashObjective(g);
}

void setUpMission(Game& g, const MissionEntry& mission) {
    mission.setup(g);
    if (mission.rules.opensWithoutPlacement) finishSetup(g);
}

void finishSetup(Game& g) {
    GameState& s = g.s;
    // 1. Any other pair of campaign and mission keeps its phase and brings no blips.
    if (const MissionOpening* opening = openingOf(s)) {
        s.turn.marinePhase = opening->marinePhase;
        if (opening->blips > 0) bringInBlips(g, opening->blips);
    }
    // 2.
    drawScanner(g);
    // 3.
    locateTargetObject(s);
    // 4.
    resetStatistics(s);
    // 5.
    drawBoard(g);
    drawScanner(g);
    // 6. These missions open with a Skarrid phase.
    if (s.turn.marinePhase == 0) endTurn(g);
}

}  // namespace vaskorr

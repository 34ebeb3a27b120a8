// SPDX-License-Identifier: GPL-3.0-or-later
#include "turn/startup.h"

#include <filesystem>

#include "board/control_panel.h"
#include "board/events.h"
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
#include "state/text.h"
#include "turn/turn_sequence.h"

namespace vaskorr {

void resetGame(Game& g) {
    resetToEmptyGame(g.s);
    g.rng.reseedFromClock();
    refreshPanel(g);
}

void leaveEndedMission(Game& g) {
    if (!g.ended || !g.missionResult) return;
    g.ended = false;
    g.missionResult.reset();
    g.s.board.mapName.clear();
    resetGame(g);
    g.platform.setCursor(CursorKind::Normal);
    g.platform.setCaption(kWindowCaption);
    drawBoard(g);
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

namespace {

// What the player reads when a map is refused: first in plain words what is wrong with the file,
// then the detail for whoever wants to mend it.
std::string refusedMapText(const std::string& path, const MapParse& parsed) {
    const std::string name = std::filesystem::path(path).filename().string();
    if (parsed.unreadable)
        return concat("The file \"", name, "\" cannot be read.\n\nWhere: ", path, "\nWhy: ",
                      parsed.error, ".");
    return concat("The file \"", name, "\" is not a Vaskorr mission map.\n\nWhere: ", path,
                  "\nWhy: ", parsed.error, ".");
}

}  // namespace

bool tryReadMap(Game& g, const std::string& path, std::string& error) {
    // Nothing to open.
    if (path.empty()) return true;
    // Read the whole file and check it before anything of the game changes.
    MapParse parsed = readMapFile(path);
    if (!parsed.map) {
        error = refusedMapText(path, parsed);
        return false;
    }
    // Clear the scanner.
    g.platform.redrawScanner();
    // A fresh game on the new board. The panel starts as the window first showed it, so
    // nothing of a game in progress (captions, kill count, a targeting pointer) carries over.
    installMap(g.s, *parsed.map, path);
    g.panel = PanelState{};
    g.platform.setCursor(CursorKind::Normal);
    // The panel.
    refreshPanel(g);
    // Blips and entry points the map holds.
    registerMapBlips(g);
    // The mission's setup: squads, mission variables, first command points, placement.
    if (const MissionEntry* mission = findMission(g.s.mission.campaign, g.s.mission.number)) {
        // Judged on the map as drawn: the setups use up start squares. The map was installed on
        // a fresh state, so every mission variable a setup leaves alone is 0.
        reportMissingFeatures(g);
        if (mission->setup) setUpMission(g, *mission);
    }
    // The briefing, when the mission has a page.
    loadBriefing(g);
    return true;
}

bool loadMission(Game& g, const std::string& path) {
    std::string error;
    if (!tryReadMap(g, path, error)) {
        g.platform.infoBox(kMapErrorTitle, error);
        return false;
    }
    g.platform.redrawBoard();
    return true;
}

bool openMapFromMenu(Game& g) {
    OpenMapRequest request{"maps", ".map", "Vaskorr maps|*.map", "11.map"};
    std::optional<std::string> chosen = g.platform.chooseMapFile(request);
    return chosen && !chosen->empty() && loadMission(g, *chosen);
}

void beginMission(Game& g) {
    PanelState& p = g.panel;
    g.platform.playSound(kTurnButtonCue, SoundMode::Async);
    dropUndo(g);
    g.s.turn.placingMarines = false;
    p[Button::Turn].caption = kEndTurnCaption;
    p[Button::NextMarine].caption = kNextMarineCaption;
    p[Button::NextMarine].enabled = true;
    finishSetup(g);
    keepMarineInView(g, g.s.turn.selectedMarine);
    flashObjective(g);
}

void setUpMission(Game& g, const MissionEntry& mission) {
    mission.setup(g);
    if (mission.rules.opensWithoutPlacement) finishSetup(g);
}

void finishSetup(Game& g) {
    GameState& s = g.s;
    // A map numbered outside the mission table keeps its phase and brings no blips.
    if (const MissionEntry* mission = findMission(s.mission.campaign, s.mission.number)) {
        s.turn.marinePhase = mission->rules.opensWithSkarridPhase ? i16{0} : i16{1};
        if (mission->rules.blipsBeforeFirstTurn > 0)
            bringInBlips(g, mission->rules.blipsBeforeFirstTurn);
    }
    drawScanner(g);
    locateTargetObject(s);
    resetStatistics(s);
    drawBoard(g);
    drawScanner(g);
    enterStage(g, GameStage::Marine);
    // These missions open with a Skarrid phase.
    if (s.turn.marinePhase == 0) endTurn(g);
}

}  // namespace vaskorr

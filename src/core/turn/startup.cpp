#include "turn/startup.h"

#include "marine/control_panel.h"
#include "missions/briefing.h"
#include "missions/mission_table.h"
#include "skarrid/blips.h"
#include "state/map_file.h"
#include "state/map_loader.h"

namespace vaskorr {

void Loadmap(Game& g) {
    resetToEmptyGame(g.s);
    g.rng.reseedFromClock();
    SetButtons(g);
}

void Form_Initialize(Game& g) {
    Loadmap(g);
    g.rng.reseedFromClock();
    g.s.BlipsPerTurnModifier = 1;
    g.platform.setCaption(kWindowCaption);
}

bool Form_Load(Game& g, const std::string& commandLine, std::string& error) {
    bool ok = commandLine.empty() || tryReadMap(g, commandLine, error);
    g.platform.redrawBoard();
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
    // 5-7, 9. A fresh game on the new board.
    installMap(g.s, *parsed.map, path);
    // 8. The panel.
    SetButtons(g);
    // 10. Blips and entry points the map holds.
    CheckMapForBlips(g);
    // 11. The mission's setup: squads, mission variables, first command points, placement.
    runMissionSetup(g);
    // 12. The briefing, when the mission has a page.
    loadBriefing(g);
    return true;
}

bool ReadMap(Game& g, const std::string& path) {
    std::string error;
    if (tryReadMap(g, path, error)) return true;
    g.platform.infoBox(kMapErrorTitle, error);
    return false;
}

void mnuOpen_Click(Game& g) {
    OpenMapRequest request{"maps", ".map", "Vaskorr maps|*.map", "11.map"};
    std::optional<std::string> chosen = g.platform.chooseMapFile(request);
    if (!chosen || chosen->empty()) return;
    if (ReadMap(g, *chosen)) g.platform.redrawBoard();
}

void mnuExit_Click(Game& g) { endProgram(g); }

// The mission start is built with the turn engine.
void FinishSetup(Game&) {}

}  // namespace vaskorr

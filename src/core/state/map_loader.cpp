#include "state/map_loader.h"

namespace vaskorr {
namespace {

// The values every fresh game starts from, besides plain zeros.
void setFreshValues(GameState& s) {
    InitialiseSkarrids(s);
    InitialiseMarines(s);
    InitialiseBlips(s);
    s.old_x = -1;
    s.old_y = -1;
    s.KillCount = 0;
    s.AllDead = false;
    s.WinCount = 0;
    s.TargetPicked = true;
    clearUndoRecord(s);
}

}  // namespace

void clearUndoRecord(GameState& s) {
    s.undoFlag = false;
    s.undoFacing = s.undoX = s.undoY = -1;
    s.undoAP = s.undoCP = s.undoStatus = s.undoAmmo = s.undoReloads = 0;
    s.undoTarget = s.undoCargo = s.undoLocTarget = 0;
}

void resetToEmptyGame(GameState& s) {
    GameState fresh;
    fresh.mapname = s.mapname;
    fresh.BlipsPerTurnModifier = s.BlipsPerTurnModifier;
    fresh.maxXused = kGridMax;
    fresh.maxYused = kGridMax;
    setFreshValues(fresh);
    s = std::move(fresh);
}

void installMap(GameState& s, const MapImage& map, const std::string& path) {
    GameState fresh;
    fresh.BlipsPerTurnModifier = s.BlipsPerTurnModifier;
    fresh.mapname = path;
    fresh.Campaign = map.campaign;
    fresh.Mission = map.mission;
    fresh.minXused = map.minX;
    fresh.maxXused = map.maxX;
    fresh.minYused = map.minY;
    fresh.maxYused = map.maxY;
    fresh.map = map.grid;
    setFreshValues(fresh);
    s = std::move(fresh);
}

}  // namespace vaskorr

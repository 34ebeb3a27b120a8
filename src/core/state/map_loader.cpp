// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/map_loader.h"

namespace vaskorr {
namespace {

// The values every fresh game starts from, besides plain zeros.
void setFreshValues(GameState& s) {
    initialiseSkarrids(s);
    initialiseMarines(s);
    initialiseBlips(s);
    s.turn.lastTargetX = -1;
    s.turn.lastTargetY = -1;
    s.progress.killCount = 0;
    s.progress.squadLost = false;
    s.progress.winCount = 0;
    s.turn.targetPicked = true;
    clearUndoRecord(s);
}

// A map places no unit but its blips, which are registered next within the used area's reach; a
// marine, a Skarrid or a blip beyond that reach that a file names would point at a unit that is
// not there, so it is taken off. (The occupant layer's other values are the missions' objects.)
void clearStrayOccupants(GameState& s) {
    for (int x = 0; x <= kGridMax; ++x) {
        for (int y = 0; y <= kGridMax; ++y) {
            const i16 occupant = s.board.map.at(x, y, kLayerOccupant);
            const bool unit = occupant == kOccupantMarine || occupant == kOccupantSkarrid ||
                              occupant == kOccupantBlip;
            const bool registered = occupant == kOccupantBlip && x <= s.board.maxX && y <= s.board.maxY;
            if (!unit || registered) continue;
            s.board.map.set(x, y, kLayerOccupant, kOccupantNone);
            s.board.map.set(x, y, kLayerIndex, 0);
        }
    }
}

}  // namespace

void clearUndoRecord(GameState& s) {
    s.undo.held = false;
    s.undo.facing = s.undo.x = s.undo.y = -1;
    s.undo.actionPoints = s.undo.commandPoints = s.undo.weaponState = s.undo.ammo = s.undo.reloads = 0;
    s.undo.target = s.undo.cargo = s.undo.objectUnder = 0;
}

void resetToEmptyGame(GameState& s) {
    GameState fresh;
    fresh.board.mapName = s.board.mapName;
    fresh.options.blipsPerTurnModifier = s.options.blipsPerTurnModifier;
    fresh.board.maxX = kGridMax;
    fresh.board.maxY = kGridMax;
    setFreshValues(fresh);
    s = std::move(fresh);
}

void installMap(GameState& s, const MapImage& map, const std::string& path) {
    GameState fresh;
    fresh.options.blipsPerTurnModifier = s.options.blipsPerTurnModifier;
    fresh.board.mapName = path;
    fresh.mission.campaign = map.campaign;
    fresh.mission.number = map.mission;
    fresh.board.minX = map.minX;
    fresh.board.maxX = map.maxX;
    fresh.board.minY = map.minY;
    fresh.board.maxY = map.maxY;
    fresh.board.map = map.grid;
    setFreshValues(fresh);
    clearStrayOccupants(fresh);
    s = std::move(fresh);
}

}  // namespace vaskorr

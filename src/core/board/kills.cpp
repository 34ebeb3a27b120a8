// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/kills.h"

#include <string>
#include <utility>

#include "board/events.h"
#include "board/mission_lookup.h"
#include "board/pause.h"
#include "board/report.h"
#include "board/selection.h"
#include "board/sight.h"
#include "board/view.h"
#include "state/map_access.h"

namespace vaskorr {
namespace {

// Both pauses follow every marine death; kDeathPause alone follows a Skarrid's death or a wrecked
// object.
constexpr double kDeathPause = 0.2;
constexpr double kMarineDeathPause = 1.0;

// True when a unit on the board stands on (x, y) and the cell names it.
bool livingUnitOn(GameState& s, int x, int y) {
    return marineAt(s, x, y) || skarridAt(s, x, y) || blipAt(s, x, y);
}

// Occupant and index are cleared together, so no stale index is left naming a unit.
void clearOccupant(GameState& s, int x, int y) {
    s.board.map.set(x, y, kLayerOccupant, kOccupantNone);
    s.board.map.set(x, y, kLayerIndex, 0);
}

// A Skarrid's death takes every cell off the walk.
void wipePaths(GameState& s) {
    // Only cells inside the board's min/max bounds are reset; -1 is the value written for no path.
    for (int x = s.board.minX; x <= s.board.maxX; ++x)
        for (int y = s.board.minY; y <= s.board.maxY; ++y) s.board.map.set(x, y, kLayerPath, -1);
}

// weapons is tested as a bit mask, and only marines with onBoard == 1 count.
bool flamerOnBoard(const GameState& s) {
    for (int k = 0; k < kMarineCount; ++k) {
        const MarineRecord& m = s.board.marines[static_cast<std::size_t>(k)];
        if (m.onBoard == 1 && (m.weapons & kWeaponFlamer)) return true;
    }
    return false;
}

// The data unit a dead carrier drops survives five times in six.
void dropDataUnit(Game& g, int x, int y) {
    // die(6) == 1 (one roll in six) destroys the unit; on any other roll it stays on the cell as
    // dropped cargo.
    if (g.rng.die(6) != 1) return;
    g.platform.infoBox("Vaskorr", kMokDestroyedText);
    g.s.board.map.set(x, y, kLayerObject, 0);
    g.s.board.objectState = 2;
}

void tellKill(Game& g, int index, Cell cell, const MarineRecord* killer) {
    GameEvent e;
    e.kind = EventKind::Kill;
    e.skarrid = index;
    e.cell = cell;
    e.count = g.s.progress.killCount;
    e.text = "Skarrid killed";
    // With no marine selected the killer is null, and the event names no marine.
    if (killer) {
        e.marine = g.s.turn.selectedMarine;
        e.text += " by ";
        e.text += killer->name;
    }
    tell(g, std::move(e));
}

void tellDeath(Game& g, int index, Cell cell) {
    const MarineRecord& m = g.s.board.marines[static_cast<std::size_t>(index)];
    GameEvent e;
    e.kind = EventKind::Death;
    e.marine = index;
    e.cell = cell;
    e.text = m.name;
    e.text += " is killed";
    tell(g, std::move(e));
}

}  // namespace

void splatter(Game& g, int x, int y) {
    g.s.board.map.set(x, y, kLayerOccupant, kOccupantRemains);
    drawTile(g, x, y);
}

void killSkarrid(Game& g, int index) {
    const int k = tableIndex(index, kSkarridCount);
    if (k < 0) return;
    GameState& s = g.s;
    SkarridRecord& r = s.board.skarrids[static_cast<std::size_t>(k)];
    if (r.state == kSkarridFree) return;  // already dead: no second kill to count
    const int x = r.x, y = r.y;
    // Remains are drawn and cleared only when the cell's occupant points at this very record.
    // Another unit standing there is never erased.
    const bool named = skarridAt(s, x, y) == &r;
    // The remains stay on screen through the sound and the pause, and are cleared after them.
    if (named) splatter(g, x, y);
    g.platform.playSound(kDeadSkarridCue, SoundMode::Async);
    pause(g, kDeathPause);
    r.state = kSkarridFree;
    if (named) {
        clearOccupant(s, x, y);
        drawTile(g, x, y);
    }
    wipePaths(s);
    MarineRecord* killer = selectedMarine(s);
    // The credit goes to whichever marine is selected, however the blow was struck; the total
    // counts the kill either way.
    if (killer) ++killer->kills;
    ++s.progress.killCount;
    tellKill(g, k, {x, y}, killer);
    // The label shows the total after this kill is counted.
    g.panel.killsLabel = kKillLabelPrefix + std::to_string(s.progress.killCount);
}

void killMarine(Game& g, int index) {
    const int k = tableIndex(index, kMarineCount);
    if (k < 0) return;
    GameState& s = g.s;
    MarineRecord& m = s.board.marines[static_cast<std::size_t>(k)];
    if (m.onBoard != 1) return;  // dead or gone: no second loss to count
    const int x = m.x, y = m.y;
    const bool named = marineAt(s, x, y) == &m;
    // Cargo is read before m.cargo is zeroed further down; it is dropped onto the object layer.
    const i16 cargo = m.cargo;
    ++s.stats.losses;
    m.onBoard = 0;
    if (cargo > 0) s.board.map.set(x, y, kLayerObject, cargo);
    m.facing = kFacingDead;
    drawTile(g, x, y);
    g.platform.playSound(kDeadMarineCue, SoundMode::Async);
    pause(g, kDeathPause);
    if (named) clearOccupant(s, x, y);
    // dropDataUnit may empty the object layer again, in which case the check below puts blood
    // there instead.
    if (cargo == kObjectDataUnit) dropDataUnit(g, x, y);
    // Blood goes only onto an empty object layer, so dropped cargo is never overwritten; onGrid
    // guards a record whose cell is off the grid.
    if (onGrid(x, y) && s.board.map.at(x, y, kLayerObject) == 0)
        s.board.map.set(x, y, kLayerObject, kObjectBlood);
    drawTile(g, x, y);
    // The position is wiped only after the last draw, so every drawTile above used the marine's
    // real cell.
    m.x = -1;
    m.y = -1;
    m.cargo = 0;
    m.target = 0;
    pause(g, kMarineDeathPause);
    tellDeath(g, k, {x, y});
    // The squad is lost when no marine is on board, or when flamers are the targets (flag exactly
    // 1) and none is left carrying a flamer.
    const bool flamersGone = s.mission.flamersAreTargets == 1 && !flamerOnBoard(s);
    if (flamersGone || !anyMarineOnBoard(s)) endIfSquadLost(g);
}

void destroyTargetObject(Game& g) {
    destroyObjectAt(g, g.s.board.targetX, g.s.board.targetY);
}

void destroyObjectAt(Game& g, int x, int y) {
    GameState& s = g.s;
    // A unit on the cell means no remains are drawn and the occupant is not cleared, so the unit
    // stays as it was.
    const bool unitThere = livingUnitOn(s, x, y);
    if (!unitThere) splatter(g, x, y);
    g.platform.playSound(kDoorHitCue, SoundMode::Async);
    pause(g, kDeathPause);
    // The mission's target object is reset whichever cell was wrecked; targetX/targetY are not
    // touched.
    s.mission.targetObject = 0;
    s.board.map.set(x, y, kLayerObject, 0);
    if (!unitThere) clearOccupant(s, x, y);
    drawTile(g, x, y);
    revealSeenBlips(g);
    // Blips are revealed first; the mission then fails only where its rules make losing the object
    // a failure.
    if (missionRules(s).objectLossFails) endMission(g, kResultFailed);
}

}  // namespace vaskorr

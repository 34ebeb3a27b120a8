// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/tile_hits.h"

#include "board/doors.h"
#include "board/kills.h"
#include "board/mission_lookup.h"
#include "board/selection.h"
#include "board/sight.h"
#include "board/targets.h"
#include "board/view.h"
#include "state/map_access.h"
#include "state/messages.h"

namespace vaskorr {
namespace {

constexpr int kDampingHitsToDestroy = 2;

// The damping controls of TORVAK 5 give way at the second hit.
void hitDampingControls(Game& g, Cell target) {
    // winCount is shared progress, also raised by pod hits. With kDampingHitsToDestroy 2, the
    // first hit takes winCount to 1 and only plays the hit sound; the second takes it to 2 and
    // destroys the controls.
    GameState& s = g.s;
    ++s.progress.winCount;
    if (s.progress.winCount < kDampingHitsToDestroy) {
        g.platform.playSound(kDoorHitCue, SoundMode::Async);
    } else {
        // destroyTargetObject works from board.targetX and targetY, so the hit cell is stored
        // there first.
        s.board.targetX = wrap16(target.x);
        s.board.targetY = wrap16(target.y);
        destroyTargetObject(g);
    }
    // The message is shown after either outcome, first hit or destroying one.
    showMessage(g, kDampingHitText);
}

// A pod quarter of VALDREN 5 loses one of its hit counters; the shooter becomes a marked man.
void hitPod(Game& g, Cell target, int counter) {
    GameState& s = g.s;
    if (MarineRecord* m = selectedMarine(s)) m->target = 1;
    s.mission.overwatchFear = 0;
    i16& hits = s.progress.podHits[static_cast<std::size_t>(counter)];
    // The shooter is marked and overwatchFear cleared before this return, so even a hit on an
    // exhausted pod quarter does both.
    if (hits <= 0) return;
    ++s.progress.winCount;
    --hits;
    // A counter at 2 drops to 1 with sound and redraw; the next hit drops it to 0 and removes the
    // object.
    if (hits >= 1) {
        g.platform.playSound(kDoorHitCue, SoundMode::Async);
        drawTile(g, target.x, target.y);
    } else {
        destroyObjectAt(g, target.x, target.y);
    }
}

}  // namespace

// Counters follow NW, NE, SW, SE: SE maps to 3 and SW to 2, not the order of the object codes.
int podCounter(int object) {
    switch (object) {
        case kObjectPodNW:
            return 0;
        case kObjectPodNE:
            return 1;
        case kObjectPodSE:
            return 3;
        case kObjectPodSW:
            return 2;
        default:
            return -1;
    }
}

void hitCell(Game& g, Cell target) {
    GameState& s = g.s;
    const int x = target.x, y = target.y;
    ++s.stats.hits;
    const i16 object = objectOn(s, x, y);
    const ShotObjects shotObjects = missionRules(s).shotObjects;
    // A damping hit returns at once: no Skarrid kill, door break, blip reveal or reset of the
    // sustained fire bonus follows.
    if (shotObjects == ShotObjects::DampingControls && object == kObjectDamping) {
        hitDampingControls(g, target);
        return;
    }
    // A pod hit does not return, so the same cell still gets the Skarrid and door tests.
    if (const int counter = podCounter(object);
        shotObjects == ShotObjects::PodQuarters && counter >= 0)
        hitPod(g, target, counter);
    if (occupantAt(s, x, y) == kOccupantSkarrid) killSkarrid(g, s.board.map.at(x, y, kLayerIndex));
    if (doorStateAt(s, x, y) == kDoorClosed) {
        breakDoor(g, target, "Door shot to pieces");
        drawTile(g, x, y);
        g.platform.playSound(kDoorHitCue, SoundMode::Async);
    }
    // Blips are revealed after a kill or a broken door, since either can open new sight lines.
    revealSeenBlips(g);
    // Every hit except one on the damping controls ends the sustained fire bonus.
    s.turn.sustainedFireBonus = 0;
}

}  // namespace vaskorr

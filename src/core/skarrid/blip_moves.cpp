// Blips on the move: the look-ahead that reveals a blip before it walks into sight, and its move
// of four to six cells towards its goal.
#include <optional>

#include "marine/doors.h"
#include "marine/movement.h"
#include "skarrid/animation.h"
#include "skarrid/blips.h"
#include "skarrid/pathing.h"
#include "skarrid/sight.h"
#include "skarrid/skarrid_moves.h"
#include "state/map_access.h"
#include "turn/pause.h"
#include "turn/view.h"

namespace vaskorr {
namespace {

constexpr int kLookAheadSteps = 8;
constexpr const char* kBlipCue = "\\sound\\blip.wav";

BlipRecord* activeBlip(GameState& s, int index) {
    const int k = tableIndex(index, kBlipCount);
    if (k < 0) return nullptr;
    BlipRecord& b = s.blips[static_cast<std::size_t>(k)];
    return b.state == kBlipOnBoard ? &b : nullptr;
}

// Sets the goal and lays the blip's walk.
void planBlip(Game& g, int index, const BlipRecord& b) {
    g.s.CurrClosestMarine = wrap16(NearestMarineIdx(g, b.x, b.y));
    MarkBlipPath(g, index);
}

// Does any marine on the board see (x, y)?
bool seenByAMarine(GameState& s, int x, int y) {
    for (int k = 0; k < kDeployableMarines; ++k) {
        const MarineRecord& m = s.marines[static_cast<std::size_t>(k)];
        if (m.onBoard <= 0) continue;
        s.ox = m.x;
        s.oy = m.y;
        s.tx = static_cast<i16>(x);
        s.ty = static_cast<i16>(y);
        if (IsInLOS(s) > kSightNone) return true;
    }
    return false;
}

// Writes the blip onto (x, y) in the occupant layers and its record.
void putBlip(Game& g, int index, BlipRecord& b, int x, int y) {
    b.x = static_cast<i16>(x);
    b.y = static_cast<i16>(y);
    g.s.map.set(x, y, kLayerOccupant, kOccupantBlip);
    g.s.map.set(x, y, kLayerIndex, index);
    DrawTile(g, x, y);
}

bool burning(const GameState& s, int x, int y) {
    const i16 fire = Loc_Status(s, x, y);
    return fire == kFireBurning1 || fire == kFireBurning2;
}

// 3. A blip waiting outside comes onto its entry when the floor behind it is free. False when the
// way in is taken: it waits at least another turn.
bool blipComesIn(Game& g, int index, BlipRecord& b) {
    GameState& s = g.s;
    if (s.map.at(b.x, b.y, kLayerPath) == 0) return true;
    const std::optional<Cell> entry = findPathStart(s);
    if (!entry) {
        g.platform.infoBox("", "cannot find entry");
        return true;
    }
    std::optional<Cell> inside;
    for (int x = entry->x - 1; x <= entry->x + 1 && !inside; ++x)
        for (int y = entry->y - 1; y <= entry->y + 1 && !inside; ++y)
            if (Loc_Tile(s, x, y) >= 1) inside = Cell{x, y};
    const bool entryTaken = Loc_Object(s, entry->x, entry->y) != kOccupantNone;
    if (!inside || entryTaken ||
        (Loc_Object(s, inside->x, inside->y) > 0 && !burning(s, inside->x, inside->y))) {
        if (b.delay < 1) b.delay = 1;
        b.moved = 1;
        return false;
    }
    s.map.set(b.x, b.y, kLayerOccupant, kOccupantNone);
    s.map.set(b.x, b.y, kLayerIndex, 0);
    DrawTile(g, b.x, b.y);
    putBlip(g, index, b, entry->x, entry->y);
    DrawRadar(g);
    return true;
}

}  // namespace

void BlipPathLOS(Game& g, int index) {
    GameState& s = g.s;
    BlipRecord* b = activeBlip(s, index);
    if (!b || b->moved != 0) return;
    // 1.
    const int homeX = b->x, homeY = b->y;
    planBlip(g, index, *b);
    DrawRadar(g);
    // 2. A blip waiting outside looks from its entry on.
    if (s.map.at(homeX, homeY, kLayerPath) != 0) {
        if (const std::optional<Cell> entry = findPathStart(s)) {
            b->x = static_cast<i16>(entry->x);
            b->y = static_cast<i16>(entry->y);
        }
    }
    // 4. The look from where the walk has brought it; a seen blip is revealed at home.
    auto look = [&]() {
        if (!seenByAMarine(s, b->x, b->y)) return false;
        b->x = static_cast<i16>(homeX);
        b->y = static_cast<i16>(homeY);
        FlipBlip(g, index);
        return true;
    };
    // 3.
    for (int n = 0; n < kLookAheadSteps; ++n) {
        if (GetNextBlipStep(s, index) <= 0) break;
        const int nx = s.nsx, ny = s.nsy;
        bool revealed = false;
        if (Loc_Door(s, nx, ny) == kDoorClosed) {
            s.map.set(nx, ny, kLayerDoor, kDoorOpen);
            b->x = static_cast<i16>(nx);
            b->y = static_cast<i16>(ny);
            revealed = look();
            s.map.set(nx, ny, kLayerDoor, kDoorClosed);
        } else {
            if (Move_Blocked(s, b->x, b->y, nx, ny) != 0) break;
            b->x = static_cast<i16>(nx);
            b->y = static_cast<i16>(ny);
            revealed = look();
        }
        if (revealed) return;
    }
    // 5.
    b->x = static_cast<i16>(homeX);
    b->y = static_cast<i16>(homeY);
}

void MoveBlip(Game& g, int index) {
    GameState& s = g.s;
    const int k = tableIndex(index, kBlipCount);
    if (k < 0) return;
    BlipRecord& b = s.blips[static_cast<std::size_t>(k)];
    // 1.
    if (b.state != kBlipOnBoard || b.moved != 0 || b.hold != 0) {
        b.moved = 1;
        return;
    }
    // 2.-3.
    planBlip(g, index, b);
    if (!blipComesIn(g, index, b)) return;
    // 4.
    MakeBlipVisible(g, index);
    g.platform.playSound(kBlipCue, SoundMode::Async);
    // 5.
    const int moves = static_cast<int>(3 * g.rng.next() + 4);
    // 6.
    for (int n = 0; n < moves; ++n) {
        if (GetNextBlipStep(s, index) <= 0) break;
        const int nx = s.nsx, ny = s.nsy;
        if (Loc_Door(s, nx, ny) == kDoorClosed) {
            OpenDoor(g, nx, ny);
        } else {
            if (stepRefused(s, b.x, b.y, nx, ny)) break;
            AnimateBlipMove(g, b.x, b.y, nx, ny);
            putBlip(g, index, b, nx, ny);
        }
        b.hold = 0;
        SHSleep(g, 0.05);
    }
    // 7.
    b.moved = 1;
}

}  // namespace vaskorr

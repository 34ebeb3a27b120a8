// SPDX-License-Identifier: GPL-3.0-or-later
// Blips on the move: the look-ahead that reveals a blip before it walks into sight, and its move
// of four to six cells towards its goal.
#include <optional>

#include "board/doors.h"
#include "board/pause.h"
#include "board/reveal.h"
#include "board/sight.h"
#include "board/steps.h"
#include "board/view.h"
#include "skarrid/animation.h"
#include "skarrid/blips.h"
#include "skarrid/pathing.h"
#include "skarrid/skarrid_moves.h"
#include "state/map_access.h"

namespace vaskorr {
namespace {

constexpr int kLookAheadSteps = 8;
constexpr const char* kBlipCue = "\\sound\\blip.wav";

BlipRecord* activeBlip(GameState& s, int index) {
    const int k = tableIndex(index, kBlipCount);
    if (k < 0) return nullptr;
    BlipRecord& b = s.board.blips[static_cast<std::size_t>(k)];
    return b.state == kBlipOnBoard ? &b : nullptr;
}

// Sets the goal and lays the blip's walk.
void planBlip(Game& g, int index, const BlipRecord& b) {
    markBlipPath(g, index, skarridGoal(g, b.x, b.y));
}

// Writes the blip onto (x, y) in the occupant layers and its record.
void putBlip(Game& g, int index, BlipRecord& b, int x, int y) {
    b.x = static_cast<i16>(x);
    b.y = static_cast<i16>(y);
    g.s.board.map.set(x, y, kLayerOccupant, kOccupantBlip);
    g.s.board.map.set(x, y, kLayerIndex, index);
    drawTile(g, x, y);
}

bool burning(const GameState& s, int x, int y) {
    const i16 fire = flameAt(s, x, y);
    return fire == kFireBurning1 || fire == kFireBurning2;
}

// A blip waiting outside comes onto its entry when the floor behind it is free. False when the
// way in is taken: it waits at least another turn.
bool blipComesIn(Game& g, int index, BlipRecord& b) {
    GameState& s = g.s;
    if (s.board.map.at(b.x, b.y, kLayerPath) == 0) return true;
    const std::optional<Cell> entry = findPathStart(s);
    if (!entry) {
        g.platform.infoBox("", "cannot find entry");
        return true;
    }
    std::optional<Cell> inside;
    for (int x = entry->x - 1; x <= entry->x + 1 && !inside; ++x)
        for (int y = entry->y - 1; y <= entry->y + 1 && !inside; ++y)
            if (floorAt(s, x, y) >= 1) inside = Cell{x, y};
    const bool entryTaken = occupantAt(s, entry->x, entry->y) != kOccupantNone;
    if (!inside || entryTaken ||
        (occupantAt(s, inside->x, inside->y) > 0 && !burning(s, inside->x, inside->y))) {
        if (b.delay < 1) b.delay = 1;
        b.moved = 1;
        return false;
    }
    s.board.map.set(b.x, b.y, kLayerOccupant, kOccupantNone);
    s.board.map.set(b.x, b.y, kLayerIndex, 0);
    drawTile(g, b.x, b.y);
    putBlip(g, index, b, entry->x, entry->y);
    drawScanner(g);
    return true;
}

}  // namespace

void revealIfPathSeen(Game& g, int index) {
    GameState& s = g.s;
    BlipRecord* b = activeBlip(s, index);
    if (!b || b->moved != 0) return;
    const int homeX = b->x, homeY = b->y;
    planBlip(g, index, *b);
    drawScanner(g);
    // A blip waiting outside looks from its entry on.
    if (s.board.map.at(homeX, homeY, kLayerPath) != 0) {
        if (const std::optional<Cell> entry = findPathStart(s)) {
            b->x = static_cast<i16>(entry->x);
            b->y = static_cast<i16>(entry->y);
        }
    }
    // The look from where the walk has brought it; a seen blip is revealed at home.
    auto look = [&]() {
        if (marineWhoSees(s, {b->x, b->y}) < 0) return false;
        b->x = static_cast<i16>(homeX);
        b->y = static_cast<i16>(homeY);
        revealBlip(g, index);
        return true;
    };
    for (int n = 0; n < kLookAheadSteps; ++n) {
        const PathStep next = nextBlipStep(s, index);
        if (next.value <= 0) break;
        const int nx = next.cell->x, ny = next.cell->y;
        bool revealed = false;
        if (doorStateAt(s, nx, ny) == kDoorClosed) {
            s.board.map.set(nx, ny, kLayerDoor, kDoorOpen);
            b->x = static_cast<i16>(nx);
            b->y = static_cast<i16>(ny);
            revealed = look();
            s.board.map.set(nx, ny, kLayerDoor, kDoorClosed);
        } else {
            if (stepBlocked(s, b->x, b->y, nx, ny) != 0) break;
            b->x = static_cast<i16>(nx);
            b->y = static_cast<i16>(ny);
            revealed = look();
        }
        if (revealed) return;
    }
    b->x = static_cast<i16>(homeX);
    b->y = static_cast<i16>(homeY);
}

void moveBlip(Game& g, int index) {
    GameState& s = g.s;
    const int k = tableIndex(index, kBlipCount);
    if (k < 0) return;
    BlipRecord& b = s.board.blips[static_cast<std::size_t>(k)];
    if (b.state != kBlipOnBoard || b.moved != 0 || b.hold != 0) {
        b.moved = 1;
        return;
    }
    planBlip(g, index, b);
    if (!blipComesIn(g, index, b)) return;
    keepBlipInView(g, index);
    g.platform.playSound(kBlipCue, SoundMode::Async);
    const int moves = static_cast<int>(3 * g.rng.next() + 4);
    for (int n = 0; n < moves; ++n) {
        const PathStep next = nextBlipStep(s, index);
        if (next.value <= 0) break;
        const int nx = next.cell->x, ny = next.cell->y;
        if (doorStateAt(s, nx, ny) == kDoorClosed) {
            openDoor(g, nx, ny);
        } else {
            if (stepRefused(s, b.x, b.y, nx, ny)) break;
            animateBlipMove(g, b.x, b.y, nx, ny);
            putBlip(g, index, b, nx, ny);
        }
        b.hold = 0;
        pause(g, 0.05);
    }
    b.moved = 1;
}

}  // namespace vaskorr

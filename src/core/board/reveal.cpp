// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/reveal.h"

#include <string>
#include <utility>

#include "board/events.h"
#include "board/sight.h"
#include "board/view.h"
#include "state/map_access.h"

namespace vaskorr {
namespace {

// Where a further Skarrid of a blip may appear. A blip on the floor spreads over free, unburnt
// floor that is not a closed door; a blip still waiting outside spreads over the free cells
// without floor around its entry.
bool canTakeSkarrid(const GameState& s, int x, int y, bool blipHeld) {
    if (occupantAt(s, x, y) != kOccupantNone) return false;
    if (blipHeld) return inUsedArea(s, x, y) && !hasFloor(s, x, y);
    return hasFloor(s, x, y) && flameAt(s, x, y) == kFireNone &&
           doorStateAt(s, x, y) != kDoorClosed;
}

// Puts Skarrid record `k` on (x, y) as one of the blip's brood. Its facing stays as the record
// left it.
void placeSkarrid(Game& g, int k, int x, int y, i16 moved, i16 hold) {
    SkarridRecord& r = g.s.board.skarrids[static_cast<std::size_t>(k)];
    r.state = kSkarridOnBoard;
    r.moved = moved;
    r.x = static_cast<i16>(x);
    r.y = static_cast<i16>(y);
    r.hold = hold;
    r.frame = 1;
    g.s.board.map.set(x, y, kLayerOccupant, kOccupantSkarrid);
    g.s.board.map.set(x, y, kLayerIndex, k);
    drawTile(g, x, y);
}

// A further Skarrid of the blip on (bx, by): the first usable cell around it, clockwise from
// north, or lost (false).
bool placeAround(Game& g, int k, const BlipRecord& blip, int bx, int by) {
    const bool held = blip.hold != 0;
    for (Offset o : kNeighbourOrder) {
        const int x = bx + o.dx, y = by + o.dy;
        if (!canTakeSkarrid(g.s, x, y, held)) continue;
        placeSkarrid(g, k, x, y, blip.moved, held ? i16{1} : i16{0});
        drawScanner(g);
        return true;
    }
    return false;
}

// The Skarrid of a revealed blip take the board while records last: the first on the blip's own
// cell with its moved flag and its hold, the others around it. How many came.
int placeRevealedSkarrid(Game& g, const BlipRecord& blip, int bx, int by) {
    int placed = 0;
    for (int n = 0; n < blip.count; ++n) {
        const int k = firstFreeSkarrid(g.s);
        if (k == kSkarridCount) break;
        if (n == 0)
            placeSkarrid(g, k, bx, by, blip.moved, blip.hold);
        else if (!placeAround(g, k, blip, bx, by))
            continue;
        ++placed;
    }
    return placed;
}

void tellReveal(Game& g, int index, Cell cell, int skarrid) {
    GameEvent e;
    e.kind = EventKind::BlipRevealed;
    e.blip = index;
    e.cell = cell;
    e.count = skarrid;
    if (skarrid == 0) {
        e.text = "A blip is revealed: a false contact";
    } else {
        e.text = "A blip is revealed: ";
        e.text += skarrid == 1 ? "one Skarrid" : std::to_string(skarrid) + " Skarrid";
    }
    tell(g, std::move(e));
}

}  // namespace

int firstFreeSkarrid(const GameState& s) {
    int k = 0;
    while (k < kSkarridCount && s.board.skarrids[static_cast<std::size_t>(k)].state != kSkarridFree)
        ++k;
    return k;
}

void revealBlip(Game& g, int index) {
    GameState& s = g.s;
    if (tableIndex(index, kBlipCount) < 0) return;
    BlipRecord& blip = s.board.blips[static_cast<std::size_t>(index)];
    if (blip.state != kBlipOnBoard) return;
    const int bx = blip.x, by = blip.y;
    // A record whose cell does not name it stands nowhere: it is used up and leaves no Skarrid,
    // and the unit that does stand on its cell is left alone.
    const bool standsThere = blipAt(s, bx, by) == &blip;
    // The contact leaves the board.
    blip.state = kBlipUsedUp;
    if (!standsThere) return;
    s.board.map.set(bx, by, kLayerOccupant, kOccupantNone);
    s.board.map.set(bx, by, kLayerIndex, 0);
    // A false contact vanishes, and the cell it freed may expose other blips.
    if (blip.count == 0) {
        tellReveal(g, index, {bx, by}, 0);
        drawTile(g, bx, by);
        drawScanner(g);
        revealSeenBlips(g);
        return;
    }
    tellReveal(g, index, {bx, by}, placeRevealedSkarrid(g, blip, bx, by));
}

}  // namespace vaskorr

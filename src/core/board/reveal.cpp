#include "board/reveal.h"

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
// north, or lost.
void placeAround(Game& g, int k, const BlipRecord& blip, int bx, int by) {
    const bool held = blip.hold != 0;
    for (Offset o : kNeighbourOrder) {
        const int x = bx + o.dx, y = by + o.dy;
        if (!canTakeSkarrid(g.s, x, y, held)) continue;
        placeSkarrid(g, k, x, y, blip.moved, held ? i16{1} : i16{0});
        drawScanner(g);
        return;
    }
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
        drawTile(g, bx, by);
        drawScanner(g);
        revealSeenBlips(g);
        return;
    }
    // The first Skarrid takes the blip's own cell, its moved flag and its hold.
    int k = firstFreeSkarrid(s);
    if (k == kSkarridCount) return;
    placeSkarrid(g, k, bx, by, blip.moved, blip.hold);
    // The others spread around it while records last.
    for (int n = 1; n < blip.count; ++n) {
        k = firstFreeSkarrid(s);
        if (k == kSkarridCount) return;
        placeAround(g, k, blip, bx, by);
    }
}

}  // namespace vaskorr

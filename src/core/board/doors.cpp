// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/doors.h"

#include "board/action_costs.h"
#include "board/control_panel.h"
#include "board/events.h"
#include "board/mission_lookup.h"
#include "board/overwatch.h"
#include "board/pause.h"
#include "board/points.h"
#include "board/selection.h"
#include "board/sight.h"
#include "board/undo.h"
#include "board/view.h"
#include "state/map_access.h"

namespace vaskorr {
namespace {

// How long the moving frame of a swinging door stays on screen before the door's new state is
// drawn.
constexpr double kDoorFramePause = 0.05;

// A door cell found in front of the marine; either coordinate stays -1 when no door is found on
// that axis or the found cell lies outside the board.
struct DoorCell {
    i16 x = -1, y = -1;
};

// Only closed and open doors can be worked; moving or destroyed doors are passed over.
bool workable(i16 door) {
    return door == kDoorClosed || door == kDoorOpen;
}

// The first of the three cells across the line (`along` fixed, `across` - 1 .. + 1) that holds a
// door to work; -1 when none does.
i16 scanAcross(const GameState& s, int along, int across, bool alongIsColumn) {
    // Lower coordinates win: for a marine at y = 5 facing east, rows 4, 5 and 6 of the next column
    // are tried in that order, so a door on row 4 is chosen over one on row 5.
    for (int k = across - 1; k <= across + 1; ++k) {
        i16 door = alongIsColumn ? doorStateAt(s, along, k) : doorStateAt(s, k, along);
        if (workable(door)) return wrap16(k);
    }
    return -1;
}

DoorCell findDoorInFront(const GameState& s) {
    DoorCell d;
    const MarineRecord* m = selectedMarine(s);
    if (!m) return d;
    // East or west fixes the column one step ahead and scans across the rows; north or south fixes
    // the row and scans across the columns. Any other facing leaves both coordinates at -1.
    if (m->facing == kEast || m->facing == kWest) {
        d.x = wrap16(m->x + (m->facing == kEast ? 1 : -1));
        d.y = scanAcross(s, d.x, m->y, true);
    } else if (m->facing == kNorth || m->facing == kSouth) {
        d.y = wrap16(m->y + (m->facing == kSouth ? 1 : -1));
        d.x = scanAcross(s, d.y, m->x, false);
    }
    // Each coordinate is checked on its own, so one may be -1 while the other is valid; callers
    // must test both.
    if (d.x < 0 || d.x > s.board.maxX) d.x = -1;
    if (d.y < 0 || d.y > s.board.maxY) d.y = -1;
    return d;
}

// An open door cannot close on a unit or remains, on the data unit, or on fire.
bool doorwayBlocked(const GameState& s, int x, int y) {
    // An occupant blocks the doorway only where the floor layer is positive.
    bool occupied = floorAt(s, x, y) > 0 && occupantAt(s, x, y) != kOccupantNone;
    return occupied || s.board.map.at(x, y, kLayerObject) == kObjectDataUnit ||
           flameAt(s, x, y) > 0;
}

// Closing a bulkhead removes every Skarrid and blip in the 3 x 3 block around it (without counting
// them as kills), and the remains lying there; marines stand unharmed.
void crushAround(Game& g, int x, int y) {
    GameState& s = g.s;
    // The 3 x 3 block includes the door cell itself. Records are marked before the map is cleared,
    // and only occupant kinds numbered above the marine's are removed, so marines stay.
    for (int cx = x - 1; cx <= x + 1; ++cx) {
        for (int cy = y - 1; cy <= y + 1; ++cy) {
            i16 kind = s.board.map.at(cx, cy, kLayerOccupant);
            if (kind == kOccupantSkarrid) {
                if (SkarridRecord* r = skarridAt(s, cx, cy)) r->state = kSkarridCrushed;
            } else if (kind == kOccupantBlip) {
                if (BlipRecord* b = blipAt(s, cx, cy)) b->state = kBlipUsedUp;
            }
            if (kind > kOccupantMarine) {
                s.board.map.set(cx, cy, kLayerOccupant, kOccupantNone);
                s.board.map.set(cx, cy, kLayerIndex, 0);
                drawTile(g, cx, cy);
            }
        }
    }
}

void closeBulkhead(Game& g, int x, int y) {
    GameState& s = g.s;
    g.platform.playSound(kBulkheadCue, SoundMode::Async);
    // Clearing the marker makes a later close on this cell take the plain door path, because
    // closeDoor branches on the marker.
    s.board.map.set(x, y, kLayerMarker, kMarkerNone);
    crushAround(g, x, y);
    s.board.map.set(x, y, kLayerFloor, 1);
    // The moving frame is drawn once, then the door closes with no pause; the closed state is
    // drawn at the end.
    s.board.map.set(x, y, kLayerDoor, kDoorMoving);
    drawTile(g, x, y);
    s.board.map.set(x, y, kLayerDoor, kDoorClosed);
    s.progress.remainingBulkheads = wrap16(s.progress.remainingBulkheads - 1);
    GameEvent e;
    e.kind = EventKind::Door;
    e.cell = Cell{x, y};
    e.outcome = "sealed";
    e.text = "Bulkhead sealed";
    // The event reports the count left after this bulkhead.
    e.count = s.progress.remainingBulkheads;
    tell(g, std::move(e));
    if (missionRules(s).bulkheadsCountTowardsWin)
        s.progress.winCount = wrap16(s.progress.winCount + 1);
    drawTile(g, x, y);
}

void tellDoorSwing(Game& g, Cell c, DoorState to) {
    GameEvent e;
    e.kind = EventKind::Door;
    e.cell = c;
    e.outcome = to == kDoorOpen ? "opened" : "closed";
    e.text = to == kDoorOpen ? "Door opened" : "Door closed";
    tell(g, std::move(e));
}

// A door swinging: the moving frame, a short pause, then its new state.
void swingDoor(Game& g, int x, int y, DoorState to) {
    // The event is told before any frame is drawn.
    tellDoorSwing(g, {x, y}, to);
    g.s.board.map.set(x, y, kLayerDoor, kDoorMoving);
    drawTile(g, x, y);
    pause(g, kDoorFramePause);
    g.s.board.map.set(x, y, kLayerDoor, to);
    drawTile(g, x, y);
}

}  // namespace

i16 doorAheadX(GameState& s) {
    return findDoorInFront(s).x;
}

i16 doorAheadY(GameState& s) {
    return findDoorInFront(s).y;
}

void workDoor(Game& g, int x, int y) {
    GameState& s = g.s;
    // With x == -1 the door in front is used, and the y passed in is ignored.
    if (x == -1) {
        DoorCell d = findDoorInFront(s);
        x = d.x;
        y = d.y;
    }
    // Working a door cancels move-and-fire.
    s.turn.moveAndFire = 0;
    const i16 door = doorStateAt(s, x, y);
    if (door == kDoorClosed) {
        dropUndo(g);
        spendActionPoints(g, kDoorActionCost);
        openDoor(g, x, y);
        // Only opening reveals blips, since only opening can widen sight.
        revealSeenBlips(g);
    } else if (door == kDoorOpen) {
        // Both refusals return before undo, points or overwatch are touched.
        if (doorwayBlocked(s, x, y)) return refuse(g, "The doorway is not clear");
        dropUndo(g);
        spendActionPoints(g, kDoorActionCost);
        closeDoor(g, x, y);
    } else {
        return refuse(g, "No door in front");
    }
    // Reached only after a door actually opened or closed.
    breakOverwatch(g, s.turn.selectedMarine);
    offerAuxWeapon(g);
}

void workDoorInFront(Game& g) {
    workDoor(g, -1, -1);
    // The whole panel is refreshed, since spent points can switch other buttons off.
    refreshPanel(g);
}

void openDoor(Game& g, int x, int y) {
    g.platform.playSound(kOpenDoorCue, SoundMode::Async);
    swingDoor(g, x, y, kDoorOpen);
}

void closeDoor(Game& g, int x, int y) {
    // A marker of 1 or more makes the door a bulkhead, which is sealed for good instead of swung.
    if (g.s.board.map.at(x, y, kLayerMarker) >= 1) {
        closeBulkhead(g, x, y);
        return;
    }
    g.platform.playSound(kCloseDoorCue, SoundMode::Async);
    swingDoor(g, x, y, kDoorClosed);
}

void breakDoor(Game& g, Cell c, const char* how) {
    // A destroyed door is no longer workable, so findDoorInFront skips it afterwards; nothing is
    // redrawn here, and the log text is whatever the caller passes in `how`.
    g.s.board.map.set(c.x, c.y, kLayerDoor, kDoorDestroyed);
    GameEvent e;
    e.kind = EventKind::Door;
    e.cell = c;
    e.outcome = "broken";
    e.text = how;
    tell(g, std::move(e));
}

void offerDoor(Game& g) {
    GameState& s = g.s;
    ButtonState& button = g.panel[Button::Door];
    // Disabled first, so that every early return leaves the button off.
    button.enabled = false;
    const MarineRecord* m = selectedMarine(s);
    // Not while a target is picked or a flame chain laid: the chain's points must still be there
    // when it is confirmed.
    if (!m || s.turn.placingMarines || s.turn.targeting != kNotTargeting ||
        m->cargo == kObjectToxins || !canAfford(s, kDoorActionCost))
        return;
    const DoorCell d = findDoorInFront(s);
    if (d.x == -1 || d.y == -1) return;
    const bool occupied = floorAt(s, d.x, d.y) > 0 && occupantAt(s, d.x, d.y) != kOccupantNone;
    if (occupied || flameAt(s, d.x, d.y) > 0) return;
    const i16 door = doorStateAt(s, d.x, d.y);
    // A closed door is offered only on a cell with floor; an open door needs no such check here.
    if (door == kDoorClosed && floorAt(s, d.x, d.y) > 0) {
        button.caption = kOpenDoorCaption;
        button.enabled = true;
    } else if (door == kDoorOpen) {
        button.caption = kCloseDoorCaption;
        button.enabled = true;
    }
}

}  // namespace vaskorr

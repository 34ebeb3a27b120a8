// SPDX-License-Identifier: GPL-3.0-or-later
// The control panel's mission-object button: whether the selected marine is offered an object
// action, and which.
#include "board/action_costs.h"
#include "board/control_panel.h"
#include "board/mission_lookup.h"
#include "board/object_missions.h"
#include "board/points.h"
#include "board/selection.h"
#include "board/steps.h"
#include "state/map_access.h"

namespace vaskorr {
namespace {

// What the mission's object action costs the marine.
int actionCost(ObjectMission mission, const MarineRecord& m) {
    // Each mission's object action has its own cost; Valdren6 charges the drop when the marine
    // already carries toxins and the pickup otherwise, and None falls through to 0.
    switch (mission) {
        case ObjectMission::Kesh3:
            return kDataUnitCost;
        case ObjectMission::Torvak1:
            return kCargoDoorsCost;
        case ObjectMission::Torvak4:
            return kArchiveCost;
        case ObjectMission::Valdren3:
            return kDownloadCost;
        case ObjectMission::Valdren4:
            return kUseConsoleCost;
        case ObjectMission::Valdren6:
            return m.cargo == kObjectToxins ? kDropToxinsCost : kGetToxinsCost;
        case ObjectMission::None:
            break;
    }
    return 0;
}

// Makes the button visible; a null caption keeps whatever caption the button already had.
void show(ButtonState& button, const char* caption) {
    button.visible = true;
    if (caption) button.caption = caption;
}

// An empty-handed marine and the object at its feet (or the console before it).
void offerPickUp(ButtonState& button, const GameState& s, ObjectMission mission,
                 const MarineRecord& m, int fx, int fy) {
    // Reads the object layer of the marine's own cell, so the offer depends on what lies under
    // him, not on what is before him.
    switch (s.board.map.at(m.x, m.y, kLayerObject)) {
        case kObjectDataUnit:
            show(button, "Get MOK");
            break;
        case kObjectArchive:
            show(button, "Get Arc");
            break;
        case kObjectToxins:
            show(button, "Get Toxins");
            break;
        case kObjectConsole:
            // The console is offered only when the cell in front has floor value 0.
            if (floorAt(s, fx, fy) != 0) break;
            show(button, mission == ObjectMission::Torvak1    ? "Open"
                         : mission == ObjectMission::Valdren3 ? "Download"
                                                              : nullptr);
            break;
        default:
            // With no object underfoot, Valdren4 still offers the console when the cell in front
            // holds a control computer.
            if (mission == ObjectMission::Valdren4 && isControlComputer(occupantAt(s, fx, fy)))
                show(button, "Use Console");
            break;
    }
}

void offerTakeOver(ButtonState& button, GameState& s, const MarineRecord& m) {
    // The eight cells around the marine.
    for (const auto& [dx, dy] : kNeighbourOrder) {
        // Only marine occupants are looked up; every neighbour carrying the data unit sets the
        // same caption, so one such neighbour is enough.
        if (occupantAt(s, m.x + dx, m.y + dy) != kOccupantMarine) continue;
        const MarineRecord* other = marineAt(s, m.x + dx, m.y + dy);
        if (other && other->cargo == kObjectDataUnit) show(button, "Take MOK");
    }
}

}  // namespace

void offerMissionObject(Game& g) {
    GameState& s = g.s;
    ButtonState& button = g.panel[Button::MissionObject];
    // Hidden first, so every early return below leaves the button hidden.
    button.visible = false;
    const ObjectMission mission = missionRules(s).objectAction;
    const MarineRecord* m = selectedMarine(s);
    if (s.turn.placingMarines || mission == ObjectMission::None || !m) return;
    const int fx = frontX(m->x, m->facing), fy = frontY(m->y, m->facing);
    const int cost = actionCost(mission, *m);
    // The carrier of the data unit has no object action.
    if (m->cargo == kObjectDataUnit) return;
    // Requires the marine to be on the board (onBoard at least 1) and the cost to be covered by
    // his AP plus the command points.
    if (!canAfford(s, cost) || m->onBoard < 1) return;
    if (m->cargo == 0) offerPickUp(button, s, mission, *m, fx, fy);
    // No two loads of toxins on one cell.
    if (m->cargo == kObjectToxins) {
        show(button, "Drop Toxins");
        if (s.board.map.at(m->x, m->y, kLayerObject) == kObjectToxins) button.visible = false;
    }
    // Only Valdren6 and Kesh3 go past this point; the other missions keep what the pickup or drop
    // step set.
    if (mission != ObjectMission::Valdren6 && mission != ObjectMission::Kesh3) return;
    if (mission == ObjectMission::Valdren6) {
        // Any cargo counts here, and the Attach offer replaces the caption and visibility set
        // above, judged by kAttachCost rather than by the drop cost.
        if (m->cargo == 0 || !isAirPump(occupantAt(s, fx, fy))) return;
        button.caption = kAttachCaption;
        button.visible = canAfford(s, kAttachCost);
        return;
    }
    // Kesh3: a marine next to the data unit's carrier may take it over.
    offerTakeOver(button, s, *m);
}

// Follows the same rule as offerMissionObject: a loaded Valdren6 marine facing an air pump is
// charged the attach cost, and every other case the mission's action cost; 0 without a selected
// marine.
int missionObjectCost(const GameState& s) {
    const MarineRecord* m = selectedMarine(s);
    if (!m) return 0;
    const ObjectMission mission = missionRules(s).objectAction;
    const int fx = frontX(m->x, m->facing), fy = frontY(m->y, m->facing);
    if (mission == ObjectMission::Valdren6 && m->cargo != 0 && isAirPump(occupantAt(s, fx, fy)))
        return kAttachCost;
    return actionCost(mission, *m);
}

}  // namespace vaskorr

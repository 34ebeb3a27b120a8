// SPDX-License-Identifier: GPL-3.0-or-later
#include "marine/movement.h"


#include <array>
#include <cstdlib>
#include <string>
#include <utility>

#include "board/action_costs.h"
#include "board/control_panel.h"
#include "board/doors.h"
#include "board/events.h"
#include "board/mission_framework.h"
#include "board/mission_lookup.h"
#include "board/overwatch.h"
#include "board/pause.h"
#include "board/points.h"
#include "board/redraw.h"
#include "board/selection.h"
#include "board/sight.h"
#include "board/steps.h"
#include "board/undo.h"
#include "board/view.h"
#include "marine/ranged_fire.h"
#include "state/map_access.h"

namespace vaskorr {
namespace {

// The cell change of each arrow.
constexpr std::array<Offset, kArrowCount> kArrowSteps = {{
    {0, -1},
    {1, 0},
    {0, 1},
    {-1, 0},
    {1, -1},
    {1, 1},
    {-1, 1},
    {-1, -1},
}};

// The step-cost table: the facings from which a step along the arrow goes (partly) backwards.
// -1 fills the second place of the orthogonal arrows.
constexpr std::array<std::array<int, 2>, kArrowCount> kBackwardFacings = {{
    {kSouth, -1},     // north
    {kWest, -1},      // east
    {kNorth, -1},     // south
    {kEast, -1},      // west
    {kSouth, kWest},  // north-east
    {kNorth, kWest},  // south-east
    {kNorth, kEast},  // south-west
    {kSouth, kEast},  // north-west
}};

constexpr double kAboutFacePause = 0.2;

bool isOrthogonal(int index) {
    return index >= kArrowNorth && index <= kArrowWest;
}

// An orthogonal arrow to the marine's side is a quarter turn; ahead and behind are steps.
bool isQuarterTurn(int index, int facing) {
    return isOrthogonal(index) && index != facing && std::abs(index - facing) != 2;
}

int stepCost(int index, int facing) {
    for (int backward : kBackwardFacings[static_cast<std::size_t>(index)])
        if (backward == facing) return kBackwardStepCost;
    return kForwardStepCost;
}

// During placement an orthogonal arrow only turns the marine, at no cost.
void placementTurn(Game& g, MarineRecord& m, int index) {
    if (!isOrthogonal(index)) return;
    m.facing = static_cast<i16>(index);
    drawBoard(g);
}

// A quarter turn towards the arrow.
void quarterTurn(Game& g, MarineRecord& m, int index) {
    m.facing = static_cast<i16>(index);
    g.platform.playSound(kMarineStepCue, SoundMode::Async);
    drawTile(g, m.x, m.y);
    redrawMarkersAround(g, m.x, m.y);
    spendActionPoints(g, g.s.turn.stepCost);
}

// The step itself; false when the way is blocked.
bool stepTo(Game& g, MarineRecord& m, int x, int y) {
    if (!onGrid(x, y) || stepBlocked(g.s, m.x, m.y, x, y) != 0) return false;
    animateMarineMove(g, m.x, m.y, x, y);
    m.x = static_cast<i16>(x);
    m.y = static_cast<i16>(y);
    g.platform.playSound(kMarineStepCue, SoundMode::Async);
    spendActionPoints(g, g.s.turn.stepCost);
    return true;
}

// A marine on an exit square leaves the board; the next marine is selected.
void leaveByExit(Game& g, MarineRecord& m) {
    GameState& s = g.s;
    if (s.board.map.at(m.x, m.y, kLayerMarker) != kMarkerExit) return;
    dropUndo(g);
    s.board.map.set(m.x, m.y, kLayerOccupant, kOccupantNone);
    s.board.map.set(m.x, m.y, kLayerIndex, 0);
    drawTile(g, m.x, m.y);
    m.weaponState = kWeaponExited;
    m.onBoard = 0;
    if (missionRules(s).exitsCountTowardsWin) {
        s.progress.winCount = wrap16(s.progress.winCount + 1);
        showMissionStatus(g);
    }
    selectNextMarine(g);
}

// After every turn and step: blips come into sight, move-and-fire shoots, the panel follows.
void afterTurnOrStep(Game& g, const MarineRecord& mover) {
    revealSeenBlips(g);
    if (g.s.turn.moveAndFire == 1 && mover.onBoard == 1) fireOrder(g);  // the move-and-fire shot
    refreshPanel(g);
}

// The selected marine, when it stands on the board and can take an order.
MarineRecord* marineToOrder(GameState& s) {
    MarineRecord* m = selectedMarine(s);
    return m && m->onBoard == 1 ? m : nullptr;
}

void refuseForPoints(Game& g, int cost) {
    std::string reason = "Not enough points: this costs ";
    reason += std::to_string(cost);
    refuse(g, std::move(reason));
}

}  // namespace

void pressArrow(Game& g, int index) {
    GameState& s = g.s;
    MarineRecord* m = marineToOrder(s);
    if (!m || index < 0 || index >= kArrowCount) return;
    // A target is being chosen.
    if (s.turn.targeting >= 1) return;
    if (s.turn.placingMarines) {
        placementTurn(g, *m, index);
        return;
    }
    // These stand even when the turn or step is then refused.
    keepMarineInView(g, s.turn.selectedMarine);
    saveUndo(g);
    breakOverwatch(g, s.turn.selectedMarine);
    s.turn.stepCost = kTurnCost;
    s.turn.sustainedFireBonus = 0;
    if (m->weaponState == kWeaponOverwatch) m->weaponState = kWeaponReady;
    // Turn.
    if (isQuarterTurn(index, m->facing)) {
        if (!canAfford(s, s.turn.stepCost)) return refuseForPoints(g, s.turn.stepCost);
        quarterTurn(g, *m, index);
        afterTurnOrStep(g, *m);
        return;
    }
    // Step cost.
    s.turn.stepCost = static_cast<i16>(stepCost(index, m->facing));
    if (!canAfford(s, s.turn.stepCost)) return refuseForPoints(g, s.turn.stepCost);
    const Offset d = kArrowSteps[static_cast<std::size_t>(index)];
    const int x = m->x + d.dx, y = m->y + d.dy;
    if (doorStateAt(s, x, y) == kDoorClosed && s.turn.stepCost == kForwardStepCost) {
        // Stepping forward into a closed door opens it, when the door button allows.
        if (!g.panel[Button::Door].enabled)
            return refuse(g, "The door ahead cannot be opened now");
        workDoor(g, x, y);
    } else if (!stepTo(g, *m, x, y)) {
        return refuse(g, "The way is blocked");
    }
    leaveByExit(g, *m);
    afterTurnOrStep(g, *m);
}

void turnAbout(Game& g) {
    GameState& s = g.s;
    MarineRecord* m = marineToOrder(s);
    if (!m) return;
    const bool placing = s.turn.placingMarines;
    saveUndo(g);
    for (int turn = 0; turn < 2; ++turn) {
        if (!placing && turn == 0) breakOverwatch(g, s.turn.selectedMarine);
        if (!placing && turn == 1) pause(g, kAboutFacePause);
        m->facing = turnRight(m->facing);
        if (placing) {
            drawTile(g, m->x, m->y);  // free while the squads are placed
            continue;
        }
        spendActionPoints(g, kAboutFaceTurnCost);
        drawTile(g, m->x, m->y);
        g.platform.playSound(kMarineStepCue, SoundMode::Async);
    }
    if (!placing) afterTurnOrStep(g, *m);
}

}  // namespace vaskorr

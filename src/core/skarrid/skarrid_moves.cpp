// SPDX-License-Identifier: GPL-3.0-or-later
#include "skarrid/skarrid_moves.h"

#include <cstdlib>
#include <utility>

#include "board/doors.h"
#include "board/pause.h"
#include "board/sight.h"
#include "board/steps.h"
#include "board/view.h"
#include "skarrid/animation.h"
#include "skarrid/pathing.h"
#include "skarrid/skarrid_attack.h"
#include "state/map_access.h"

namespace vaskorr {
namespace {

// The nearest marine on the board among those `counts` accepts; -1 when none is.
template <typename Accept>
int nearestMarine(const GameState& s, int x, int y, Accept counts) {
    int best = -1;
    int bestDistance = 0;
    for (int k = 0; k < kDeployableMarines; ++k) {
        const MarineRecord& m = s.board.marines[static_cast<std::size_t>(k)];
        if (m.onBoard <= 0 || !counts(m)) continue;
        int d = std::abs(x - m.x) + std::abs(y - m.y);
        if (best < 0 || d < bestDistance) {
            best = k;
            bestDistance = d;
        }
    }
    return best;
}

bool anyPreferredTarget(const GameState& s) {
    for (int k = 0; k < kDeployableMarines; ++k) {
        const MarineRecord& m = s.board.marines[static_cast<std::size_t>(k)];
        if (m.onBoard > 0 && m.target == 1) return true;
    }
    return false;
}

}  // namespace

int skarridGoal(Game& g, int x, int y) {
    const GameState& s = g.s;
    // The mission's target object comes first.
    if (s.board.targetX >= 0) return kGoalTargetCell;
    // Skarrid go for the preferred targets; a blip still weighs every marine.
    if (anyPreferredTarget(s) && occupantAt(s, x, y) == kOccupantSkarrid) {
        int preferred = nearestMarine(s, x, y, [](const MarineRecord& m) { return m.target == 1; });
        if (preferred >= 0) return preferred;
    }
    return nearestMarine(s, x, y, [](const MarineRecord&) { return true; });
}

int nearestMarineToBlip(Game& g, int x, int y) {
    return nearestMarine(g.s, x, y, [](const MarineRecord&) { return true; });
}

namespace {

constexpr int kSkarridAP = 6;
constexpr int kPlanningPasses = 5;
// Doors are opened only while this many points are used at most, and shut only as the last act.
constexpr int kLastPointForOpening = 3;
constexpr int kPointForClosing = 5;
// A Skarrid further than this from its goal hesitates under a storm kinter on overwatch.
constexpr int kHesitationDistance = 5;
constexpr int kHesitantPointsUsed = 2;

constexpr const char* kHissCue = "\\sound\\hiss.wav";

SkarridRecord& recordOf(GameState& s, int index) {
    return s.board.skarrids[static_cast<std::size_t>(index)];
}

void standOn(Game& g, int index, int x, int y) {
    SkarridRecord& r = recordOf(g.s, index);
    r.x = static_cast<i16>(x);
    r.y = static_cast<i16>(y);
    g.s.board.map.set(x, y, kLayerOccupant, kOccupantSkarrid);
    g.s.board.map.set(x, y, kLayerIndex, index);
    drawTile(g, x, y);
}

// The first floor cell of the 3 x 3 block around (x, y) in the used area, column by column.
std::optional<Cell> firstFloorAround(const GameState& s, int x, int y) {
    for (int cx = x - 1; cx <= x + 1; ++cx)
        for (int cy = y - 1; cy <= y + 1; ++cy)
            if (floorAt(s, cx, cy) >= 1) return Cell{cx, cy};
    return std::nullopt;
}

// A Skarrid waiting outside the floor comes in onto the entry when the floor behind it is
// free. False when it cannot come in this phase.
bool comeIn(Game& g, int index) {
    GameState& s = g.s;
    SkarridRecord& r = recordOf(s, index);
    if (s.board.map.at(r.x, r.y, kLayerPath) == 0) return true;
    const std::optional<Cell> entry = findPathStart(s);
    if (!entry) {
        g.platform.infoBox("", "cannot find entry");
        return true;
    }
    const std::optional<Cell> inside = firstFloorAround(s, entry->x, entry->y);
    // The entry itself may be taken by another arrival: that, too, keeps it out.
    const bool entryTaken = occupantAt(s, entry->x, entry->y) != kOccupantNone;
    if (!inside || occupantAt(s, inside->x, inside->y) >= kOccupantSkarrid || entryTaken) {
        r.hold = wrap16(r.hold + 1);
        r.moved = 1;
        return false;
    }
    s.board.map.set(r.x, r.y, kLayerOccupant, kOccupantNone);
    s.board.map.set(r.x, r.y, kLayerIndex, 0);
    drawTile(g, r.x, r.y);
    standOn(g, index, entry->x, entry->y);
    drawScanner(g);
    return true;
}

// Under a storm kinter on overwatch at close range, a Skarrid far from its goal keeps 4 AP.
void hesitateUnderFire(const GameState& s, const SkarridRecord& r, int& apUsed) {
    if (r.distance <= kHesitationDistance) return;
    const auto kinterOnOverwatch = [](const MarineRecord& m) {
        return m.weapons == kWeaponKinter && m.weaponState == kWeaponOverwatch;
    };
    if (marineWhoSees(s, {r.x, r.y}, kSightFrontalClose, kinterOnOverwatch) >= 0)
        apUsed = kHesitantPointsUsed;
}

int facingOf(int dx, int dy) {
    if (dy < 0) return kNorth;
    if (dx > 0) return kEast;
    if (dy > 0) return kSouth;
    return kWest;
}

// Turns the Skarrid so that it can take the step (dx, dy); true when it had to turn.
bool faceTheStep(SkarridRecord& r, int dx, int dy, int& apUsed) {
    if (dx == 0 || dy == 0) {
        const int d = facingOf(dx, dy);
        if (r.facing == d) return false;
        if (r.facing == aboutFace(d)) ++apUsed;
        r.facing = static_cast<i16>(d);
        return true;
    }
    const int h = facingOf(dx, 0), v = facingOf(0, dy);
    if (r.facing == h || r.facing == v) return false;
    r.facing = static_cast<i16>(r.facing == aboutFace(h) ? v : h);
    return true;
}

bool holdsObjectKeptOpen(const GameState& s, int x, int y) {
    const i16 object = s.board.map.at(x, y, kLayerObject);
    return object == kObjectDataUnit || object == kObjectArchive || object == kObjectToxins;
}

enum class Step { Acted, Attack, OutOfPoints };

// Works the door on `next`, the next cell of the walk, or steps onto it.
Step doorOrStep(Game& g, int index, Cell next, int& apUsed) {
    GameState& s = g.s;
    SkarridRecord& r = recordOf(s, index);
    const int nx = next.x, ny = next.y;
    const i16 door = doorStateAt(s, nx, ny);
    if (door == kDoorClosed) {
        if (apUsed > kLastPointForOpening) return Step::OutOfPoints;
        openDoor(g, nx, ny);
        ++apUsed;
        return Step::Acted;
    }
    if (door == kDoorOpen && apUsed == kPointForClosing && occupantAt(s, nx, ny) == 0 &&
        !holdsObjectKeptOpen(s, nx, ny)) {
        closeDoor(g, nx, ny);
        ++apUsed;
        return Step::Acted;
    }
    if (stepRefused(s, r.x, r.y, nx, ny)) return Step::Attack;
    animateSkarridMove(g, r.x, r.y, nx, ny);
    standOn(g, index, nx, ny);
    ++apUsed;
    return Step::Acted;
}

enum class Inner { Replan, Done };

// Spends the points on turns, doors, steps and attacks until they run out or a new path is
// needed.
Inner spendPoints(Game& g, int index, int& apUsed) {
    GameState& s = g.s;
    // A Skarrid that has just turned to a target beside it strikes on the next pass. Asking for
    // its step first would turn it back to a way that is still blocked, then round to the target
    // again, for free, without end.
    bool turnedToTarget = false;
    while (apUsed < kSkarridAP) {
        SkarridRecord& r = recordOf(s, index);
        bool attack = std::exchange(turnedToTarget, false);
        PathStep next;
        if (!attack) {
            next = nextSkarridStep(s, index);
            attack = next.value <= 0;
        }
        if (!attack && !faceTheStep(r, next.cell->x - r.x, next.cell->y - r.y, apUsed)) {
            const Step step = doorOrStep(g, index, *next.cell, apUsed);
            if (step == Step::OutOfPoints) {
                apUsed = kSkarridAP;
                return Inner::Done;
            }
            attack = step == Step::Attack;
        }
        if (attack) {
            const AttackEnd end = attackOrLookAround(g, index, apUsed);
            if (end == AttackEnd::Died) return Inner::Done;
            if (end == AttackEnd::Replan) return Inner::Replan;
            turnedToTarget = end == AttackEnd::Turned;
        }
        drawTile(g, r.x, r.y);
        if (overwatchFireAt(g, index)) {
            apUsed = kSkarridAP;
            return Inner::Done;
        }
        pause(g, 0.05);
    }
    return Inner::Done;
}

}  // namespace

void moveSkarrid(Game& g, int index) {
    GameState& s = g.s;
    if (tableIndex(index, kSkarridCount) < 0) return;
    int apUsed = 0;
    for (int passes = 0; apUsed < kSkarridAP && passes < kPlanningPasses;) {
        SkarridRecord& r = recordOf(s, index);
        if (r.state == kSkarridFree || r.moved != 0) break;
        markSkarridPath(g, index, skarridGoal(g, r.x, r.y));
        ++passes;
        if (!comeIn(g, index)) return;
        keepSkarridInView(g, index);
        g.platform.playSound(kHissCue, SoundMode::Async);
        hesitateUnderFire(s, r, apUsed);
        if (spendPoints(g, index, apUsed) == Inner::Done) break;
    }
    recordOf(s, index).moved = 1;
}

}  // namespace vaskorr

/*
 * Decides which board cells count as targets for ranged fire, and marks or clears the rings around
 * them. Three tests differ on purpose. The scan test needs a living Skarrid, and it takes objects
 * only on campaign 2 mission 5 (damping) and campaign 3 mission 5 (pods). The pick test takes any
 * Skarrid occupant, damping or pod on any mission. The overkill test leaves pods out. Rings are
 * the kFireRing value on the fire layer: ringTarget writes it, and clearTargetCircles removes only
 * that value, then redraws the screen.
 */
#include "marine/targets.h"

#include "skarrid/sight.h"
#include "state/map_access.h"
#include "turn/view.h"

namespace vaskorr {
namespace {

bool isPod(i16 object) {
    return object >= kObjectPodNW && object <= kObjectPodSW;
}

bool isMission(const GameState& s, int campaign, int mission) {
    return s.Campaign == campaign && s.Mission == mission;
}

// Only a Skarrid whose table entry is at least kSkarridOnBoard counts. A negative index from
// tableIndex is rejected before the table is read.
bool livingSkarridOn(const GameState& s, int x, int y) {
    if (Loc_Object(s, x, y) != kOccupantSkarrid) return false;
    const int k = tableIndex(s.map.at(x, y, kLayerIndex), kSkarridCount);
    return k >= 0 && s.skarrids[static_cast<std::size_t>(k)].state >= kSkarridOnBoard;
}

}  // namespace

// Returns 0 for cells outside the used area and for layer values below kObjectFirst, so callers
// can test against 0 alone.
i16 objectOn(const GameState& s, int x, int y) {
    if (!inUsedArea(s, x, y)) return 0;
    const i16 object = s.map.at(x, y, kLayerObject);
    return object >= kObjectFirst ? object : 0;
}

bool isScanTarget(const GameState& s, int x, int y) {
    if (livingSkarridOn(s, x, y) || Loc_Door(s, x, y) == kDoorClosed) return true;
    const i16 object = objectOn(s, x, y);
    if (object == 0) return false;
    if (isMission(s, 2, 5)) return object == kObjectDamping;
    if (isMission(s, 3, 5)) return isPod(object);
    return false;
}

bool isPickTarget(const GameState& s, int x, int y) {
    const i16 object = objectOn(s, x, y);
    return Loc_Object(s, x, y) == kOccupantSkarrid || Loc_Door(s, x, y) == kDoorClosed ||
           object == kObjectDamping || isPod(object);
}

bool isOverkillCandidate(const GameState& s, int x, int y) {
    return objectOn(s, x, y) == kObjectDamping || Loc_Object(s, x, y) == kOccupantSkarrid ||
           Loc_Door(s, x, y) == kDoorClosed;
}

bool inFrontalZone(const GameState& s, int x, int y) {
    // A cell is frontal when its sight grade from the point (ox, oy) is above kSightSide.
    return sightGrade(s, s.ox, s.oy, x, y) > kSightSide;
}

void ringTarget(GameState& s, int x, int y) {
    s.map.set(x, y, kLayerFire, kFireRing);
}

void clearTargetCircles(Game& g) {
    GameState& s = g.s;
    // Scans only the used bounds, and only rings are reset, so other fire values survive.
    for (int x = s.minXused; x <= s.maxXused; ++x)
        for (int y = s.minYused; y <= s.maxYused; ++y)
            if (s.map.at(x, y, kLayerFire) == kFireRing) s.map.set(x, y, kLayerFire, kFireNone);
    Drawscrn(g);
}

}  // namespace vaskorr

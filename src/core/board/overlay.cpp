// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/overlay.h"

#include "board/mission_lookup.h"
#include "board/selection.h"
#include "board/sight.h"
#include "state/map_access.h"

namespace vaskorr {
ZoneShade zoneShade(const GameState& s, int x, int y) {
    const MarineRecord* m = selectedMarine(s);
    // Only a marine with onBoard equal to 1 gets shades, and only over cells in the used area.
    if (!m || m->onBoard != 1 || !inUsedArea(s, x, y)) return ZoneShade::None;
    const i16 grade = sightGradeOfWorkingCells(s, {m->x, m->y}, {x, y});
    if (grade <= kSightNone) return ZoneShade::None;
    const bool flamer = (m->weapons & kWeaponFlamer) != 0;
    // A flamer reaches only the one grade kSightFrontalClose; a gun reaches kSightFrontalFar and
    // every grade above it.
    const bool reaches = flamer ? grade == kSightFrontalClose : grade >= kSightFrontalFar;
    return reaches ? ZoneShade::InFire : ZoneShade::Seen;
}

Placement placementOn(const GameState& s, int x, int y) {
    const MarineRecord* m = selectedMarine(s);
    // Occupancy is tested first, so an occupied cell reads Taken even when it is not floor.
    if (occupantAt(s, x, y) != kOccupantNone) return Placement::Taken;
    if (floorAt(s, x, y) == 0 || doorStateAt(s, x, y) == kDoorClosed) return Placement::NotFloor;
    // Start areas are told apart by the marker layer, and the marine's current cell names his
    // area; without a selected marine the area check is skipped.
    const auto areaOf = [&s](int cx, int cy) { return s.board.map.at(cx, cy, kLayerMarker); };
    if (m && !missionRules(s).placeAnywhere && areaOf(x, y) != areaOf(m->x, m->y))
        return Placement::OtherArea;
    return Placement::Open;
}

bool openStartSquare(const GameState& s, int x, int y) {
    const MarineRecord* m = selectedMarine(s);
    // Outside placement, or for a marine not on the board, no square is shaded.
    if (!s.turn.placingMarines || !m || m->onBoard != 1 || !inUsedArea(s, x, y)) return false;
    return placementOn(s, x, y) == Placement::Open;
}

}  // namespace vaskorr

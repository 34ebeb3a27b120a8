#include "skarrid/skarrid_moves.h"

#include <cstdlib>

#include "state/map_access.h"

namespace vaskorr {
namespace {

// The nearest marine on the board among those `counts` accepts; -1 when none is.
template <typename Accept>
int nearestMarine(const GameState& s, int x, int y, Accept counts) {
    int best = -1;
    int bestDistance = 0;
    for (int k = 0; k < kDeployableMarines; ++k) {
        const MarineRecord& m = s.marines[static_cast<std::size_t>(k)];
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
        const MarineRecord& m = s.marines[static_cast<std::size_t>(k)];
        if (m.onBoard > 0 && m.target == 1) return true;
    }
    return false;
}

}  // namespace

int NearestMarineIdx(Game& g, int x, int y) {
    const GameState& s = g.s;
    // 1. The mission's target object comes first.
    if (s.targetX >= 0) return kGoalTargetCell;
    // 2-3. Skarrid go for the preferred targets; a blip still weighs every marine.
    if (anyPreferredTarget(s) && Loc_Object(s, x, y) == kOccupantSkarrid) {
        int preferred = nearestMarine(s, x, y, [](const MarineRecord& m) { return m.target == 1; });
        if (preferred >= 0) return preferred;
    }
    // 4.
    return nearestMarine(s, x, y, [](const MarineRecord&) { return true; });
}

int NearestMarineBlip(Game& g, int x, int y) {
    return nearestMarine(g.s, x, y, [](const MarineRecord&) { return true; });
}

// Skarrid stand still until the movement rules arrive with the Skarrid side.
void MoveSkarrid(Game&, int) {}

}  // namespace vaskorr

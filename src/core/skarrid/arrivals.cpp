// SPDX-License-Identifier: GPL-3.0-or-later
// The arrival of reinforcements: how many blips come this turn, at which entry points, and where
// beside a crowded entry they wait.
#include <algorithm>
#include <array>
#include <optional>

#include "board/entries.h"
#include "board/events.h"
#include "board/mission_lookup.h"
#include "board/view.h"
#include "skarrid/blips.h"
#include "skarrid/pathing.h"
#include "state/map_access.h"

namespace vaskorr {
namespace {

// Entry points remembered, when only one blip may come through each.
constexpr int kEntryMemory = 4;
// A blip arriving at a crowded entry waits this many turns.
constexpr int kCrowdedEntryDelay = 2;

// The blips of this turn.
int rateOfTurn(const GameState& s) {
    int count = s.mission.blipsPerTurn * s.options.blipsPerTurnModifier;
    if (s.mission.blipRateChangeTurn >= 1 && s.turn.turnCount >= s.mission.blipRateChangeTurn)
        count = s.mission.laterBlipsPerTurn * s.options.blipsPerTurnModifier;
    if (s.mission.blipsStopTurn >= 1 && s.turn.turnCount >= s.mission.blipsStopTurn) count = 0;
    return count;
}

template <typename Visit>
void forEachEntry(const GameState& s, Visit visit) {
    for (int y = std::max<int>(s.board.minY, 0); y <= std::min<int>(s.board.maxY, kGridMax); ++y)
        for (int x = std::max<int>(s.board.minX, 0); x <= std::min<int>(s.board.maxX, kGridMax);
             ++x) {
            const i16 marker = s.board.map.at(x, y, kLayerMarker);
            if (marker >= kMarkerEntry && marker <= kMarkerEntryLast && visit(x, y)) return;
        }
}

int countEntries(const GameState& s) {
    int n = 0;
    forEachEntry(s, [&n](int, int) {
        ++n;
        return false;
    });
    return n;
}

Cell nthEntry(const GameState& s, int r) {
    Cell found;
    int n = 0;
    forEachEntry(s, [&](int x, int y) {
        found = {x, y};
        return ++n == r;
    });
    return found;
}

int blipsOnMap(const GameState& s) {
    return static_cast<int>(
        std::count_if(s.board.blips.begin(), s.board.blips.end(),
                      [](const BlipRecord& b) { return b.state == kBlipOnBoard; }));
}

int freeRecords(const GameState& s) {
    return static_cast<int>(
        std::count_if(s.board.blips.begin(), s.board.blips.end(),
                      [](const BlipRecord& b) { return b.state == kBlipFree; }));
}

// Some missions keep some of their entry points shut to reinforcements.
bool excludedByMission(const MissionRules& rules, int r) {
    return std::find(rules.shutEntries.begin(), rules.shutEntries.end(), r) !=
           rules.shutEntries.end();
}

struct EntryMemory {
    std::array<int, kEntryMemory> numbers{};  // 0: an empty place
    bool holds(int r) const {
        return std::find(numbers.begin(), numbers.end(), r) != numbers.end();
    }
    void remember(int r) {
        auto empty = std::find(numbers.begin(), numbers.end(), 0);
        if (empty != numbers.end()) *empty = r;
    }
};

// An entry number 1..n, drawn until accepted; none when the mission shuts every entry. When
// every open entry has had its blip this arrival, the memory is set aside for this blip.
std::optional<int> drawEntry(Game& g, int n, EntryMemory& memory) {
    const GameState& s = g.s;
    const bool onePerEntry = s.mission.oneBlipPerEntry >= 1;
    const MissionRules rules = missionRules(s);
    auto acceptable = [&](int r, bool withMemory) {
        return !excludedByMission(rules, r) && !(withMemory && memory.holds(r));
    };
    auto anyAcceptable = [&](bool withMemory) {
        for (int r = 1; r <= n; ++r)
            if (acceptable(r, withMemory)) return true;
        return false;
    };
    if (!anyAcceptable(false)) return std::nullopt;
    const bool withMemory = onePerEntry && anyAcceptable(true);
    for (;;) {
        const int r = std::clamp(static_cast<int>(n * g.rng.next() + 1), 1, n);
        if (!acceptable(r, withMemory)) continue;
        if (onePerEntry) memory.remember(r);
        return r;
    }
}

bool freeVoid(const GameState& s, int x, int y) {
    return onGrid(x, y) && s.board.map.at(x, y, kLayerOccupant) == kOccupantNone &&
           s.board.map.at(x, y, kLayerFloor) == 0;
}

// The entry cell itself, else a void cell around it, else a wall cell around it.
std::optional<Cell> placeAt(const GameState& s, Cell entry) {
    if (onGrid(entry.x, entry.y) &&
        s.board.map.at(entry.x, entry.y, kLayerOccupant) == kOccupantNone)
        return entry;
    for (bool wallsToo : {false, true}) {
        for (int x = entry.x - 1; x <= entry.x + 1; ++x)
            for (int y = entry.y - 1; y <= entry.y + 1; ++y) {
                if (x == entry.x && y == entry.y) continue;
                if (freeVoid(s, x, y) && (wallsToo || s.board.map.at(x, y, kLayerObject) == 0))
                    return Cell{x, y};
            }
    }
    return std::nullopt;
}

// A free record, drawn at random.
int drawFreeRecord(Game& g) {
    for (;;) {
        const int k = std::min(static_cast<int>(g.rng.next() * kBlipCount), kBlipCount - 1);
        if (g.s.board.blips[static_cast<std::size_t>(k)].state == kBlipFree) return k;
    }
}

// When fewer records are free than blips are wanted, the used-up ones are free again.
void recycleUsedRecords(GameState& s, int wanted) {
    if (freeRecords(s) >= wanted) return;
    for (BlipRecord& b : s.board.blips)
        if (b.state == kBlipUsedUp) b.state = kBlipFree;
}

// Blip `k` stands on `place`; behind a crowded entry it waits and holds.
void standBlip(Game& g, int k, Cell place, Cell entry) {
    GameState& s = g.s;
    BlipRecord& b = s.board.blips[static_cast<std::size_t>(k)];
    b.x = static_cast<i16>(place.x);
    b.y = static_cast<i16>(place.y);
    s.board.map.set(place.x, place.y, kLayerOccupant, kOccupantBlip);
    s.board.map.set(place.x, place.y, kLayerIndex, k);
    b.frame = 1;
    if (entryBlocked(s, entry.x, entry.y, entrySide(s, entry.x, entry.y), 0)) {
        b.delay = wrap16(b.delay + kCrowdedEntryDelay);
        b.hold = 1;
    }
    drawTile(g, place.x, place.y);
}

void tellArrival(Game& g, int index, Cell cell) {
    GameEvent e;
    e.kind = EventKind::BlipArrived;
    e.blip = index;
    e.cell = cell;
    e.text = "A blip arrives";
    tell(g, std::move(e));
}

}  // namespace

void bringInBlips(Game& g, int count) {
    GameState& s = g.s;
    if (count < 1) count = rateOfTurn(s);
    EntryMemory memory;
    // Without entry points nothing arrives.
    const int n = countEntries(s);
    if (n == 0) return;
    while (count >= 1) {
        const int onMap = blipsOnMap(s);
        if (count + onMap > kBlipCount) count = kBlipCount - onMap;
        if (count <= 0) return;
        recycleUsedRecords(s, count);
        if (freeRecords(s) == 0) return;
        const int k = drawFreeRecord(g);
        BlipRecord& b = s.board.blips[static_cast<std::size_t>(k)];
        b.state = kBlipOnBoard;
        const std::optional<int> r = drawEntry(g, n, memory);
        if (!r) {
            b.state = kBlipFree;
            return;
        }
        const Cell entry = nthEntry(s, *r);
        // An arrival with nowhere to stand does not come; its record stays free.
        const std::optional<Cell> place = placeAt(s, entry);
        if (!place) {
            b.state = kBlipFree;
            --count;
            continue;
        }
        standBlip(g, k, *place, entry);
        tellArrival(g, k, *place);
        --count;
    }
}

}  // namespace vaskorr

// SPDX-License-Identifier: GPL-3.0-or-later
#include "missions/second_wave.h"

#include "board/mission_lookup.h"

namespace vaskorr {
namespace {

constexpr Cell kFirstWaveEntries[] = {{13, 1}, {9, 30}};
constexpr Cell kSecondWaveEntries[] = {{29, 12}, {29, 18}};

void setMarkers(GameState& s, const Cell (&cells)[2], i16 marker) {
    for (const Cell& c : cells) s.board.map.set(c.x, c.y, kLayerMarker, marker);
}

}  // namespace

// The wave is due from the mission's secondWaveFromTurn onward; a rule of zero or less never
// brings it.
bool secondWaveDue(const GameState& s) {
    const int fromTurn = missionRules(s).secondWaveFromTurn;
    return fromTurn > 0 && s.turn.turnCount >= fromTurn;
}

// Markers are written, not toggled, so calling this twice has the same effect as once.
void openSecondWaveEntries(GameState& s) {
    setMarkers(s, kSecondWaveEntries, kMarkerEntry);
    setMarkers(s, kFirstWaveEntries, kMarkerNone);
}

void reopenFirstWaveEntries(GameState& s) {
    setMarkers(s, kFirstWaveEntries, kMarkerEntry);
}

// Unlike reopenFirstWaveEntries, this also clears the second wave's markers.
void closeSecondWaveEntries(GameState& s) {
    setMarkers(s, kFirstWaveEntries, kMarkerEntry);
    setMarkers(s, kSecondWaveEntries, kMarkerNone);
}

}  // namespace vaskorr

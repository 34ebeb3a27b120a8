#include "missions/second_wave.h"

#include "missions/mission_table.h"
#include "skarrid/blips.h"

namespace vaskorr {
namespace {

struct Cell {
    int x, y;
};

constexpr Cell kFirstWaveEntries[] = {{13, 1}, {9, 30}};
constexpr Cell kSecondWaveEntries[] = {{29, 12}, {29, 18}};
bool secondWaveDue(const GameState& s) {
    const int fromTurn = missionRules(s).secondWaveFromTurn;
    return fromTurn > 0 && s.turn.turnCount >= fromTurn;
}

void setMarkers(GameState& s, const Cell (&cells)[2], i16 marker) {
    for (const Cell& c : cells) s.board.map.set(c.x, c.y, kLayerMarker, marker);
}

}  // namespace

void runSecondWave(Game& g) {
    if (!secondWaveDue(g.s)) return;
    setMarkers(g.s, kSecondWaveEntries, kMarkerEntry);
    setMarkers(g.s, kFirstWaveEntries, kMarkerNone);
    bringInBlips(g, 0);
    setMarkers(g.s, kFirstWaveEntries, kMarkerEntry);
}

void closeSecondWaveEntries(GameState& s) {
    setMarkers(s, kFirstWaveEntries, kMarkerEntry);
    setMarkers(s, kSecondWaveEntries, kMarkerNone);
}

}  // namespace vaskorr

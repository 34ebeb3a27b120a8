// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/points.h"

#include <string>
#include <utility>

#include "board/events.h"
#include "board/selection.h"

namespace vaskorr {
namespace {

void refreshAPLabel(Game& g) {
    // Without a selected marine the AP label keeps its last text.
    if (const MarineRecord* m = selectedMarine(g.s))
        g.panel.actionPointsLabel = "AP: " + pointCharacter(m->actionPoints);
}

void refreshCPLabel(Game& g) {
    g.panel.commandPointsLabel = "CP: " + pointCharacter(g.s.turn.commandPoints);
}

// Command points for the log: how many were spent and what is left.
void tellCommandPointsSpent(Game& g, int spent) {
    GameEvent e;
    e.kind = EventKind::Points;
    e.marine = g.s.turn.selectedMarine;
    e.count = spent;
    // Spending 3 with 4 left logs "3 command points spent, 4 left".
    e.text = spent == 1 ? "One command point spent" : std::to_string(spent) + " command points spent";
    e.text += ", ";
    e.text += std::to_string(g.s.turn.commandPoints);
    e.text += " left";
    tell(g, std::move(e));
}

}  // namespace

std::string pointCharacter(int points) {
    // Codes below 0x80 are one byte and 0x80 to 0xFF are two UTF-8 bytes; 10 points gives code 58,
    // ':', while a negative code or one past 0xFF gives "?".
    int code = '0' + points;
    if (code >= 0 && code < 0x80) return std::string(1, static_cast<char>(code));
    if (code >= 0x80 && code < 0x100) {  // the Latin-1 character, written as UTF-8
        return {static_cast<char>(0xC0 | (code >> 6)), static_cast<char>(0x80 | (code & 0x3F))};
    }
    return "?";
}

void spendActionPoints(Game& g, int cost) {
    MarineRecord* m = selectedMarine(g.s);
    if (cost != 0 && m) {
        // With 2 AP and a cost of 5 the marine goes to -3; the pool then loses 3, his AP are set
        // to 0 and 3 command points are logged.
        m->actionPoints = wrap16(m->actionPoints - cost);
        if (m->actionPoints < 0) {  // the pool pays the shortfall
            const int shortfall = -m->actionPoints;
            g.s.turn.commandPoints = wrap16(g.s.turn.commandPoints + m->actionPoints);
            m->actionPoints = 0;
            tellCommandPointsSpent(g, shortfall);
        }
    }
    // The labels are refreshed even when nothing was spent.
    refreshAPLabel(g);
    refreshCPLabel(g);
}

void spendCommandPoints(Game& g, int cost) {
    g.s.turn.commandPoints = wrap16(g.s.turn.commandPoints - cost);
    // A negative cost adds points without a log entry.
    if (cost > 0) tellCommandPointsSpent(g, cost);
    refreshCPLabel(g);
}

bool canAfford(const GameState& s, int cost) {
    const MarineRecord* m = selectedMarine(s);
    // False without a selected marine, even for a cost of 0.
    return m && m->actionPoints + s.turn.commandPoints >= cost;
}

}  // namespace vaskorr

// SPDX-License-Identifier: GPL-3.0-or-later
#include "turn/run_order.h"

#include <string>
#include <utility>

#include "board/events.h"
#include "board/mission_lookup.h"
#include "board/objective_status.h"

namespace vaskorr {
namespace {

// What of the status an order can move on: the measures and the note, and the turn where the
// mission counts its turns.
std::string watchedProgress(const GameState& s) {
    const ObjectiveStatus status = objectiveStatus(s);
    std::string text = progressText(status);
    if (missionRules(s).turnLimit > 0) {
        if (!text.empty()) text += ", ";
        text += status.turn;
    }
    return text;
}

}  // namespace

void runOrder(Game& g, const std::function<void()>& order) {
    const std::string before = watchedProgress(g.s);
    const std::string map = g.s.board.mapName;
    runHandler(g, order);
    // A map just opened starts its objective afresh: the status shows it, nothing moved on.
    if (g.ended || g.s.board.mapName != map) return;
    std::string after = watchedProgress(g.s);
    if (after == before || after.empty()) return;
    GameEvent e;
    e.kind = EventKind::Objective;
    e.text = "Objective: ";
    e.text += after;
    tell(g, std::move(e));
}

}  // namespace vaskorr

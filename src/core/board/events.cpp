// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/events.h"

#include <cctype>
#include <utility>
#include <vector>

namespace vaskorr {
namespace {

// Only four kinds of event count; any other kind, the Summary among them, falls to the default and
// leaves the tally unchanged. A revealed blip adds one to the blips and its `count` to the
// Skarrid, or 0 when the event carries no count.
void countTowardsTally(SkarridPhaseTally& tally, const GameEvent& e) {
    switch (e.kind) {
        case EventKind::BlipArrived: ++tally.blipsArrived; break;
        case EventKind::BlipRevealed:
            ++tally.blipsRevealed;
            tally.skarridRevealed += e.count.value_or(0);
            break;
        case EventKind::Kill: ++tally.skarridKilled; break;
        case EventKind::Death: ++tally.marinesKilled; break;
        default: break;
    }
}

}  // namespace

// Only exactly 1 is spelled out. So 1 gives "one blip", 3 gives "3 blips", and 0 gives "0 blips".
std::string countOf(int n, const std::string& singular, const std::string& plural) {
    return n == 1 ? "one " + singular : std::to_string(n) + " " + plural;
}

std::string summaryText(const SkarridPhaseTally& t) {
    std::vector<std::string> parts;
    if (t.blipsArrived > 0) {
        std::string p = countOf(t.blipsArrived, "blip", "blips");
        p += " arrived";
        parts.push_back(std::move(p));
    }
    if (t.blipsRevealed > 0) {
        // When blips also arrived, "blips" has already been said, so the revealed part is a bare
        // number: "3 blips arrived, 2 revealed as 5 Skarrid". Alone it reads "one blip revealed as
        // 2 Skarrid".
        std::string p = t.blipsArrived > 0 ? std::to_string(t.blipsRevealed)
                                           : countOf(t.blipsRevealed, "blip", "blips");
        p += " revealed as ";
        p += std::to_string(t.skarridRevealed);
        p += " Skarrid";
        parts.push_back(std::move(p));
    }
    if (t.skarridKilled > 0) {
        std::string p = std::to_string(t.skarridKilled) + " Skarrid";
        p += " killed";
        parts.push_back(std::move(p));
    }
    if (t.marinesKilled > 0) {
        std::string p = countOf(t.marinesKilled, "marine", "marines");
        p += " killed";
        parts.push_back(std::move(p));
    }
    // A phase with nothing counted still closes with a line of its own.
    if (parts.empty()) return "The Skarrid phase passed without contact";
    std::string text = parts.front();
    // Only the first letter of the first part is capitalised, so "one marine killed" becomes "One
    // marine killed". The cast to unsigned char keeps std::toupper defined for characters above
    // 127.
    text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    for (std::size_t i = 1; i < parts.size(); ++i) {
        text += ", ";
        text += parts[i];
    }
    return text;
}

void tell(Game& g, GameEvent event) {
    TurnState& turn = g.s.turn;
    // turnCount starts at 0, so the first turn is shown as turn 1.
    event.turn = turn.turnCount + 1;
    event.stage = turn.stage;
    // Only events told while the stage is Skarrid count towards the closing line.
    if (turn.stage == GameStage::Skarrid) countTowardsTally(turn.tally, event);
    g.platform.gameEvent(event);
}

void refuse(Game& g, std::string reason) {
    GameEvent e;
    e.kind = EventKind::Refused;
    e.text = std::move(reason);
    e.marine = g.s.turn.selectedMarine;
    tell(g, std::move(e));
}

void enterStage(Game& g, GameStage stage) {
    TurnState& turn = g.s.turn;
    // Re-entering the current stage does nothing: no summary is told and the tally is not reset.
    if (turn.stage == stage) return;
    // The summary is told before the stage changes, so it is stamped with the Skarrid stage. It
    // passes through the tally without counting, since Summary is not a counted kind.
    if (turn.stage == GameStage::Skarrid) {
        GameEvent summary;
        summary.kind = EventKind::Summary;
        summary.text = summaryText(turn.tally);
        tell(g, std::move(summary));
    }
    turn.stage = stage;
    // The tally is reset on entry, so counts from the previous Skarrid phase never carry over.
    if (stage == GameStage::Skarrid) turn.tally = SkarridPhaseTally{};
}

}  // namespace vaskorr

// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/objective_status.h"

#include "board/mission_lookup.h"

namespace vaskorr {
namespace {

// Builds one measure line from the counter that the measure points to inside s.progress; a target
// of 0 or less drops the "/target" part, so 12 kills against 30 reads "Kills 12/30" and without a
// target "Kills 12".
std::string measureText(const GameState& s, const ProgressMeasure& measure) {
    std::string text = measure.label;
    text += ' ';
    text += std::to_string(s.progress.*measure.counter);
    if (measure.target > 0) {
        text += '/';
        text += std::to_string(measure.target);
    }
    return text;
}

}  // namespace

ObjectiveStatus objectiveStatus(const GameState& s) {
    ObjectiveStatus status;
    const MissionRules& rules = missionRules(s);
    if (rules.objective[0].text) status.objective = rules.objective[0].text;
    // Measures missing a label or a counter are skipped; the mission's note, when it has one,
    // comes after them.
    for (const ProgressMeasure& measure : rules.progress)
        if (measure.label && measure.counter) status.progress.push_back(measureText(s, measure));
    if (rules.progressNote) status.progress.push_back(rules.progressNote(s));
    status.turn = "Turn ";
    // turnCount counts from zero, so a count of 6 with a limit of 16 reads "Turn 7 of 16".
    status.turn += std::to_string(s.turn.turnCount + 1);
    if (rules.turnLimit > 0) {
        status.turn += " of ";
        status.turn += std::to_string(rules.turnLimit);
    }
    return status;
}

// An empty progress list gives an empty string.
std::string progressText(const ObjectiveStatus& status) {
    std::string text;
    for (const std::string& line : status.progress) {
        if (!text.empty()) text += ", ";
        text += line;
    }
    return text;
}

}  // namespace vaskorr

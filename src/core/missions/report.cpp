/*
 * Builds the end-of-mission report from the state's counters and shows it before ending the
 * program. composeReport chooses the title by result, takes the debriefing by campaign and
 * mission, and turns the counts into text, with the ratios formatted by percentText. InitStats
 * zeroes the counters the report reads.
 */
#include "missions/report.h"

#include <cstdio>

#include "missions/mission_texts.h"

namespace vaskorr {
namespace {

const char* titleOf(int result) {
    switch (result) {
        case kResultCompleted:
            return kTitleCompleted;
        case kResultDraw:
            return kTitleDraw;
        case kResultFailed:
            return kTitleFailed;
        default:
            return kTitleUnknownResult;
    }
}

}  // namespace

void InitStats(GameState& s) {
    s.stats_Shots = s.stats_Hits = s.stats_Losses = 0;
    s.KillCount = s.TurnCount = s.WinCount = 0;
}

std::string percentText(int part, int whole) {
    // A zero whole gives "0.00%" instead of a division; for example, 1 of 3 prints "33.33%".
    if (whole == 0) return "0.00%";
    double value = static_cast<double>(part) / whole * 100.0;
    if (value == 0.0) value = 0.0;  // never "-0.00%"
    char text[32];
    std::snprintf(text, sizeof text, "%.2f%%", value);
    return text;
}

ReportText composeReport(const GameState& s, int result) {
    ReportText report;
    report.result = result;
    report.title = titleOf(result);
    report.blurb = debriefing(s.Campaign, s.Mission, result);
    report.shots = std::to_string(s.stats_Shots);
    report.kills = std::to_string(s.KillCount);
    // No shots at all (or a count gone below one) reads as no accuracy, never as a division.
    report.accuracy = s.stats_Shots < 1 ? "0.00%" : percentText(s.stats_Hits, s.stats_Shots);
    report.losses = percentText(s.stats_Losses, s.stats_MarineCount);
    return report;
}

void ShowReport(Game& g, int result) {
    // When g.ended is already set, no report is shown, but endProgram still runs.
    if (!g.ended) g.platform.showReport(composeReport(g.s, result));
    endProgram(g);
}

}  // namespace vaskorr

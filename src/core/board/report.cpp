#include "board/report.h"

#include <cstdio>

#include "board/mission_texts.h"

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

void resetStatistics(GameState& s) {
    s.stats.shots = s.stats.hits = s.stats.losses = 0;
    s.progress.killCount = s.turn.turnCount = s.progress.winCount = 0;
}

std::string percentText(int part, int whole) {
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
    report.blurb = debriefing(s.mission.campaign, s.mission.number, result);
    report.shots = std::to_string(s.stats.shots);
    report.kills = std::to_string(s.progress.killCount);
    // No shots at all (or a count gone below one) reads as no accuracy, never as a division.
    report.accuracy = s.stats.shots < 1 ? "0.00%" : percentText(s.stats.hits, s.stats.shots);
    report.losses = percentText(s.stats.losses, s.stats.marineCount);
    return report;
}

void endMission(Game& g, int result) {
    if (!g.ended) g.platform.showReport(composeReport(g.s, result));
    endProgram(g);
}

}  // namespace vaskorr

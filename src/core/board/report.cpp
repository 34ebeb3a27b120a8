// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/report.h"

#include <cmath>
#include <cstdio>

#include "board/events.h"
#include "board/mission_texts.h"

namespace vaskorr {
namespace {

// Result codes other than the three known ones get kTitleUnknownResult.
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
    // A whole of zero reads as 0.00% instead of dividing.
    if (whole == 0) return "0.00%";
    // Hundredths of a percent, halves rounded away from zero: 1 in 32 is 3.125, read "3.13%".
    const long long hundredths = std::llround(static_cast<double>(part) * 10000.0 / whole);
    // The sign is printed apart from the magnitude, so -1 in 32 reads "-3.13%".
    const long long magnitude = hundredths < 0 ? -hundredths : hundredths;
    char text[40];
    std::snprintf(text, sizeof text, "%s%lld.%02lld%%", hundredths < 0 ? "-" : "",
                  magnitude / 100, magnitude % 100);
    return text;
}

ReportText composeReport(const GameState& s, int result) {
    ReportText report;
    report.result = result;
    report.title = titleOf(result);
    // The blurb is empty when the mission has no paragraph for this result.
    report.blurb = debriefing(s.mission.campaign, s.mission.number, result);
    report.shots = std::to_string(s.stats.shots);
    report.kills = std::to_string(s.progress.killCount);
    // No shots at all (or a count gone below one) reads as no accuracy, never as a division.
    report.accuracy = s.stats.shots < 1 ? "0.00%" : percentText(s.stats.hits, s.stats.shots);
    // Losses are a share of the squad's marineCount; a count of 0 reads 0.00%.
    report.losses = percentText(s.stats.losses, s.stats.marineCount);
    return report;
}

void endMission(Game& g, int result) {
    // The event and the report are given once per game, but the program is ended on every call.
    if (!g.ended) {
        GameEvent e;
        e.kind = EventKind::MissionEnd;
        e.text = titleOf(result);
        // Any result other than completed or failed is logged as a draw.
        e.outcome = result == kResultCompleted ? "won" : result == kResultFailed ? "lost" : "draw";
        tell(g, std::move(e));
        g.platform.showReport(composeReport(g.s, result));
    }
    endProgram(g);
}

}  // namespace vaskorr

#include "missions/report.h"

namespace vaskorr {

void InitStats(GameState& s) {
    s.stats_Shots = s.stats_Hits = s.stats_Losses = 0;
    s.KillCount = s.TurnCount = s.WinCount = 0;
}

// The report's texts are filled in with the statistics.
void ShowReport(Game& g, int result) {
    ReportText report;
    report.result = result;
    g.platform.showReport(report);
    endProgram(g);
}

}  // namespace vaskorr

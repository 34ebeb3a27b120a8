// SPDX-License-Identifier: GPL-3.0-or-later
// What the player has achieved in the shipped missions, kept between runs: per mission how often
// it was won, lost and drawn and the fewest turns of a win. The window keeps it in a small text
// file; this is its reading, writing and bookkeeping, without any file access.
//
// The text: a first line "vaskorr-progress 1", then one line per mission played,
//   "mission 11 won 2 lost 1 drawn 0 best 7"
// (best 0: not won yet). Blank lines and lines starting with '#' are skipped.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "missions/catalogue.h"

namespace vaskorr {

inline constexpr const char* kProgressHeader = "vaskorr-progress 1";
// No count or turn number of a sound file comes near this; a larger one is a damaged file.
inline constexpr int kProgressCountLimit = 1000000;

struct MissionRecord {
    int won = 0, lost = 0, drawn = 0;
    int bestTurns = 0;  // the fewest turns of a win; 0 while not won
    bool played() const { return won + lost + drawn > 0; }
};

struct CampaignProgress {
    std::array<MissionRecord, kMissionCount> missions{};
};

struct ProgressParse {
    CampaignProgress progress;  // empty when the text was refused
    std::string error;          // why the text was refused, in plain words; empty when read
    int ignoredLines = 0;       // sound lines naming no shipped mission (a later version's)
};

// Reads a progress text. A damaged or forged text (a wrong header, a malformed line, a negative or
// huge number, a mission named twice) is refused whole: the progress starts empty and `error`
// says why.
ProgressParse parseProgress(std::string_view text);

// The text of `progress`, as parseProgress reads it back; missions never played are left out.
std::string progressText(const CampaignProgress& progress);

// Counts the end of the mission at catalogue `index` with `result` (MissionResult) after `turns`
// turns; a win in fewer turns than the best so far becomes the best.
void recordResult(CampaignProgress& progress, int index, int result, int turns);

// True when every shipped mission has been won at least once.
bool allMissionsWon(const CampaignProgress& progress);

// The first mission in campaign order not won yet, or nothing when all have been won.
std::optional<int> firstNotWon(const CampaignProgress& progress);

// The mission to offer after the one at `index` ended with `result`: after a win or a draw the
// next one (after the last, the first not won yet, or the last again when all are won); after a
// loss the same one again.
int missionAfter(const CampaignProgress& progress, int index, int result);

}  // namespace vaskorr

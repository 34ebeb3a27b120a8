// SPDX-License-Identifier: GPL-3.0-or-later
#include "missions/progress.h"

#include <charconv>
#include <sstream>
#include <vector>

#include "state/text.h"
#include "state/types.h"

namespace vaskorr {
namespace {

// Splits on spaces, tabs and carriage returns, so a CRLF line loses its trailing \r. Runs of
// separators give no empty words, and the views point into `line`, which must outlive them.
std::vector<std::string_view> wordsOf(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < line.size()) {
        const auto start = line.find_first_not_of(" \t\r", at);
        if (start == std::string_view::npos) break;
        const auto end = line.find_first_of(" \t\r", start);
        words.push_back(line.substr(start, end - start));
        // With no separator after the word, it ran to the end of the line and the loop stops.
        at = end == std::string_view::npos ? line.size() : end;
    }
    return words;
}

// A count 0..kProgressCountLimit written in plain digits, or nothing.
std::optional<int> countOf(std::string_view word) {
    int value = 0;
    // from_chars takes no leading '+' or whitespace, and a value beyond int range fails with an
    // error code. The end test refuses trailing characters such as "12x", and the '-' test refuses
    // "-0", which would otherwise read as 0. "007" reads as 7.
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc{} || end != word.data() + word.size() || word.empty() || word[0] == '-' ||
        value > kProgressCountLimit)
        return std::nullopt;
    return value;
}

// Either error is set, or record holds the four counts; index stays empty for a well-formed line
// whose code names no shipped mission.
struct LineRead {
    std::optional<int> index;  // the mission, when it is a shipped one
    MissionRecord record;
    std::string error;
};

// "mission CM won W lost L drawn D best B".
LineRead readMissionLine(const std::vector<std::string_view>& words) {
    static constexpr std::array<std::string_view, 4> kFields{"won", "lost", "drawn", "best"};
    LineRead read;
    // Exactly ten words are needed: "mission", the code, then four name and value pairs.
    if (words.size() != 2 + 2 * kFields.size() || words[0] != "mission") {
        read.error = "a line is not of the form \"mission CM won W lost L drawn D best B\"";
        return read;
    }
    std::array<int, kFields.size()> values{};
    for (std::size_t k = 0; k < kFields.size(); ++k) {
        // Field k's name sits at word 2+2k and its value at 3+2k: "won" at 2 with its count at 3,
        // and "best" at 8 with its count at 9.
        const std::optional<int> value = countOf(words[3 + 2 * k]);
        if (words[2 + 2 * k] != kFields[k] || !value) {
            read.error =
                concat("mission ", words[1], " has a missing, negative or huge ", kFields[k]);
            return read;
        }
        values[k] = *value;
    }
    read.record = {values[0], values[1], values[2], values[3]};
    // Wins and a best turn count must come together: "won 2 ... best 0" and "won 0 ... best 5" are
    // both refused.
    if ((read.record.won == 0) != (read.record.bestTurns == 0)) {
        read.error =
            concat("mission ", words[1], " has a best turn count that does not fit its wins");
        return read;
    }
    const std::optional<int> code = countOf(words[1]);
    // The code must be exactly two digits, the tens digit giving the campaign and the units digit
    // the mission: "23" gives index 8. Codes such as "27", "41" or "5" give -1, and the line is
    // counted as ignored rather than refused.
    const int index = code && words[1].size() == 2 ? missionIndex(*code / 10, *code % 10) : -1;
    if (index >= 0) read.index = index;
    return read;
}

// The progress is default-constructed, so a refused text leaves every mission unplayed.
ProgressParse refused(std::string error) {
    ProgressParse parse;
    parse.error = std::move(error);
    return parse;
}

}  // namespace

ProgressParse parseProgress(std::string_view text) {
    ProgressParse parse;
    // Only shipped missions are tracked, so an unknown code may repeat without refusal.
    std::array<bool, kMissionCount> seen{};
    bool headerRead = false;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // The last line need not end in '\n'; without one, the whole rest is the line and text
        // becomes empty.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        const std::vector<std::string_view> words = wordsOf(line);
        // Words are never empty, so front() is defined; the '#' only has to start the first word.
        if (words.empty() || words[0].front() == '#') continue;
        if (!headerRead) {
            // The first line with words must be the header; its two words are rejoined with a
            // single space, so extra spaces or tabs between them still match.
            if (words.size() != 2 || concat(words[0], " ", words[1]) != kProgressHeader)
                return refused("it is not a progress file of this version of the game");
            headerRead = true;
            continue;
        }
        LineRead read = readMissionLine(words);
        if (!read.error.empty()) return refused(read.error);
        if (!read.index) {
            ++parse.ignoredLines;
            continue;
        }
        const auto index = static_cast<std::size_t>(*read.index);
        if (seen[index]) return refused(concat("mission ", words[1], " is named twice"));
        seen[index] = true;
        parse.progress.missions[index] = read.record;
    }
    // Reached when the text held only blank or comment lines, or nothing at all.
    if (!headerRead) return refused("it is empty");
    return parse;
}

std::string progressText(const CampaignProgress& progress) {
    std::ostringstream out;
    out << kProgressHeader << '\n';
    for (int k = 0; k < kMissionCount; ++k) {
        const MissionRecord& r = progress.missions[static_cast<std::size_t>(k)];
        // An unplayed record is left out; reading the text back leaves that record at zero, the
        // same as before.
        if (!r.played()) continue;
        out << "mission " << missionCodeAt(k) << " won " << r.won << " lost " << r.lost << " drawn "
            << r.drawn << " best " << r.bestTurns << '\n';
    }
    return out.str();
}

void recordResult(CampaignProgress& progress, int index, int result, int turns) {
    // An index outside 0..17 is ignored.
    if (index < 0 || index >= kMissionCount) return;
    MissionRecord& r = progress.missions[static_cast<std::size_t>(index)];
    // Counters stop at kProgressCountLimit instead of growing, so the written text stays within
    // what countOf accepts.
    const auto bump = [](int& count) { count = count < kProgressCountLimit ? count + 1 : count; };
    switch (result) {
        case kResultCompleted: {
            bump(r.won);
            // The turns are clamped to 1..kProgressCountLimit, so a win always stores a nonzero
            // best (turns 0 is stored as 1). This keeps wins and best paired, as readMissionLine
            // demands.
            const int taken = turns < 1                     ? 1
                              : turns > kProgressCountLimit ? kProgressCountLimit
                                                            : turns;
            if (r.bestTurns == 0 || taken < r.bestTurns) r.bestTurns = taken;
            break;
        }
        case kResultDraw:
            bump(r.drawn);
            break;
        // Any other result value, unknown ones included, counts as a loss.
        default:
            bump(r.lost);
            break;
    }
}

bool allMissionsWon(const CampaignProgress& progress) {
    return !firstNotWon(progress);
}

std::optional<int> firstNotWon(const CampaignProgress& progress) {
    for (int k = 0; k < kMissionCount; ++k)
        if (progress.missions[static_cast<std::size_t>(k)].won == 0) return k;
    // Reached only when every record has at least one win.
    return std::nullopt;
}

// Only kResultFailed repeats the mission; any other result moves on. When nextMission gives
// nothing, the first mission not won is offered, or index itself once all are won.
int missionAfter(const CampaignProgress& progress, int index, int result) {
    if (result == kResultFailed) return index;
    if (const std::optional<int> next = nextMission(index)) return *next;
    return firstNotWon(progress).value_or(index);
}

}  // namespace vaskorr

// SPDX-License-Identifier: GPL-3.0-or-later
// The missions' words as built into the game: a whole named squad and the debriefings of every
// mission, and a loud complaint, with the line, about any source that is not well formed.
#include <gtest/gtest.h>

#include <algorithm>

#include "board/mission_texts.h"

namespace vaskorr {
namespace {

// Sentences end in '.', '!' or '?' before a blank or the end of the paragraph.
int sentences(const std::string& text) {
    // Each '.', '!' or '?' counts only when a blank or the end of the text follows it, so
    // "Commander, well done." gives 1 and "3.5 hours." also gives 1.
    int n = 0;
    for (std::size_t k = 0; k < text.size(); ++k)
        if ((text[k] == '.' || text[k] == '!' || text[k] == '?') &&
            (k + 1 == text.size() || text[k + 1] == ' '))
            ++n;
    return n;
}

TEST(MissionTexts, BuiltInTextsAreWellFormedAndComplete) {
    const MissionTexts& texts = missionTexts();
    // Parsing the built-in sources collects its complaints rather than stopping, so each one
    // becomes its own failure here and the checks below still run.
    for (const auto& e : texts.errors) ADD_FAILURE() << e;
    int paragraphs = 0;
    for (int campaign = 1; campaign <= 3; ++campaign) {
        for (int mission = 1; mission <= 6; ++mission) {
            SCOPED_TRACE(findMission(campaign, mission)->name);
            auto names = marineNames(campaign, mission);
            // These are the only squad sizes the parser accepts, as the "6 names" fault case below
            // shows.
            EXPECT_TRUE(names.size() == 5 || names.size() == 7 || names.size() == 10);
            for (const auto& name : names) {
                // Dropping five characters removes a title spelled like "SGT. " in the sources
                // below, leaving the bare surname, which must be a single word.
                std::string surname = name.starts_with(kSergeantTitle) ? name.substr(5) : name;
                EXPECT_FALSE(surname.empty());
                EXPECT_EQ(surname.find(' '), std::string::npos) << name;
            }
            for (int result : {kResultFailed, kResultDraw, kResultCompleted}) {
                const std::string& text = debriefing(campaign, mission, result);
                // An empty text means the mission has no paragraph for that result, as with KESH
                // 1, which cannot end in a draw; such results are not counted.
                if (text.empty()) continue;
                ++paragraphs;
                EXPECT_TRUE(sentences(text) >= 1 && sentences(text) <= 4) << text;
                EXPECT_TRUE(text.starts_with("Commander")) << text;
                EXPECT_EQ(text.find("  "), std::string::npos) << text;
            }
        }
    }
    // 39 of the 54 possible paragraphs (18 missions times 3 results), so 15 results have no text.
    EXPECT_EQ(paragraphs, 39);
}

TEST(MissionTexts, NamesDifferWithinASquad) {
    for (int campaign = 1; campaign <= 3; ++campaign)
        for (int mission = 1; mission <= 6; ++mission) {
            std::vector<std::string> names;
            for (const auto& n : marineNames(campaign, mission))
                names.push_back(n.starts_with(kSergeantTitle) ? n.substr(5) : n);
            std::sort(names.begin(), names.end());
            EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end())
                << findMission(campaign, mission)->name;
        }
}

struct FaultCase {
    const char* names;
    const char* debriefings;
    // Only a distinguishing part of the message, matched as a substring of any collected error.
    const char* complaint;
};

// The cases with empty sources rely on the completeness check, which reports paragraphs that no
// source supplies.
const FaultCase kFaults[] = {
    {"[KESH 9]\nSGT. A\n", "", "marine_names.txt line 1: not a mission: [KESH 9]"},
    {"# squads\nORPHAN\n[KESH 1]\n", "", "marine_names.txt line 2: text before the first"},
    {"[KESH 1]\nSGT. A\n\n[KESH 1]\nSGT. B\n", "", "line 4: second block for the same mission"},
    {"[KESH 1 success]\nSGT. A\n", "", "line 1: a names block has no kind: success"},
    {"[KESH 1]\nA\nB\nC\nD\nE\n", "", "KESH 1: slot 0 leads a squad and needs the title"},
    {"[KESH 3]\nSGT. A\nB\nC\nD\nE\nF\nG\nH\nI\nJ\n", "", "KESH 3: slot 5 leads a squad"},
    {"[TORVAK 3]\nSGT. A\nB\nC\nD\nE\nSGT. F\nG\n", "", "TORVAK 3: slot 5 is no sergeant"},
    {"[KESH 1]\nSGT. A\nB\nC\nD\nE\nF\n", "", "KESH 1: 6 names, not a squad of 5, 7 or 10"},
    {"", "[KESH 1 victory]\nWell done.\n", "debriefings.txt line 1: kind must be success"},
    {"", "[KESH 1 success]\nOne.\n\nTwo.\n", "line 1: one paragraph only"},
    {"", "[KESH 1 success]\nOne.\n[KESH 1 success]\nTwo.\n", "line 3: second paragraph for"},
    {"", "[KESH 1 draw]\nEven.\n", "KESH 1: cannot end in a draw, yet has a paragraph"},
    {"", "", "TORVAK 2: no draw paragraph"},
    {"", "", "VALDREN 6: no failure paragraph"},
    {"", "[]\n", "debriefings.txt line 1: not a mission: []"},
};

TEST(MissionTexts, FaultsInTheSourcesAreReportedWithTheirLine) {
    for (const auto& c : kFaults) {
        MissionTexts texts = parseMissionTexts(c.names, c.debriefings);
        // Other complaints the same input raises are ignored; one match is enough.
        bool found = std::any_of(texts.errors.begin(), texts.errors.end(), [&](const auto& e) {
            return e.find(c.complaint) != std::string::npos;
        });
        EXPECT_TRUE(found) << "expected \"" << c.complaint << "\"";
    }
}

TEST(MissionTexts, ParagraphLinesAreJoinedWithSingleBlanks) {
    // Leading and trailing blanks are trimmed from names and paragraph lines, the lines are joined
    // with one blank, and the empty line closes the paragraph.
    MissionTexts texts = parseMissionTexts("[KESH 1]\nSGT. ALPHA  \n  BRAVO\n",
                                           "[KESH 1 success]\n  Commander,  \nwell done.\n\n");
    // The first index is the mission, with KESH 1 at 0, and the second is the result.
    EXPECT_EQ(texts.debriefings[0][kResultCompleted], "Commander, well done.");
    EXPECT_EQ(texts.names[0], (std::vector<std::string>{"SGT. ALPHA", "BRAVO"}));
}

}  // namespace
}  // namespace vaskorr

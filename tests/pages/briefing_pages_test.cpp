// SPDX-License-Identifier: GPL-3.0-or-later
// The mission briefings as the game finds them: one page per mission beside the program, titled
// for its mission, quoting the objective the game itself shows, showing the plan of its map, and
// holding nothing Qt's rich-text browser cannot show (no script, no remote resource).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <regex>
#include <string>

#include "harness.h"
#include "page_text.h"

namespace vaskorr::test {
namespace {

namespace fs = std::filesystem;

fs::path pageOf(const MissionPage& m) {
    return programFolder() / "maps" / (m.code() + ".html");
}

// The first line flashObjective writes for a mission: its objective, word for word.
std::string objectiveLine(const MissionPage& m) {
    const ScriptRun run =
        runScript("set Campaign " + std::to_string(m.campaign) + "\nset Mission " +
                  std::to_string(m.mission) + "\ncall FlashInfo\ndump\n");
    for (const Json& message : run.lastDump()["messages"]) {
        const std::string text = message.get<std::string>();
        if (text.find_first_not_of(' ') != std::string::npos) return text;
    }
    return {};
}

std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return text;
}

// Every resource a page names (src= and href=) is a file beside it, never a remote one.
void expectOnlyLocalResources(const std::string& html) {
    static const std::regex kReference(R"re((src|href)\s*=\s*"([^"]*)")re");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), kReference);
         it != std::sregex_iterator(); ++it) {
        const std::string target = (*it)[2];
        EXPECT_EQ(target.find(':'), std::string::npos) << target;
        EXPECT_NE(target.rfind('/', 0), 0u) << target;
    }
}

void expectSafeAndBalanced(const std::string& html) {
    const std::string lower = lowerCase(html);
    EXPECT_EQ(lower.find("<script"), std::string::npos);
    EXPECT_EQ(lower.find("javascript:"), std::string::npos);
    EXPECT_FALSE(std::regex_search(lower, std::regex(R"(<[^>]*\son[a-z]+\s*=)")))
        << "an event attribute";
    EXPECT_EQ(tagFault(html), "");
    expectOnlyLocalResources(html);
}

TEST(BriefingPages, EveryMissionHasAPageForItsMissionQuotingTheGamesObjective) {
    for (const MissionPage& m : allMissions()) {
        SCOPED_TRACE(m.campaignName + " " + std::to_string(m.mission));
        const std::string html = readText(pageOf(m));
        ASSERT_FALSE(html.empty()) << pageOf(m) << " is missing or empty";
        const std::string objective = objectiveLine(m);
        ASSERT_FALSE(objective.empty());
        EXPECT_NE(html.find("&ldquo;" + htmlEscaped(objective) + "&rdquo;"), std::string::npos)
            << "the page does not quote \"" << objective << "\"";
        std::smatch title;
        ASSERT_TRUE(std::regex_search(html, title, std::regex("<title>([^<]+)</title>")));
        EXPECT_EQ(title[1].str().rfind(m.campaignName + " " + std::to_string(m.mission) + ": ", 0),
                  0u)
            << title[1];
        EXPECT_NE(html.find("<img src=\"" + m.code() + ".png\""), std::string::npos);
        for (const char* heading : {"Situation", "Orders", "The deck", "Forces", "Counsel"}) {
            EXPECT_NE(html.find(std::string("<h2>") + heading + "</h2>"), std::string::npos)
                << heading;
        }
        expectSafeAndBalanced(html);
    }
}

TEST(BriefingPages, HelpPageIsTitledSafeAndBalanced) {
    const std::string html = readText(programFolder() / "ctrlhelp.html");
    ASSERT_FALSE(html.empty());
    EXPECT_NE(html.find("<title>Vaskorr Field Controls</title>"), std::string::npos);
    expectSafeAndBalanced(html);
}

TEST(BriefingPages, TagCheckerFindsMisnestedAndUnclosedElements) {
    EXPECT_EQ(tagFault("<p>one<br><img src=\"a.png\"></p><table><tr><td>x</td></tr></table>"), "");
    EXPECT_NE(tagFault("<p><b>bold</p></b>"), "");
    EXPECT_NE(tagFault("<table><tr><td>x</tr></table>"), "");
    EXPECT_NE(tagFault("<ul><li>open"), "");
    EXPECT_NE(tagFault("</p>"), "");
}

// Each mission map the build compiles gets its plan beside it, and opening the map brings up a
// page that exists: the game's own path to the briefing leads to our file.
TEST(BriefingPages, EveryBuiltMissionMapOpensItsPageWithItsPlan) {
    int built = 0;
    for (const MissionPage& m : allMissions()) {
        const fs::path map = programFolder() / "maps" / (m.code() + ".map");
        if (!fs::exists(fs::path(VASKORR_MAP_SOURCES) / (m.code() + ".txt"))) continue;
        SCOPED_TRACE(m.code());
        ++built;
        if (VASKORR_PLANS_DRAWN) {  // the desktop build draws them
            EXPECT_TRUE(looksLikePng(programFolder() / "maps" / (m.code() + ".png")));
        }
        ScriptOptions options;
        options.programFolder = programFolder().string();
        options.checkInvariants = false;  // only the page shown is asked about here
        const ScriptRun run = runScript("load " + map.string() + "\ndump\n", options);
        const Json& briefing = run.lastDump()["briefing"];
        ASSERT_TRUE(briefing.is_string()) << "the game showed no briefing for " << map;
        fs::path shown = briefing.get<std::string>();
        if (shown.is_relative()) shown = programFolder() / shown;
        EXPECT_TRUE(fs::equivalent(shown, pageOf(m))) << shown;
    }
    if (built == 0) GTEST_SKIP() << "no mission map sources yet";
}

}  // namespace
}  // namespace vaskorr::test

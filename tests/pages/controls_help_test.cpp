// SPDX-License-Identifier: GPL-3.0-or-later
// The controls help: every key the main window answers, every caption a button can bear and every
// menu item are named, and each order's row states what the rules charge for it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/mission_framework.h"
#include "board/selection.h"
#include "page_text.h"
#include "state/panel.h"
#include "turn/turn_sequence.h"

namespace vaskorr::test {
namespace {

// Reads the help page from the folder the build puts it in. An unreadable file gives an empty
// string, which the first test asserts against before it searches.
std::string helpPage() {
    return readText(programFolder() / "ctrlhelp.html");
}

// The caption is escaped before it is wrapped, so "Move & Fire" is sought as "<b>Move &amp;
// Fire</b>", the form the page's HTML must hold.
std::string bold(const std::string& caption) {
    return "<b>" + htmlEscaped(caption) + "</b>";
}

// The table row that names a caption in bold; empty when there is none.
std::string rowOf(const std::string& html, const std::string& caption) {
    // Only a table cell that opens with the bold caption counts. A caption mentioned in bold
    // elsewhere on the page does not yield a row.
    const std::size_t at = html.find("<td>" + bold(caption));
    if (at == std::string::npos) return {};
    // The row runs from the nearest "<tr>" before the caption to the first "</tr>" after it. The
    // closing tag itself is not part of the slice.
    const std::size_t start = html.rfind("<tr>", at);
    const std::size_t end = html.find("</tr>", at);
    return html.substr(start, end - start);
}

TEST(ControlsHelp, NamesEveryKeyOfTheMainWindow) {
    const std::string html = helpPage();
    ASSERT_FALSE(html.empty());
    // Typed characters, the keys going down, and the modifiers of board clicks.
    for (const char* key :
         {"8", "6", "2", "4",  "9",  "3",    "1",     "7",  "b",    "d",     "n",
          "e", "o", "c", "F1", "F2", "Left", "Right", "Up", "Down", "Shift", "Ctrl"}) {
        // Each key must stand inside its own kbd element. The same character elsewhere in the text
        // does not satisfy the search.
        EXPECT_NE(html.find(std::string("<kbd>") + key + "</kbd>"), std::string::npos) << key;
    }
}

TEST(ControlsHelp, NamesEveryButtonCaptionAndMenuItem) {
    const std::string html = helpPage();
    const PanelState design;
    // The fixed captions come from the program's own constants and from a default PanelState.
    // Renaming a button there without changing the page fails this test.
    std::vector<std::string> captions = {kBeginMissionCaption,
                                         kEndTurnCaption,
                                         kNextMarineCaption,
                                         design[Button::MissionStatus].caption,
                                         design[Button::MoveAndFire].caption,
                                         design[Button::AboutFace].caption,
                                         design[Button::Undo].caption};
    // Captions the rules give as play goes on.
    for (const char* c :
         {"Open Door", "Close Door", "Storm Kinter", "Assault Cannon", "Heavy Flamer",
          "Power Sword", "Power Fist", "Overwatch", "Clear Jam", "Reload", "Get MOK", "Take MOK",
          "Open", "Get Arc", "Download", "Use Console", "Get Toxins", "Drop Toxins", "Attach"}) {
        captions.emplace_back(c);
    }
    for (const char* item : {"Game", "Open...", "Exit", "Options", "Blips Per Turn", "Normal", "x2",
                             "x3", "x4", "About"}) {
        captions.emplace_back(item);
    }
    for (const std::string& caption : captions) {
        // Only presence in bold is checked here, not that the caption sits in a table row.
        // EachOrderStatesItsCost checks the rows.
        EXPECT_NE(html.find(bold(caption)), std::string::npos) << caption;
    }
}

TEST(ControlsHelp, EachOrderStatesItsCost) {
    struct Cost {
        const char* caption;
        std::vector<const char*> texts;
    };
    // Each text is searched for within the caption's row only. Clear Jam carries two texts, one
    // per weapon, and both must appear in that one row.
    const std::vector<Cost> costs = {
        {"Begin Mission", {"free"}},
        {"End Turn", {"free"}},
        {"Next Marine", {"free"}},
        {"Mission Status", {"free"}},
        {"Undo", {"free"}},
        {"About Face", {"2 AP"}},
        {"Open Door", {"1 AP"}},
        {"Storm Kinter", {"1 AP a shot"}},
        {"Heavy Flamer", {"2 AP"}},
        {"Move & Fire", {"free"}},
        {"Power Sword", {"1 AP"}},
        {"Overwatch", {"2 AP"}},
        {"Clear Jam", {"1 AP kinter", "2 AP cannon"}},
        {"Reload", {"4 AP"}},
        {"Get MOK", {"1 AP"}},
        {"Take MOK", {"1 AP"}},
        {"Open", {"2 AP"}},
        {"Get Arc", {"2 AP"}},
        {"Download", {"4 AP"}},
        {"Use Console", {"4 AP"}},
        {"Get Toxins", {"2 AP"}},
        {"Drop Toxins", {"1 AP"}},
        {"Attach", {"2 AP"}},
    };
    const std::string html = helpPage();
    for (const Cost& c : costs) {
        const std::string row = rowOf(html, c.caption);
        // ASSERT stops the test at the first caption without a row, since the searches below would
        // run on an empty string.
        ASSERT_FALSE(row.empty()) << "no table row for " << c.caption;
        for (const char* text : c.texts) {
            EXPECT_NE(row.find(text), std::string::npos) << c.caption << ": " << text;
        }
    }
}

}  // namespace
}  // namespace vaskorr::test

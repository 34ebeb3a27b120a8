// SPDX-License-Identifier: GPL-3.0-or-later
// A bad source is refused with a message that names its line; no text makes the compiler crash.
#include <gtest/gtest.h>

#include <random>

#include "map_text.h"

namespace vaskorr {
namespace {

// A valid source to break: a 3 x 2 board; the grid rows are lines 7 and 8.
constexpr const char* kGood =
    "vaskorr-map 1\n"
    "version 2\n"
    "campaign 1\n"
    "mission 1\n"
    "area 0 2 0 1\n"
    "grid\n"
    "|#.E|\n"
    "|#+ |\n";

// One way to break kGood, with the line and the message fragment the compiler must report for it.
struct BadSource {
    const char* what;
    std::string text;
    int line;             // the line the message must name (0: the source as a whole)
    const char* message;  // a piece of the message
};

// Replaces only the first occurrence of `from` in kGood; the EXPECT_NE fails the test when a
// case's `from` text is not in kGood.
std::string with(const std::string& from, const std::string& to) {
    std::string text = kGood;
    std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

const std::vector<BadSource>& badSources() {
    static const std::vector<BadSource> cases = {
        {"empty text", "", 0, "no 'vaskorr-map' line"},
        {"unknown format", with("vaskorr-map 1", "vaskorr-map 2"), 1, "format 2 is not known"},
        {"no version", with("version 2\n", ""), 0, "no 'version' line"},
        {"no grid", with("grid\n|#.E|\n|#+ |\n", ""), 0, "no 'grid' section"},
        {"unknown keyword", std::string(kGood) + "colour red\n", 9, "unknown keyword 'colour'"},
        {"second version", with("campaign", "version 3\ncampaign"), 3, "second 'version' line"},
        {"bad number", with("mission 1", "mission one"), 4, "'one' is not a whole number"},
        {"number too big", with("campaign 1", "campaign 40000"), 3, "out of range"},
        {"too few area numbers", with("area 0 2 0 1", "area 0 2 0"), 5, "takes 4 numbers"},
        {"area off the board", with("area 0 2 0 1", "area 0 51 0 1"), 5, "must lie in 0..50"},
        {"area reversed", with("area 0 2 0 1", "area 2 0 0 1"), 5, "must lie in 0..50"},
        {"row too narrow", with("|#+ |", "|#+|"), 8, "2 cells wide; it needs 3"},
        {"row missing", with("|#+ |\n", ""), 6, "has 1 rows; it needs 2"},
        {"unknown character", with("|#+ |", "|#Q |"), 8, "unknown grid character 'Q'"},
        {"byte beyond ASCII", with("|#+ |", "|#\xC3 |"), 8, "byte 0xC3"},
        {"tab in a row", with("|#+ |", "|#+\t|"), 8, "unknown grid character byte 0x09"},
        {"no closing bar", with("|#+ |", "|#+ "), 8, "no closing '|'"},
        {"text after the row", with("|#+ |", "|#+ | 7"), 8, "unexpected text"},
        {"row outside a section", std::string(kGood) + "cell 0 0 fire=1\n|#.E|\n", 10,
         "outside a 'grid' or 'styles' section"},
        {"grid argument", with("grid\n", "grid half\n"), 6, "takes nothing or 'full'"},
        {"old layout with campaign", with("version 2", "version 1"), 3, "old-layout map"},
        {"no campaign", with("campaign 1\n", ""), 0, "no 'campaign' line"},
        {"style out of range", with("grid", "floor-style 27\ngrid"), 6, "style from 1 to 26"},
        {"style on void", std::string(kGood) + "styles\n|...|\n|..b|\n", 11,
         "without floor or wall"},
        {"unknown style", std::string(kGood) + "styles\n|.7.|\n|...|\n", 10,
         "unknown style character '7'"},
        {"styles not over the grid", std::string(kGood) + "styles full\n", 9, "same cells"},
        {"cell off the board", std::string(kGood) + "cell 51 0 fire=1\n", 9, "off the board"},
        {"cell layer unknown", std::string(kGood) + "cell 1 1 smoke=1\n", 9, "not LAYER=VALUE"},
        {"cell without values", std::string(kGood) + "cell 1 1\n", 9, "at least one"},
        {"cell value missing", std::string(kGood) + "cell 1 1 fire=\n", 9, "number is missing"},
        {"cell set twice", std::string(kGood) + "cell 1 1 fire=1\ncell 1 1 path=2 fire=2\n", 10,
         "set twice (first on line 9)"},
    };
    return cases;
}

TEST(MapTextErrors, EachBadSourceNamesItsLine) {
    // The unbroken source must compile first, or every case below could fail for a reason
    // unrelated to its edit.
    ASSERT_TRUE(compileMapText(kGood).map.has_value());
    for (const BadSource& bad : badSources()) {
        SCOPED_TRACE(bad.what);
        MapTextParse parse = compileMapText(bad.text);
        EXPECT_FALSE(parse.map.has_value());
        // One edit may cause several errors, so a case passes when any one of them has both the
        // line and the message fragment.
        bool found = false;
        for (const MapTextError& e : parse.errors)
            found =
                found || (e.line == bad.line && e.message.find(bad.message) != std::string::npos);
        std::string all;
        for (const MapTextError& e : parse.errors) all += "\n  " + describe(e);
        EXPECT_TRUE(found) << "want line " << bad.line << " '" << bad.message << "', got:" << all;
    }
}

// Two hundred unknown-keyword lines after kGood must give at most 30 errors, the last a summary
// mentioning more. The order check stops before that summary, whose line is not constrained.
TEST(MapTextErrors, ManyFaultsAreCappedAndKeptInLineOrder) {
    std::string text = kGood;
    for (int n = 0; n < 200; ++n) text += "nonsense\n";
    MapTextParse parse = compileMapText(text);
    ASSERT_FALSE(parse.map.has_value());
    ASSERT_LE(parse.errors.size(), 30u);
    EXPECT_NE(parse.errors.back().message.find("more"), std::string::npos);
    for (std::size_t k = 1; k + 1 < parse.errors.size(); ++k)
        EXPECT_LE(parse.errors[k - 1].line, parse.errors[k].line);
}

// Mangled sources (bytes changed, lines cut or doubled) either compile or report errors; the
// compiler never crashes and never does both.
TEST(MapTextErrors, MangledSourcesNeverCrash) {
    // The fixed seed makes every run mutate the source the same way, so a failing text can be
    // reproduced.
    std::mt19937 rng(99);
    // A uniform index in 0..n-1; n must not be zero, which is why the text is never left empty.
    auto below = [&](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng);
    };
    // The base adds a styles section and a marker cell line, so mutations also reach those parts
    // of the parser.
    const std::string base = std::string(kGood) + "styles\n|a. |\n|.. |\ncell 2 1 marker=3\n";
    for (int n = 0; n < 2000; ++n) {
        std::string text = base;
        // One to four edits per text: overwrite a byte with any of 256 values, erase up to 11
        // bytes, or insert a copy of up to 19 bytes taken from anywhere in the text.
        for (int edits = 1 + static_cast<int>(below(4)); edits > 0; --edits) {
            std::size_t at = below(text.size());
            switch (below(3)) {
                case 0:
                    text[at] = static_cast<char>(below(256));
                    break;
                case 1:
                    text.erase(at, below(12));
                    break;
                default:
                    text.insert(at, text.substr(below(text.size()), below(20)));
                    break;
            }
            // An erase can empty the text; a lone '|' keeps the next below(text.size()) call from
            // getting zero.
            if (text.empty()) text += '|';
        }
        MapTextParse parse = compileMapText(text);
        // A result with both a map and errors, or with neither, fails, and the mangled text is
        // printed so the case can be replayed.
        EXPECT_NE(parse.map.has_value(), !parse.errors.empty()) << text;
    }
}

}  // namespace
}  // namespace vaskorr

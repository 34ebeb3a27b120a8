// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/mission_texts.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "board/embedded_texts.h"

namespace vaskorr {
namespace {

// A bracketed header and the lines under it, up to the next header.
struct Block {
    // Index into allMissions(), and so into the names and debriefings arrays.
    int index = -1;    // mission, 0..17
    std::string kind;  // "success", "failure", "draw" (debriefings); empty (names)
    // The header's line number, used in later error messages about the block.
    int line = 0;
    std::vector<std::string> lines;
};

struct Source {
    std::string_view text;
    const char* file;
};

// Spaces, tabs and carriage returns are stripped at both ends, so CRLF text reads like LF; an
// all-blank line gives "".
std::string trimmed(std::string_view s) {
    auto b = s.find_first_not_of(" \t\r");
    if (b == std::string_view::npos) return {};
    auto e = s.find_last_not_of(" \t\r");
    return std::string(s.substr(b, e - b + 1));
}

// Splits on single spaces and skips empty pieces, so runs of blanks give no empty words; tabs are
// not separators.
std::vector<std::string> words(const std::string& s) {
    std::vector<std::string> out;
    for (std::size_t at = 0; at < s.size();) {
        // find returns npos past the last word; min clamps it to the end of the string.
        std::size_t end = std::min(s.find(' ', at), s.size());
        if (end > at) out.push_back(s.substr(at, end - at));
        at = end + 1;
    }
    return out;
}

// Exact match against the mission names; the position found is the same index missionIndex gives.
std::optional<int> missionByName(const std::string& name) {
    auto missions = allMissions();
    for (std::size_t k = 0; k < missions.size(); ++k)
        if (name == missions[k].name) return static_cast<int>(k);
    return std::nullopt;
}

std::string where(const Source& src, int line) {
    return std::string(src.file) + " line " + std::to_string(line) + ": ";
}

// Reads "[KESH 1]" or "[KESH 1 success]"; nullopt (and an error) for anything else.
std::optional<Block> parseHeader(const Source& src, const std::string& line, int lineNo,
                                 std::vector<std::string>& errors) {
    // The brackets are stripped, so "[KESH 1 success]" gives KESH, 1, success. The first two words
    // are rejoined with one blank, so "[KESH   1]" still names "KESH 1".
    std::vector<std::string> w = words(line.substr(1, line.size() - 2));
    std::optional<int> index;
    if (w.size() == 2 || w.size() == 3) index = missionByName(w[0] + " " + w[1]);
    if (!index) {
        errors.push_back(where(src, lineNo) + "not a mission: " + line);
        return std::nullopt;
    }
    return Block{*index, w.size() == 3 ? w[2] : std::string(), lineNo, {}};
}

// Splits a source into its blocks. Blank lines and lines starting with '#' carry no text.
std::vector<Block> parseBlocks(const Source& src, std::vector<std::string>& errors) {
    std::vector<Block> blocks;
    bool skipping = false;  // inside a block whose header was refused
    int lineNo = 0;
    // Using <= processes a last line with no newline. A trailing newline yields one extra empty
    // line, which only adds a blank to the last block.
    for (std::size_t at = 0; at <= src.text.size();) {
        std::size_t end = std::min(src.text.find('\n', at), src.text.size());
        std::string line = trimmed(src.text.substr(at, end - at));
        at = end + 1;
        ++lineNo;
        if (line.empty() || line.front() == '#') {
            // Blank and comment lines enter the current block as empty lines. That is how
            // joinParagraph detects gaps, and readNames drops them.
            if (!blocks.empty() && !skipping) blocks.back().lines.emplace_back();
            continue;
        }
        if (line.front() == '[' && line.back() == ']') {
            std::optional<Block> header = parseHeader(src, line, lineNo, errors);
            // After a refused header, every line is skipped until the next valid header.
            skipping = !header;
            if (header) blocks.push_back(std::move(*header));
        } else if (blocks.empty() && !skipping) {
            errors.push_back(where(src, lineNo) + "text before the first [mission] header");
            skipping = true;
        } else if (!skipping) {
            blocks.back().lines.push_back(line);
        }
    }
    return blocks;
}

bool isSergeant(const std::string& name) {
    return name.starts_with(kSergeantTitle);
}

void readNames(const Source& src, MissionTexts& texts) {
    for (Block& b : parseBlocks(src, texts.errors)) {
        auto& names = texts.names[static_cast<std::size_t>(b.index)];
        // A names block must have no kind, and each mission takes one block only; its empty lines
        // are not kept as names.
        if (!b.kind.empty())
            texts.errors.push_back(where(src, b.line) + "a names block has no kind: " + b.kind);
        else if (!names.empty())
            texts.errors.push_back(where(src, b.line) + "second block for the same mission");
        else
            std::copy_if(b.lines.begin(), b.lines.end(), std::back_inserter(names),
                         [](const std::string& l) { return !l.empty(); });
    }
}

// Maps a kind to its result constant; -1 means the kind is unknown.
int resultOfKind(const std::string& kind) {
    if (kind == "failure") return kResultFailed;
    if (kind == "draw") return kResultDraw;
    if (kind == "success") return kResultCompleted;
    return -1;
}

// A paragraph's lines joined by single blanks; blank lines inside it are not allowed.
std::string joinParagraph(const std::vector<std::string>& lines, bool& gap) {
    std::string text;
    bool ended = false;
    // gap is set only when text follows a blank line that came after text. Leading or trailing
    // blanks pass: "A", "", "B" gives "A B" with gap true.
    gap = false;
    for (const std::string& l : lines) {
        if (l.empty()) {
            ended = !text.empty();
            continue;
        }
        gap = gap || ended;
        if (!text.empty()) text += ' ';
        text += l;
    }
    return text;
}

void readDebriefings(const Source& src, MissionTexts& texts) {
    for (Block& b : parseBlocks(src, texts.errors)) {
        int result = resultOfKind(b.kind);
        if (result < 0) {
            texts.errors.push_back(where(src, b.line) + "kind must be success, failure or draw");
            continue;
        }
        std::string& slot =
            texts.debriefings[static_cast<std::size_t>(b.index)][static_cast<std::size_t>(result)];
        bool gap = false;
        std::string text = joinParagraph(b.lines, gap);
        // The first paragraph for a result wins; later ones are only reported.
        if (!slot.empty())
            texts.errors.push_back(where(src, b.line) + "second paragraph for the same result");
        else if (gap)
            texts.errors.push_back(where(src, b.line) + "one paragraph only, without blank lines");
        else
            slot = std::move(text);
    }
}

bool canDraw(int index) {
    return allMissions()[static_cast<std::size_t>(index)].rules.canEndInDraw;
}

// Every mission needs a whole squad of names and its paragraphs.
void checkComplete(MissionTexts& texts) {
    auto missions = allMissions();
    for (std::size_t k = 0; k < missions.size(); ++k) {
        std::string mission = missions[k].name;
        const auto& names = texts.names[k];
        // A squad has 5, 7 or 10 names; any other count is reported and its titles go unchecked.
        if (names.size() != 5 && names.size() != 7 && names.size() != 10) {
            texts.errors.push_back(mission + ": " + std::to_string(names.size()) +
                                   " names, not a squad of 5, 7 or 10");
        } else {
            for (std::size_t slot = 0; slot < names.size(); ++slot) {
                // Slot 0 always leads, and slot 5 leads only in a squad of 10. A leader's name
                // must start with the sergeant title, and no other name may.
                bool leads = slot == 0 || (slot == 5 && names.size() == 10);
                if (isSergeant(names[slot]) != leads)
                    texts.errors.push_back(mission + ": slot " + std::to_string(slot) +
                                           (leads ? " leads a squad and needs the title "
                                                  : " is no sergeant and takes no title ") +
                                           kSergeantTitle);
            }
        }
        const auto& paragraphs = texts.debriefings[k];
        if (paragraphs[kResultCompleted].empty())
            texts.errors.push_back(mission + ": no success paragraph");
        if (paragraphs[kResultFailed].empty())
            texts.errors.push_back(mission + ": no failure paragraph");
        // A draw paragraph is needed exactly when the mission can end in a draw. The equality
        // catches both a missing paragraph and an unwanted one.
        if (paragraphs[kResultDraw].empty() == canDraw(static_cast<int>(k)))
            texts.errors.push_back(mission + (canDraw(static_cast<int>(k))
                                                  ? ": no draw paragraph"
                                                  : ": cannot end in a draw, yet has a paragraph"));
    }
}

}  // namespace

// Errors are collected in texts.errors, not thrown. The completeness check runs last, once both
// sources have filled the arrays.
MissionTexts parseMissionTexts(std::string_view names, std::string_view debriefings) {
    MissionTexts texts;
    readNames({names, "marine_names.txt"}, texts);
    readDebriefings({debriefings, "debriefings.txt"}, texts);
    checkComplete(texts);
    return texts;
}

const MissionTexts& missionTexts() {
    // Parsed once, on first use, from the texts compiled into the core.
    static const MissionTexts texts =
        parseMissionTexts(embedded::marine_names, embedded::debriefings);
    return texts;
}

std::span<const std::string> marineNames(int campaign, int mission) {
    int k = missionIndex(campaign, mission);
    // An out-of-range pair gives an empty span.
    if (k < 0) return {};
    return missionTexts().names[static_cast<std::size_t>(k)];
}

const std::string& debriefing(int campaign, int mission, int result) {
    // A static empty string is returned for any bad pair or result, so the reference is always
    // valid.
    static const std::string none;
    int k = missionIndex(campaign, mission);
    if (k < 0 || result < 0 || result > 2) return none;
    return missionTexts()
        .debriefings[static_cast<std::size_t>(k)][static_cast<std::size_t>(result)];
}

}  // namespace vaskorr

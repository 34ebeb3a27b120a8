// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a map source line by line: comments and blank lines, keyword lines, grid rows.
#include <algorithm>
#include <charconv>

#include "legend.h"
#include "map_source.h"
#include "state/text.h"

namespace vaskorr::maptext {
namespace {

// take() returns at most 25 errors, earliest lines first, plus one "... and N more" entry. add()
// stores at most 1000 and only counts the rest, so a badly broken file cannot grow the list past
// that.
constexpr std::size_t kShownErrors = 25;
constexpr std::size_t kKeptErrors = 1000;

// Only spaces and tabs count as blanks. An empty or all-blank input gives an empty view.
std::string_view trimLeft(std::string_view s) {
    std::size_t start = s.find_first_not_of(" \t");
    return start == std::string_view::npos ? std::string_view{} : s.substr(start);
}

std::string_view trim(std::string_view s) {
    s = trimLeft(s);
    std::size_t end = s.find_last_not_of(" \t");
    return end == std::string_view::npos ? std::string_view{} : s.substr(0, end + 1);
}

// Splits on runs of spaces and tabs, so "  area  1 2" gives "area", "1", "2". The views point into
// the text given to run and live only as long as it does.
std::vector<std::string_view> words(std::string_view s) {
    std::vector<std::string_view> out;
    while (!(s = trimLeft(s)).empty()) {
        std::size_t end = s.find_first_of(" \t");
        out.push_back(s.substr(0, end));
        s = end == std::string_view::npos ? std::string_view{} : s.substr(end);
    }
    return out;
}

// A number of the map file: a whole number in -32768..32767.
std::optional<i16> readNumber(std::string_view word, int line, ErrorList& errors) {
    // Reading into long long lets a too-big but well-formed number be reported as out of range,
    // not as "not a number". Past long long, from_chars sets result_out_of_range but still
    // consumes the digits, so it gets the same message.
    long long value = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    // Every character must be consumed. "12x" stops at 'x' and "+5" is refused by from_chars, so
    // both become "not a whole number".
    bool whole = !word.empty() && end == word.data() + word.size();
    if (whole && ec == std::errc{} && value >= -32768 && value <= 32767)
        return static_cast<i16>(value);
    if (word.empty())
        errors.add(line, "a number is missing");
    else if (whole)
        errors.add(line, quotedWord(word) + " is out of range (-32768..32767)");
    else
        errors.add(line, quotedWord(word) + " is not a whole number");
    return std::nullopt;
}

// Use each Parser for one run only, because run moves source_ out.
class Parser {
  public:
    explicit Parser(ErrorList& errors) : errors_(errors) {}

    Source run(std::string_view text) {
        int number = 0;
        while (!text.empty() || number == 0) {
            std::size_t end = text.find('\n');
            std::string_view line = text.substr(0, end);
            text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
            // Drops one trailing '\r', so CRLF files read like LF files.
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            readLine(++number, line);
        }
        return std::move(source_);
    }

  private:
    void readLine(int number, std::string_view line) {
        std::string_view content = trimLeft(line);
        // Blank and comment lines leave current_ untouched, so they may sit between the rows of a
        // grid section.
        if (content.empty() || content.front() == '#') return;
        if (content.front() == '|') return readRow(number, content.substr(1));
        current_ = nullptr;  // a keyword ends any grid section
        // On keyword lines everything from the first '#' is ignored. When there is no '#', find
        // gives npos and substr keeps the rest.
        std::size_t comment = content.find('#');
        readKeyword(number, words(content.substr(0, comment)));
    }

    void readRow(int number, std::string_view afterBar) {
        // The row's cells are kept exactly as written between the bars, spaces included. Only the
        // text after the closing bar is trimmed, and it must be empty or a comment.
        std::size_t close = afterBar.find('|');
        if (close == std::string_view::npos)
            return errors_.add(number, "grid row has no closing '|'");
        std::string_view rest = trim(afterBar.substr(close + 1));
        if (!rest.empty() && rest.front() != '#')
            return errors_.add(number, "unexpected text after the grid row's closing '|'");
        // The bar and trailing-text checks come first, so a malformed row outside a section
        // reports only its format fault.
        if (current_ == nullptr)
            return errors_.add(number, "grid row outside a 'grid' or 'styles' section");
        current_->rows.push_back(Row{number, std::string(afterBar.substr(0, close))});
    }

    void readKeyword(int number, const std::vector<std::string_view>& w) {
        if (w.empty()) return;
        std::string_view key = w.front();
        std::vector<std::string_view> args(w.begin() + 1, w.end());
        // 'area' takes four numbers and every other header takes one.
        if (key == "vaskorr-map") return readHeader(number, source_.format, key, args, 1);
        if (key == "version") return readHeader(number, source_.version, key, args, 1);
        if (key == "campaign") return readHeader(number, source_.campaign, key, args, 1);
        if (key == "mission") return readHeader(number, source_.mission, key, args, 1);
        if (key == "area") return readHeader(number, source_.area, key, args, 4);
        if (key == "floor-style") return readHeader(number, source_.floorStyle, key, args, 1);
        if (key == "wall-style") return readHeader(number, source_.wallStyle, key, args, 1);
        if (key == "grid") return openSection(number, source_.grid, key, args);
        if (key == "styles") return openSection(number, source_.styles, key, args);
        if (key == "cell") return readCell(number, args);
        errors_.add(number, "unknown keyword '" + std::string(key) + "'");
    }

    // A line of 0 means "not seen yet", which works because line numbers start at 1. On a
    // duplicate the first line stays in effect.
    bool firstTime(int number, int previous, std::string_view key) {
        if (previous == 0) return true;
        errors_.add(number, "second '" + std::string(key) + "' line (the first is on line " +
                                std::to_string(previous) + ")");
        return false;
    }

    void readHeader(int number, HeaderLine& header, std::string_view key,
                    const std::vector<std::string_view>& args, std::size_t count) {
        if (!firstTime(number, header.line, key)) return;
        // The line is recorded before the count check. A header with the wrong count still counts
        // as seen, so a later repeat is reported as a duplicate, while ok stays false.
        header.line = number;
        if (args.size() != count) {
            errors_.add(number, quotedWord(key) + " takes " + std::to_string(count) +
                                    (count == 1 ? " number" : " numbers") + ", found " +
                                    std::to_string(args.size()));
            return;
        }
        // ok stays true only if every argument reads. A failed number is stored as 0, so values
        // keeps one entry per argument: "area 0 x 0 50" stores 0,0,0,50 with ok false.
        header.ok = true;
        for (std::string_view a : args) {
            auto value = readNumber(a, number, errors_);
            header.ok = header.ok && value.has_value();
            header.values.push_back(value.value_or(0));
        }
    }

    void openSection(int number, Section& section, std::string_view key,
                     const std::vector<std::string_view>& args) {
        bool whole = args.size() == 1 && args.front() == "full";
        if (!args.empty() && !whole)
            errors_.add(number, quotedWord(key) + " takes nothing or 'full'");
        // A bad argument is reported before the duplicate check, and the section still opens as if
        // plain. A duplicate returns before current_ is set, and readLine has already cleared it,
        // so the rows below are reported as outside a section.
        if (!firstTime(number, section.line, key)) return;
        section.line = number;
        section.whole = whole;
        current_ = &section;
    }

    void readCell(int number, const std::vector<std::string_view>& args) {
        if (args.size() < 3) {
            errors_.add(number, "'cell' takes X Y and at least one LAYER=VALUE");
            return;
        }
        auto x = readNumber(args[0], number, errors_);
        auto y = readNumber(args[1], number, errors_);
        // Both coordinates are read before giving up, so each bad one gets its own message.
        if (!x || !y) return;
        if (!onGrid(*x, *y)) {
            errors_.add(number, concat("cell ", cellText(*x, *y), " is off the board (0..50)"));
            return;
        }
        // Each setting is checked and stored on its own. One bad setting does not drop the others
        // on the line.
        for (std::size_t k = 2; k < args.size(); ++k) readSetting(number, *x, *y, args[k]);
    }

    void readSetting(int number, int x, int y, std::string_view setting) {
        std::size_t eq = setting.find('=');
        std::string_view name = setting.substr(0, eq);
        auto layer = std::find(kLayerNames.begin(), kLayerNames.end(), name);
        // A missing '=' leaves name as the whole word, so it gets the same message as an unknown
        // layer. "floor==3" passes "=3" to readNumber, which rejects it.
        if (eq == std::string_view::npos || layer == kLayerNames.end()) {
            errors_.add(number, quotedWord(setting) +
                                    " is not LAYER=VALUE (layers: floor object occupant index "
                                    "fire door marker path score spare9 spare10)");
            return;
        }
        if (auto value = readNumber(setting.substr(eq + 1), number, errors_))
            source_.overrides.push_back(
                Override{number, x, y, static_cast<int>(layer - kLayerNames.begin()), *value});
    }

    ErrorList& errors_;
    Source source_;
    // Points at source_.grid or source_.styles while a section is open, so it is valid only until
    // run moves source_ out.
    Section* current_ = nullptr;
};

}  // namespace

// The parser adds messages in line order, so once the list is full the kept ones are the earliest.
void ErrorList::add(int line, std::string message) {
    if (errors_.size() < kKeptErrors)
        errors_.push_back(MapTextError{line, std::move(message)});
    else
        ++dropped_;
}

std::vector<MapTextError> ErrorList::take() {
    // stable_sort keeps messages of the same line in the order they were added.
    std::stable_sort(errors_.begin(), errors_.end(),
                     [](const MapTextError& a, const MapTextError& b) { return a.line < b.line; });
    std::size_t more = dropped_;
    // For example, with 30 kept and 5 dropped, 25 are kept and more = 5 + 5 = 10.
    if (errors_.size() > kShownErrors) {
        more += errors_.size() - kShownErrors;
        errors_.resize(kShownErrors);
    }
    if (more > 0) errors_.push_back(MapTextError{0, "... and " + std::to_string(more) + " more"});
    return std::move(errors_);
}

Source parseSource(std::string_view text, ErrorList& errors) {
    // Errors are appended to the caller's list, which may already hold messages.
    return Parser(errors).run(text);
}

}  // namespace vaskorr::maptext

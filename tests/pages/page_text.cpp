// SPDX-License-Identifier: GPL-3.0-or-later
#include "page_text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <iterator>
#include <regex>

namespace vaskorr::test {

// A mission's code is its campaign number followed by its mission number. The list therefore runs
// 11 to 16, 21 to 26 and 31 to 36, in that order.
std::vector<MissionPage> allMissions() {
    const std::array<const char*, 3> names = {"KESH", "TORVAK", "VALDREN"};
    std::vector<MissionPage> missions;
    for (int c = 1; c <= 3; ++c) {
        for (int m = 1; m <= 6; ++m) missions.push_back({c, m, names[c - 1]});
    }
    return missions;
}

std::filesystem::path programFolder() {
    // VASKORR_BIN_DIR is defined by the build as the folder the game is built into.
    return VASKORR_BIN_DIR;
}

std::string readText(const std::filesystem::path& path) {
    // Binary mode keeps the bytes unchanged. A file that fails to open yields an empty string, not
    // an error.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string tagFault(const std::string& html) {
    // Void elements take no end tag. They are skipped rather than pushed onto the stack.
    static const std::array<std::string, 6> kVoid = {"meta", "img", "br", "hr", "link", "col"};
    // Group 1 captures the slash of an end tag and group 2 the element's name. Attributes up to
    // the first '>' are ignored. Comments and doctypes do not match, because the name must begin
    // with a letter.
    static const std::regex kTag(R"(<(/?)([A-Za-z][A-Za-z0-9]*)[^>]*>)");
    std::vector<std::string> open;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), kTag);
         it != std::sregex_iterator(); ++it) {
        // Names are lower-cased, so <TD> and </td> pair up.
        std::string name = (*it)[2];
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
        if (std::find(kVoid.begin(), kVoid.end(), name) != kVoid.end()) continue;
        if ((*it)[1].length() == 0) {
            open.push_back(name);
        } else if (open.empty() || open.back() != name) {
            return "</" + name + "> at offset " + std::to_string(it->position()) + " closes " +
                   (open.empty() ? std::string("nothing") : "<" + open.back() + ">");
        } else {
            open.pop_back();
        }
    }
    // When elements stay open, only the innermost one is named.
    return open.empty() ? std::string() : "<" + open.back() + "> is never closed";
}

std::string htmlEscaped(const std::string& text) {
    std::string out;
    for (char ch : text) {
        // Only these three characters are replaced. Quotes pass through unchanged.
        if (ch == '&') {
            out += "&amp;";
        } else if (ch == '<') {
            out += "&lt;";
        } else if (ch == '>') {
            out += "&gt;";
        } else {
            out += ch;
        }
    }
    return out;
}

bool looksLikePng(const std::filesystem::path& path) {
    const std::string bytes = readText(path);
    // Compares the file's first bytes with the PNG signature. A shorter or unreadable file gives
    // false.
    return bytes.rfind("\x89PNG\r\n\x1a\n", 0) == 0;
}

}  // namespace vaskorr::test

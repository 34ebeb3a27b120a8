// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the built pages as text: the files beside the game, the missions they belong to, and a
// check that their tags open and close in order.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vaskorr::test {

struct MissionPage {
    int campaign;
    int mission;
    std::string campaignName;  // KESH, TORVAK, VALDREN
    std::string code() const { return std::to_string(campaign) + std::to_string(mission); }
};

// The eighteen missions in campaign order.
std::vector<MissionPage> allMissions();

// The folder the game runs from, where the build puts maps/ and ctrlhelp.html.
std::filesystem::path programFolder();

// The whole file; empty when it cannot be read.
std::string readText(const std::filesystem::path& path);

// Empty when every element that is opened is closed in order (void elements such as <img> and
// <meta> need no end tag); otherwise the first fault found.
std::string tagFault(const std::string& html);

// The text with &, < and > written as HTML writes them.
std::string htmlEscaped(const std::string& text);

// True when the file begins with the PNG signature.
bool looksLikePng(const std::filesystem::path& path);

}  // namespace vaskorr::test

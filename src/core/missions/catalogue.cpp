// SPDX-License-Identifier: GPL-3.0-or-later
#include "missions/catalogue.h"

#include <array>
#include <cctype>
#include <string_view>

#include "board/embedded_texts.h"

namespace vaskorr {
namespace {

// Indexed by campaign minus one, as campaignName does.
constexpr std::array<const char*, kCampaignCount> kCampaignNames{"KESH", "TORVAK", "VALDREN"};

bool startsWith(std::string_view text, std::string_view head) {
    // substr clamps to the text, so a text shorter than the head just compares unequal.
    return text.substr(0, head.size()) == head;
}

// "burn out the brood chamber." from "# KESH 1: burn out the brood chamber.", with a capital.
std::string blurbOf(std::string_view comment) {
    // With no ": ", only the leading two characters (the "# ") are dropped. The cast to unsigned
    // char keeps toupper defined for negative chars.
    const auto colon = comment.find(": ");
    std::string blurb(colon == std::string_view::npos ? comment.substr(2)
                                                      : comment.substr(colon + 2));
    if (!blurb.empty())
        blurb[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(blurb[0])));
    return blurb;
}

// The entry a "mission CM" line names, or nullptr for a code outside the campaigns.
MissionInfo* entryFor(std::vector<MissionInfo>& missions, std::string_view code) {
    // The code must be exactly two characters, each read as a digit. A negative missionIndex gives
    // nullptr.
    if (code.size() != 2) return nullptr;
    const int index = missionIndex(code[0] - '0', code[1] - '0');
    return index < 0 ? nullptr : &missions[static_cast<std::size_t>(index)];
}

void readHeadLine(MissionInfo& mission, std::string_view line) {
    // Lines with none of the three prefixes are ignored. A repeated prefix overwrites the earlier
    // text.
    if (startsWith(line, "# "))
        mission.blurb = blurbOf(line);
    else if (startsWith(line, "title "))
        mission.title = line.substr(6);
    else if (startsWith(line, "objective "))
        mission.objective = line.substr(10);
}

}  // namespace

std::string campaignName(int campaign) {
    if (campaign < 1 || campaign > kCampaignCount) return {};
    return kCampaignNames[static_cast<std::size_t>(campaign - 1)];
}

std::string missionCode(int campaign, int number) {
    return std::to_string(campaign) + std::to_string(number);
}

std::string missionCodeAt(int index) {
    // With six missions per campaign, index 7 gives 7/6+1 = 2 and 7%6+1 = 2, so "22".
    return missionCode(index / kMissionsPerCampaign + 1, index % kMissionsPerCampaign + 1);
}

std::optional<int> nextMission(int index) {
    // Only the last index has no successor. A campaign boundary needs no special case, because
    // index + 1 is the next campaign's first.
    if (index < 0 || index + 1 >= kMissionCount) return std::nullopt;
    return index + 1;
}

std::vector<MissionInfo> missionCatalogue() {
    // Every entry gets its campaign, number and name first, so a mission absent from the text
    // still appears.
    std::vector<MissionInfo> missions(kMissionCount);
    for (int k = 0; k < kMissionCount; ++k) {
        MissionInfo& m = missions[static_cast<std::size_t>(k)];
        m.campaign = k / kMissionsPerCampaign + 1;
        m.number = k % kMissionsPerCampaign + 1;
        m.campaignName = campaignName(m.campaign);
    }
    std::string_view text = embedded::mission_catalogue;
    MissionInfo* current = nullptr;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // A final line without a newline is still read: npos makes substr take the rest and
        // empties text.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // A "mission" line with an unknown code sets current to null, so head lines are dropped
        // until a valid one. A repeated code reopens the same entry.
        if (startsWith(line, "mission "))
            current = entryFor(missions, line.substr(8));
        else if (current)
            readHeadLine(*current, line);
    }
    return missions;
}

}  // namespace vaskorr

// SPDX-License-Identifier: GPL-3.0-or-later
// The mission catalogue the chooser lists, as built from the briefing texts' head lines, and the
// order in which the campaigns go on.
#include <gtest/gtest.h>

#include "missions/catalogue.h"

namespace vaskorr {
namespace {

TEST(MissionCatalogue, EveryShippedMissionHasItsTitleObjectiveAndBlurb) {
    const std::vector<MissionInfo> missions = missionCatalogue();
    ASSERT_EQ(missions.size(), static_cast<std::size_t>(kMissionCount));
    for (const MissionInfo& m : missions) {
        const MissionEntry* entry = findMission(m.campaign, m.number);
        ASSERT_NE(entry, nullptr);
        SCOPED_TRACE(entry->name);
        EXPECT_EQ(missionIndex(m.campaign, m.number), &m - missions.data());
        EXPECT_EQ(m.campaignName + " " + std::to_string(m.number), entry->name);
        EXPECT_FALSE(m.title.empty());
        // The briefing's objective is the one the game shows during the mission.
        EXPECT_EQ(m.objective, entry->rules.objective[0].text);
        // "Burn out the brood chamber in the south.": the comment's words, one capitalised
        // sentence.
        ASSERT_GT(m.blurb.size(), 10u);
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(m.blurb.front()))) << m.blurb;
        EXPECT_EQ(m.blurb.back(), '.') << m.blurb;
        EXPECT_EQ(m.blurb.find(':'), std::string::npos) << m.blurb;
    }
    EXPECT_EQ(missions[0].title, "The South Chamber");
    EXPECT_EQ(missions[0].blurb, "Burn out the brood chamber in the south.");
}

TEST(MissionCatalogue, CampaignsGoOnInOrderAndEndAfterTheLast) {
    // A campaign's sixth leads to the next campaign's first; the last leads nowhere.
    EXPECT_EQ(nextMission(missionIndex(1, 5)), missionIndex(1, 6));
    EXPECT_EQ(nextMission(missionIndex(1, 6)), missionIndex(2, 1));
    EXPECT_EQ(nextMission(missionIndex(2, 6)), missionIndex(3, 1));
    EXPECT_EQ(nextMission(missionIndex(3, 6)), std::nullopt);
    EXPECT_EQ(nextMission(-1), std::nullopt);
    EXPECT_EQ(missionCode(2, 4), "24");
    EXPECT_EQ(campaignName(3), "VALDREN");
    EXPECT_EQ(campaignName(4), "");
}

}  // namespace
}  // namespace vaskorr

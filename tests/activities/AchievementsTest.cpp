/*
 * Checks how the island's seven achievements count events, pay claims and appear in the list. The
 * tests raise game events, the player's achievements count them, and the results are read back
 * through Record or DescribeAchievements. Counting and claiming are separate steps: a count that
 * reaches its threshold stays claimable until Claim raises the level and pays any reward.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "activities/achievements/AchievementListState.h"
#include "tests/activities/ActivitiesIsland.h"

namespace {

constexpr uint64_t kAnimals = 81;
constexpr uint64_t kChests = 82;
constexpr uint64_t kMonsters = 83;
constexpr uint64_t kIdeas = 84;
constexpr uint64_t kVoyages = 85;
constexpr uint64_t kResearch = 86;
constexpr uint64_t kUpgrades = 87;
constexpr uint64_t kBuilding = 5;

class AchievementsTest : public ActivitiesIsland {
protected:
    // The id must exist in the loaded content, because the result of Find is dereferenced
    // directly. CloseAndReopen replaces the player, so look the record up again afterwards.
    Achievement& Record(uint64_t id) { return *player->achievements.data.Find(id); }
    void FindChests(int count) {
        for (int found = 0; found < count; ++found) Events::OnMiniRewardFound.Raise(MiniRewardType::Chest);
    }
};

struct KindCase {
    const char* name;
    std::function<void()> raise;
    uint64_t counted;
};

void PrintTo(const KindCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class AchievementKindTest : public AchievementsTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(AchievementKindTest, EachKindCountsOnlyItsOwnEvent) {
    // The upgrade case needs a building level above the count of 0. Level 4 still adds just 1: the
    // event counts one step and does not copy the level.
    progress->generators[kBuilding] = {.isBought = true, .level = 4};

    GetParam().raise();

    for (uint64_t id : {kAnimals, kChests, kMonsters, kIdeas, kVoyages, kResearch, kUpgrades})
        EXPECT_EQ(Record(id).count, id == GetParam().counted ? 1 : 0) << "achievement " << id;
}

// Expeditions appear twice because the paid reset raises the same event with id 0, and that counts
// too. The last argument makes each name part of a test name, so names must be unique and without
// spaces.
INSTANTIATE_TEST_SUITE_P(
    BusEvents, AchievementKindTest,
    ::testing::Values(
        KindCase{"AnAnimalFound", [] { Events::OnMiniRewardFound.Raise(MiniRewardType::Animal); }, kAnimals},
        KindCase{"AChestFound", [] { Events::OnMiniRewardFound.Raise(MiniRewardType::Chest); }, kChests},
        KindCase{"AMonsterKilled", [] { Events::OnMonsterKilled.Raise(); }, kMonsters},
        KindCase{"AnIdeaClaimed", [] { Events::OnNPCIdeaClaimed.Raise(); }, kIdeas},
        KindCase{"AnExpeditionCompleted", [] { Events::OnExpeditionCompleted.Raise(61); }, kVoyages},
        KindCase{"ThePaidExpeditionReset", [] { Events::OnExpeditionCompleted.Raise(0); }, kVoyages},
        KindCase{"AResearchCompleted", [] { Events::OnResearchComplete.Raise(1); }, kResearch},
        KindCase{"ABuildingUpgrade", [] { Events::OnGeneratorUpgraded.Raise(kBuilding); }, kUpgrades}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(AchievementsTest, ABuildingUpgradeCountsOnlyWhenItLiftsTheBuildingAboveTheCount) {
    // The level is compared with the count: level 3 against 3 adds nothing, level 4 against 3 adds
    // one.
    Record(kUpgrades).count = 3;

    progress->generators[kBuilding] = {.isBought = true, .level = 3};
    Events::OnGeneratorUpgraded.Raise(kBuilding);
    EXPECT_EQ(Record(kUpgrades).count, 3);

    progress->generators[kBuilding] = {.isBought = true, .level = 4};
    Events::OnGeneratorUpgraded.Raise(kBuilding);
    EXPECT_EQ(Record(kUpgrades).count, 4);
}

TEST_F(AchievementsTest, AClaimMovesToTheNextThresholdAndTheBarStartsFromTheLastOne) {
    // Seven chests pass the threshold of 5, and the bar may read above full, 7/5. After the claim
    // it runs from 5 to 20: (7 - 5) / (20 - 5) = 2/15.
    FindChests(7);
    EXPECT_FLOAT_EQ(Record(kChests).Progress(), 7.0f / 5);
    EXPECT_TRUE(player->achievements.AnyToClaim());

    player->achievements.Claim(kChests);

    EXPECT_EQ(Record(kChests).level, 1);
    EXPECT_EQ(Record(kChests).CurrentThreshold(), 20);
    EXPECT_FLOAT_EQ(Record(kChests).Progress(), 2.0f / 15);
    EXPECT_EQ(Amount(kGems), 2);
    player->achievements.Claim(kChests);
    EXPECT_EQ(Record(kChests).level, 1) << "7 of 20 can't be claimed";
}

TEST_F(AchievementsTest, TheChangeIsAnnouncedFromTheThresholdOnUntilTheClaim) {
    int changes = 0;
    auto counted = Events::OnAchivementChanged.Add([&] { ++changes; });

    // Four chests stay below 5 and announce nothing; the fifth and the sixth each announce, as the
    // reward is still unclaimed.
    FindChests(4);
    EXPECT_EQ(changes, 0);
    FindChests(2);
    EXPECT_EQ(changes, 2);
}

TEST_F(AchievementsTest, AnAchievementWithEveryThresholdClaimedShowsCompleteAndKeepsCounting) {
    // One animal meets the threshold of 1 and two more meet 3, so two claims use up the list and
    // pay 1 gem each. The listener comes after that and sees just the fourth animal and a claim
    // with nothing left to give.
    Events::OnMiniRewardFound.Raise(MiniRewardType::Animal);
    player->achievements.Claim(kAnimals);
    for (int found = 0; found < 2; ++found) Events::OnMiniRewardFound.Raise(MiniRewardType::Animal);
    player->achievements.Claim(kAnimals);
    int changes = 0;
    auto counted = Events::OnAchivementChanged.Add([&] { ++changes; });

    Events::OnMiniRewardFound.Raise(MiniRewardType::Animal);
    player->achievements.Claim(kAnimals);

    const Achievement& animals = Record(kAnimals);
    EXPECT_EQ(animals.level, 2);
    EXPECT_EQ(animals.count, 4);
    EXPECT_EQ(animals.CurrentThreshold(), std::nullopt);
    EXPECT_FLOAT_EQ(animals.Progress(), 1);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(Amount(kGems), 2);
    const std::vector<AchievementRow> rows = DescribeAchievements(player->achievements);
    const auto row = std::ranges::find(rows, kAnimals, &AchievementRow::id);
    ASSERT_NE(row, rows.end());
    EXPECT_TRUE(row->complete);
    EXPECT_FALSE(row->claimEnabled);
    EXPECT_EQ(row->progressText, "Complete");
    EXPECT_EQ(row->levelText, "2");
}

TEST_F(AchievementsTest, TheListPutsTheFurthestAlongFirst) {
    FindChests(7);
    Events::OnMonsterKilled.Raise();
    player->achievements.Claim(kMonsters);

    const std::vector<AchievementRow> rows = DescribeAchievements(player->achievements);

    // Chests stand at 7/5 = 1.4, ahead of the finished monsters at 1.
    EXPECT_EQ(rows[0].id, kChests);
    EXPECT_EQ(rows[0].progressText, "7/5");
    EXPECT_EQ(rows[0].levelText, "1");
    EXPECT_TRUE(rows[0].claimEnabled);
    EXPECT_EQ(rows[1].id, kMonsters) << "a complete achievement reads as full";
}

TEST_F(AchievementsTest, ACountSavedBeyondTheThresholdsStaysSafeAfterLoading) {
    // Chests have three thresholds, so level 9 points past the end of the list. Loading keeps it
    // as saved, and counting must still work: 60 becomes 61.
    Record(kChests).level = 9;
    Record(kChests).count = 60;

    CloseAndReopen(10);
    FindChests(1);
    player->achievements.Claim(kChests);

    EXPECT_TRUE(Record(kChests).IsMaxed());
    EXPECT_EQ(Record(kChests).level, 9);
    EXPECT_EQ(Record(kChests).count, 61);
}

}  // namespace

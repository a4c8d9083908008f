/*
 * Checks the daily quests from the event that counts towards them to the reward they pay. Each
 * test raises game events, which move the matching quest from in progress to waiting for its
 * claim, and then claims it and compares the player's items. Once the quests of the day are
 * claimed, the main reward can be claimed too, and the daily reset starts it all over. The popup's
 * state is built from the same quest data, so its order, texts and amounts are checked against
 * what the claims really do.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>

#include "activities/quests/QuestListState.h"
#include "tests/activities/ActivitiesIsland.h"

namespace {

using QuestsTest = ActivitiesIsland;

// One event and the ids of the quests it should move.
struct CountingCase {
    const char* name;
    // Stored as a function and run in the test body, because the cases are built before the
    // fixture has set up a player to count for.
    std::function<void()> raise;
    // The quests that count the event.
    std::vector<uint64_t> counting;
};

// Names the case in a failure message; without it GoogleTest would print the raw bytes of the
// struct.
void PrintTo(const CountingCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class QuestCountingTest : public ActivitiesIsland, public ::testing::WithParamInterface<CountingCase> {};

TEST_P(QuestCountingTest, EachKindCountsOnlyItsOwnEvent) {
    GetParam().raise();

    // All four quests are checked for every event, so one that also counts for a foreign quest
    // fails as surely as one that isn't counted.
    for (uint64_t id : {kUpgradeQuest, kChestQuest, kMiniGameQuest, kResearchQuest}) {
        const bool counts = std::ranges::find(GetParam().counting, id) != GetParam().counting.end();
        EXPECT_EQ(player->quests.data.Find(id)->currentValue, counts ? 1 : 0) << "quest " << id;
    }
}

// The empty lists are cases of their own: an animal raises the same event as a chest but must not
// move the chest quest, and a killed monster moves none of the four.
INSTANTIATE_TEST_SUITE_P(
    BusEvents, QuestCountingTest,
    ::testing::Values(
        CountingCase{"ABuildingUpgrade", [] { Events::OnGeneratorUpgraded.Raise(5); }, {71}},
        CountingCase{"AFinishedMiniGame", [] { Events::OnMiniGameEnded.Raise(5); }, {73}},
        CountingCase{"AChestFound", [] { Events::OnMiniRewardFound.Raise(MiniRewardType::Chest); }, {72}},
        CountingCase{"AnAnimalFound", [] { Events::OnMiniRewardFound.Raise(MiniRewardType::Animal); }, {}},
        CountingCase{"AResearchCompleted", [] { Events::OnResearchComplete.Raise(5); }, {74}},
        CountingCase{"AMonsterKilled", [] { Events::OnMonsterKilled.Raise(); }, {}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(QuestsTest, AQuestCountsUpToItsTargetAndThenWaitsForItsClaim) {
    Quest& upgrades = *player->quests.data.Find(kUpgradeQuest);
    // The target is 3, so two upgrades leave the quest one short.
    for (int upgrade = 1; upgrade <= 2; ++upgrade) Events::OnGeneratorUpgraded.Raise(1);
    EXPECT_EQ(upgrades.state, QuestState::InProgress);

    Events::OnGeneratorUpgraded.Raise(1);
    EXPECT_EQ(upgrades.state, QuestState::RewardsToClaim);
    EXPECT_TRUE(player->quests.AnyQuestsToClaim());

    // A fourth upgrade while the reward waits is not counted: the value stays at 3.
    Events::OnGeneratorUpgraded.Raise(1);
    EXPECT_EQ(upgrades.currentValue, 3);
}

TEST_F(QuestsTest, AFractionalTargetIsReachedAtTheNextWholeCount) {
    // The target is 2.5: two games fall short and the third passes it. The value stays the real
    // count, 3, and isn't cut down to the target.
    for (int game = 1; game <= 3; ++game) Events::OnMiniGameEnded.Raise(1);

    EXPECT_EQ(player->quests.data.Find(kMiniGameQuest)->currentValue, 3);
    EXPECT_EQ(player->quests.data.Find(kMiniGameQuest)->state, QuestState::RewardsToClaim);
}

TEST_F(QuestsTest, AClaimPaysOnceAndOnlyAfterTheTarget) {
    // Nothing has been counted yet, so this claim must pay nothing.
    player->quests.Claim(kResearchQuest);
    EXPECT_EQ(Amount(kPlanks), 0);

    Events::OnResearchComplete.Raise(1);
    player->quests.Claim(kResearchQuest);
    // Paying twice would give 6 planks instead of 3.
    player->quests.Claim(kResearchQuest);

    EXPECT_EQ(Amount(kPlanks), 3);
    EXPECT_TRUE(player->quests.IsCompleted(kResearchQuest));
    // The claimed quest is no longer available, which leaves three of the four.
    EXPECT_EQ(player->quests.GetAvailable().size(), 3u);
}

TEST_F(QuestsTest, TheMainRewardComesOnceEveryQuestOfTheDayIsClaimed) {
    Events::OnResearchComplete.Raise(1);
    player->quests.Claim(kResearchQuest);
    for (int upgrade = 0; upgrade < 3; ++upgrade) Events::OnGeneratorUpgraded.Raise(1);
    player->quests.Claim(kUpgradeQuest);
    QuestPopupState halfway = DescribeQuestPopup(player->quests, 60);
    EXPECT_EQ(halfway.completedText, "Completed: 2/4");
    EXPECT_FALSE(halfway.mainClaimEnabled);
    // Two of four quests are claimed, so this call must change nothing; the gems stay at 0.
    player->quests.ClaimMainReward();
    EXPECT_EQ(Amount(kGems), 0);

    for (int found = 0; found < 2; ++found) Events::OnMiniRewardFound.Raise(MiniRewardType::Chest);
    for (int game = 0; game < 3; ++game) Events::OnMiniGameEnded.Raise(1);
    player->quests.Claim(kChestQuest);
    player->quests.Claim(kMiniGameQuest);
    EXPECT_TRUE(DescribeQuestPopup(player->quests, 60).mainClaimEnabled);
    player->quests.ClaimMainReward();
    // The repeated claim must add nothing: 1 gem from the mini-game quest and 5 from the main
    // reward make 6, where a second payment would make 11.
    player->quests.ClaimMainReward();

    EXPECT_EQ(Amount(kGems), 1 + 5);
    EXPECT_FALSE(DescribeQuestPopup(player->quests, 60).mainClaimEnabled);
}

TEST_F(QuestsTest, TheDailyResetStartsEveryQuestAndTheMainRewardOver) {
    // Leaves the quests in different states for the reset: research reached but unclaimed,
    // upgrades claimed, the other two untouched.
    Events::OnResearchComplete.Raise(1);
    for (int upgrade = 0; upgrade < 3; ++upgrade) Events::OnGeneratorUpgraded.Raise(1);
    player->quests.Claim(kUpgradeQuest);
    // Set by hand, since earning it would take a claim of every quest and leave no mix of states
    // to reset.
    player->quests.mainRewardClaimed = true;

    // Goes one second past the reset time, so the check that follows finds the day over.
    PassSeconds(kSecondsToReset + 1);
    player->GlobalResetTimestamp();

    for (auto& [id, quest] : player->quests.data) {
        EXPECT_EQ(quest.state, QuestState::InProgress) << "quest " << id;
        EXPECT_EQ(quest.currentValue, 0) << "quest " << id;
    }
    EXPECT_FALSE(player->quests.mainRewardClaimed) << "the main reward is there to earn every day";
}

TEST_F(QuestsTest, TheListShowsClaimableFirstThenByProgressAndClaimedLast) {
    // Gives each quest its own place in the order: chests 2 of 2 and claimable, mini-games 1 / 2.5
    // = 0.4, upgrades 1 / 3 = 0.33, research claimed. Research comes last although its target was
    // reached, so being claimed outweighs progress.
    Events::OnResearchComplete.Raise(1);
    player->quests.Claim(kResearchQuest);
    Events::OnMiniGameEnded.Raise(1);
    Events::OnGeneratorUpgraded.Raise(1);
    Events::OnMiniRewardFound.Raise(MiniRewardType::Chest);
    Events::OnMiniRewardFound.Raise(MiniRewardType::Chest);

    const QuestPopupState popup = DescribeQuestPopup(player->quests, 3661);

    std::vector<uint64_t> order;
    for (const QuestRow& row : popup.rows) order.push_back(row.id);
    EXPECT_EQ(order, (std::vector<uint64_t>{kChestQuest, kMiniGameQuest, kUpgradeQuest, kResearchQuest}));
    EXPECT_EQ(popup.rows[0].progressText, "2/2");
    EXPECT_TRUE(popup.rows[0].claimEnabled);
    EXPECT_TRUE(popup.rows[3].done);
    EXPECT_EQ(popup.rows[1].progressText, "1/2.5");
}

TEST_F(QuestsTest, EachRowShowsWhatItsClaimGrantsAlsoWhenTheRewardFollowsTheIncome) {
    // The scaled reward is the income times the multiplier, 7 * 600 = 4200 coins. The income is
    // set before the popup is built, so the row and the claim work from the same figure.
    progress->earningPerSecond = 7;
    ItemReward& scaled = App::Configs->Get<QuestConfig>(kUpgradeQuest)->reward;
    scaled.amountType = ItemReward::AmountType::Scaled;
    scaled.multiplier = 600;
    for (int upgrade = 0; upgrade < 3; ++upgrade) Events::OnGeneratorUpgraded.Raise(1);
    Events::OnResearchComplete.Raise(1);

    const QuestPopupState popup = DescribeQuestPopup(player->quests, 60);
    int claimed = 0;
    // The rows were described once, before any claim, so each shows the amount promised beforehand
    // and the claim must pay exactly that.
    for (const QuestRow& row : popup.rows) {
        if (!row.claimEnabled) continue;
        const uint64_t item = row.rewardItem->id;
        // Compares the gain and not the total, so whatever the player already holds of the item
        // doesn't matter.
        const double before = Amount(item);
        player->quests.Claim(row.id);
        EXPECT_EQ(Amount(item) - before, row.rewardAmount) << "quest " << row.id;
        if (row.id == kUpgradeQuest) {
            EXPECT_EQ(row.rewardAmount, 4200) << "ten minutes of 7 coins a second";
        }
        ++claimed;
    }
    // Without this count the test would also pass if no row could be claimed and the loop checked
    // nothing.
    EXPECT_EQ(claimed, 2) << "the fixed and the income reward";
}

TEST_F(QuestsTest, AResearchQuestWithNoResearchLeftIsLeftOutOfTheDayButAReachedOneStays) {
    // This island has no research to buy: the research quest can't be done today.
    ASSERT_TRUE(player->researches.GetAvailable().empty());
    // Builds the popup anew on each call, so the same check can be made before and after the
    // events.
    const auto listed = [this] {
        std::vector<uint64_t> ids;
        for (const QuestRow& row : DescribeQuestPopup(player->quests, 60).rows) ids.push_back(row.id);
        return ids;
    };
    EXPECT_EQ(std::ranges::count(listed(), kResearchQuest), 0);
    // The research quest is missing from the total as well as from the rows. Otherwise three
    // claims could never complete the day.
    EXPECT_EQ(DescribeQuestPopup(player->quests, 60).completedText, "Completed: 0/3");

    for (int upgrade = 0; upgrade < 3; ++upgrade) Events::OnGeneratorUpgraded.Raise(1);
    for (int found = 0; found < 2; ++found) Events::OnMiniRewardFound.Raise(MiniRewardType::Chest);
    for (int game = 0; game < 3; ++game) Events::OnMiniGameEnded.Raise(1);
    for (const Quest* quest : player->quests.GetAvailable()) player->quests.Claim(quest->id);
    EXPECT_TRUE(DescribeQuestPopup(player->quests, 60).mainClaimEnabled);
    player->quests.ClaimMainReward();
    EXPECT_EQ(Amount(kGems), 1 + 5) << "the mini-game quest and the main reward";

    // A research quest that was reached (the research bought) is still there to claim.
    PassSeconds(kSecondsToReset + 1);
    player->GlobalResetTimestamp();
    // Raised by hand, as the island has no research to buy. Reaching the target brings the quest
    // back into the list and the total back to 4.
    Events::OnResearchComplete.Raise(1);
    EXPECT_EQ(std::ranges::count(listed(), kResearchQuest), 1);
    EXPECT_EQ(DescribeQuestPopup(player->quests, 60).completedText, "Completed: 0/4");
    player->quests.Claim(kResearchQuest);
    EXPECT_EQ(Amount(kPlanks), 3);
}

TEST_F(QuestsTest, WithoutQuestsTheMainRewardCanNeverBeClaimed) {
    // A manager of its own with no quests in it, apart from the player's.
    QuestsManager none;
    none.ClaimMainReward();

    // NaN isn't equal to anything, itself included, so it needs isnan instead of a comparison. For
    // the same reason no check that progress has reached a number can succeed on it.
    EXPECT_TRUE(std::isnan(none.GetMainRewardProgress()));
    EXPECT_FALSE(none.mainRewardClaimed);
}

}  // namespace

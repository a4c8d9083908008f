/*
 * Tests a building on the island: the stage it shows for its level, how it appears when bought,
 * collecting from it and the upgrade panel above it. The tests change the player's generator
 * record and inventory directly, then let events or stepped frames carry the change to the
 * building and its panel. The panel tests share a setup that buys the hut and opens the upgrade
 * mode, and upgrade it by holding a simulated finger on the panel. The threshold tests build on
 * that setup and add a reward to the hut's config.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/NumberUtils.h"
#include "core/rewards/ItemReward.h"
#include "economy/balance/BalanceConfig.h"
#include "tests/presentation/BuildingIsland.h"

namespace {

struct StageCase {
    int level;
    int stage;
};

class BuildingStageTest : public BuildingIslandTest, public ::testing::WithParamInterface<StageCase> {};

// The shipped thresholds start at levels 10 and 25: three stages grow at 1, 10 and 25.
TEST_P(BuildingStageTest, TheVisualStageFollowsTheLevelThresholds) {
    BuildingComponent& hut = Building(kFishingHut);
    player->generators.Buy(kFishingHut, true);
    Generator& record = *player->generators.GetData(kFishingHut);

    record.level = GetParam().level;
    // Writing the level into the record tells nobody, so the event is raised by hand to make the
    // building refresh its stage.
    Events::OnGeneratorChanged.Raise(kFishingHut);

    EXPECT_EQ(hut.ShownStage(), GetParam().stage);
    // Counts the active stage objects, since the right index alone would not reveal an old stage
    // left visible.
    int shown = 0;
    for (const auto& element : hut.elements) shown += element->Owner().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1);
}

// The levels lie on both sides of 10 and 25, where an off-by-one would show, and one lies far past
// the last stage.
INSTANTIATE_TEST_SUITE_P(Levels, BuildingStageTest,
                         ::testing::Values(StageCase{1, 0}, StageCase{9, 0}, StageCase{10, 1},
                                           StageCase{24, 1}, StageCase{25, 2}, StageCase{1000, 2}),
                         [](const auto& param) { return "Level" + std::to_string(param.param.level); });

// The stage is the number of thresholds reached, held to the last stage there is. A value of 500
// passes both thresholds, which would be 2, but two stages allow at most 1 and a single stage only
// 0.
TEST(BuildingVisualStage, PastTheLastThresholdTheLastStageShows) {
    const std::vector<LevelThreshold> thresholds{{LevelThreshold::Type::Time, 5, 1},
                                                 {LevelThreshold::Type::Time, 8, 1}};
    EXPECT_EQ(BuildingComponent::VisualStageFor(4, 2, thresholds), 0);
    EXPECT_EQ(BuildingComponent::VisualStageFor(5, 2, thresholds), 1);
    EXPECT_EQ(BuildingComponent::VisualStageFor(500, 2, thresholds), 1);
    EXPECT_EQ(BuildingComponent::VisualStageFor(500, 1, thresholds), 0);
}

TEST_F(BuildingIslandTest, ABuildingBoughtEarlierShowsBuiltAtOnceAndOneBoughtNowGrowsIn) {
    BuildingComponent& hut = Building(kFishingHut);
    EXPECT_FALSE(hut.wasBuild);

    player->generators.Buy(kFishingHut);
    Step();

    EXPECT_TRUE(hut.IsBuild());
    // One frame after the purchase the hut counts as built, though its view is still scaling up.
    EXPECT_LT(hut.view->GetTransform().localScale.x, 1) << "growing in";
    StepSeconds(BuildingComponent::kBuildSeconds + 0.05);
    EXPECT_FLOAT_EQ(hut.view->GetTransform().localScale.x, 1);
}

TEST_F(BuildingIslandTest, CollectingAnEmptyStoreDoesNothing) {
    BuildingComponent& hut = Building(kFishingHut);
    player->generators.Buy(kFishingHut, true);
    int claims = 0;
    // The subscription is kept in a local so that it lasts through the collect.
    const engine::Subscription counting = Events::OnGeneratorClaimed.Add([&](uint64_t) { ++claims; });
    const double before = Coins();

    hut.TryCollect();

    EXPECT_EQ(claims, 0);
    EXPECT_EQ(Coins(), before);
}

// The hut built, the upgrade mode open and the panel over the hut shown.
class UpgradePanelTest : public BuildingIslandTest {
protected:
    // The panel is fetched after the half second that lets the upgrade mode open, and the
    // assertions stop a test here if it is not on screen.
    void SetUp() override {
        player->generators.Buy(kFishingHut, true);
        manager->Open(WindowID::BuildingUpgrade);
        StepSeconds(0.5);
        panel = Building(kFishingHut).uiUpgrade.Get();
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->Owner().ActiveInHierarchy());
    }

    Generator& Hut() { return *player->generators.GetData(kFishingHut); }

    void SetCoins(double amount) {
        // Spends the whole balance first, so the player ends up with exactly the given amount.
        player->inventory.Spend({ConfigRef<ItemConfig>(kCoins), Coins()});
        player->inventory.AddVisibleCredit(kCoins, amount);
    }

    // The sum of the next upgrades' prices.
    double PriceOfUpgrades(int count) {
        // The price depends on the level, so the level is raised one by one to add up the prices
        // and then put back; the record is unchanged afterwards.
        double total = 0;
        const int level = Hut().level;
        for (int i = 0; i < count; ++i) {
            total += Hut().GetUpgradePrice().amount;
            ++Hut().level;
        }
        Hut().level = level;
        return total;
    }

    void HoldPanel(double seconds) {
        const engine::Vec2 point = CenterOf(*panel);
        engine::Input::FingerDown(0, point);
        StepSeconds(seconds);
        engine::Input::FingerUp(0, point);
        // One more frame lets the panel handle the lifted finger.
        Step();
    }

    UIBuildingUpgrade* panel = nullptr;
};

TEST_F(UpgradePanelTest, TheUpgradeModeSwapsTheClaimBubbleForThePanel) {
    EXPECT_FALSE(Building(kFishingHut).uiClaim->Owner().ActiveSelf());

    manager->Close(WindowID::BuildingUpgrade, true);
    Step();

    EXPECT_FALSE(panel->Owner().ActiveSelf());
    EXPECT_TRUE(Building(kFishingHut).uiClaim->Owner().ActiveSelf());
}

TEST_F(UpgradePanelTest, APressUpgradesOnceAndThePanelShowsTheNewLevelAndPrice) {
    // Pays for exactly one upgrade, so the purse is empty afterwards and the panel must report
    // that the next level cannot be afforded.
    SetCoins(PriceOfUpgrades(1));

    HoldPanel(0.05);

    EXPECT_EQ(Hut().level, 2);
    EXPECT_EQ(panel->levelText->text, "2");
    EXPECT_EQ(panel->nameText->text, "Fishing hut");
    EXPECT_NE(panel->priceText->DisplayedText().find(NumberUtils::Format(Hut().GetUpgradePrice().amount)),
              std::string::npos);
    EXPECT_FALSE(panel->CanAfford());
}

TEST_F(UpgradePanelTest, HoldingUpgradesWhileThePriceCanBePaidThenStops) {
    // Covers three upgrades, taking the hut from level 1 to 4; the spare half coin is not enough
    // for a fourth.
    SetCoins(PriceOfUpgrades(3) + 0.5);

    HoldPanel(2);

    EXPECT_EQ(Hut().level, 4);
}

TEST_F(UpgradePanelTest, HoldingWithPlentyOfMoneyStopsAfterAHundredUpgrades) {
    // Far more than the upgrades cost, so the limit per press is what ends the hold, not the
    // money.
    SetCoins(1e30);

    HoldPanel(12);

    EXPECT_EQ(Hut().level, 1 + UIBuildingUpgrade::kMostUpgradesPerPress);
}

// The shipped thresholds end at 900 and 1000: the sub-level index of the upgrade info stops counting before
// them, the number of thresholds reached does not.
class ThresholdRewardTest : public UpgradePanelTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        // The base setup comes first, as it buys the hut and opens the panel. The reward is put on
        // the hut's config and therefore taken off again in TearDown.
        UpgradePanelTest::SetUp();
        auto reward = std::make_unique<ItemReward>();
        reward->item = ConfigRef<ItemConfig>(kGems);
        reward->amount = 5;
        Building(kFishingHut).Config()->upgradeReward = std::move(reward);
    }
    void TearDown() override { Building(kFishingHut).Config()->upgradeReward.reset(); }

    void UpgradeFrom(int level) {
        Hut().level = level;
        // Refreshes the panel at the level just written, so the single upgrade that follows is
        // seen as a step from there.
        panel->Set();
        player->generators.Upgrade(kFishingHut, true);
        Step();
    }
};

TEST_P(ThresholdRewardTest, ReachingOneOfTheLastTwoThresholdsPaysTheRewardOnce) {
    const int threshold = GetParam();
    const double gems = player->inventory.GetAmount(kGems);

    UpgradeFrom(threshold - 1);
    EXPECT_EQ(player->inventory.GetAmount(kGems), gems + 5);

    // Checks an upgrade that reaches no threshold: 900 to 901 in the first case, 998 to 999 in the
    // second.
    UpgradeFrom(threshold == 1000 ? 998 : threshold);
    EXPECT_EQ(player->inventory.GetAmount(kGems), gems + 5) << "no threshold in between";
}

INSTANTIATE_TEST_SUITE_P(LastThresholds, ThresholdRewardTest, ::testing::Values(900, 1000));

}  // namespace

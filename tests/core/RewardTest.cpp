/*
 * Follows a reward from working out its amount to the inventory or the fleet. Amount applies the
 * reward's rule to the player's progress, or returns nothing when that progress is missing;
 * Execute grants the reward at once. Claim brings in the RewardPresenter: a popup reward is handed
 * over to be granted later, a token reward is credited at once and then shown, and without a
 * presenter or popup the grant is direct. The first tests run without a presenter, the last ones
 * with a recording one.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <set>

#include "core/MRnd.h"
#include "core/items/Rounding.h"
#include "core/rewards/ItemReward.h"
#include "core/rewards/RewardList.h"
#include "core/rewards/RewardPresenter.h"
#include "core/rewards/ShipReward.h"
#include "tests/core/RewardTestIsland.h"

namespace {

using Type = ItemReward::AmountType;

// Inputs and expected result of one amount rule. The fields a rule doesn't use are filled with
// neutral values, such as a price factor of 1.
struct AmountCase {
    const char* what;
    Type type;
    double amount;
    int multiplier;
    double earningPerSecond;
    int researchLevel;
    double researchPriceFactor;
    double expected;
};

class ItemRewardAmountTest : public RewardTestIsland, public ::testing::WithParamInterface<AmountCase> {};

TEST_P(ItemRewardAmountTest, FollowsItsAmountRule) {
    const AmountCase& given = GetParam();
    progress->earningPerSecond = given.earningPerSecond;
    progress->researchLevels[kDocks] = given.researchLevel;
    progress->researchPriceFactor = given.researchPriceFactor;
    ItemReward reward;
    reward.item = ConfigRef<ItemConfig>(kCoins);
    reward.amountType = given.type;
    reward.amount = given.amount;
    reward.multiplier = given.multiplier;
    reward.researchConfig = ConfigRef<ResearchConfig>(kDocks);

    // Amount returns an optional, and an empty one is unequal to any number. The expected values
    // are exact in binary, so no tolerance is needed.
    EXPECT_EQ(reward.Amount(), given.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, ItemRewardAmountTest,
    ::testing::Values(
        AmountCase{"ConstantAsAuthored", Type::Constant, 12.5, 0, 0, 0, 1, 12.5},
        AmountCase{"ScaledNeverBelowTheMinimum", Type::Scaled, 0, 60, 1, 0, 1, 100},
        AmountCase{"ScaledIsSecondsOfIncome", Type::Scaled, 0, 60, 2.5, 0, 1, 150},
        AmountCase{"ScaledWithoutIncomeIsTheMinimum", Type::Scaled, 0, 60, 0, 0, 1, 100},
        AmountCase{"ResearchLevelGrowsByTheMultiplier", Type::ScaledByResearchLevel, 10, 2, 0, 3, 1, 80},
        AmountCase{"ResearchLevelZeroIsTheAmountRounded", Type::ScaledByResearchLevel, 2.5, 2, 0, 0, 1, 2},
        AmountCase{"ResearchLevelHalvesGoToEven", Type::ScaledByResearchLevel, 1.5, 3, 0, 1, 1, 4},
        AmountCase{"ResearchPriceModifiersComeAfterRounding", Type::ScaledByResearchLevel, 10, 2, 0, 0, 1.25,
                   12.5}),
    [](const auto& testCase) { return std::string(testCase.param.what); });

TEST_F(RewardTestIsland, ARandomAmountIsDrawnAnewOnEveryReadWithinItsBounds) {
    // A fixed seed makes the draws, and so the count of distinct values, repeatable.
    MRnd::Seed(5);
    ItemReward reward;
    reward.amountType = Type::Random;
    reward.amountMin = 10;
    reward.amountMax = 20;

    std::set<double> drawn;
    for (int read = 0; read < 200; ++read) {
        const double amount = reward.Amount().value();
        EXPECT_GE(amount, 10);
        EXPECT_LT(amount, 20);
        drawn.insert(amount);
    }
    // One stored draw would leave a single value in the set, and whole numbers from 10 up to 20 at
    // most ten. More than 150 shows fresh, fractional draws.
    EXPECT_GT(drawn.size(), 150u);
}

TEST_F(RewardTestIsland, AmountsThatNeedMissingProgressAreUnknownAndGrantNothing) {
    ForgetProgress();
    // Starts from 7 coins, so that a wrong credit or a reset to zero would both show.
    inventory->AddItem(kCoins, 7);
    ItemReward scaled;
    scaled.item = ConfigRef<ItemConfig>(kCoins);
    scaled.amountType = Type::Scaled;
    scaled.multiplier = 60;
    ItemReward byResearch;
    byResearch.item = ConfigRef<ItemConfig>(kCoins);
    byResearch.amountType = Type::ScaledByResearchLevel;
    byResearch.amount = 10;
    byResearch.researchConfig = ConfigRef<ResearchConfig>(kDocks);

    EXPECT_EQ(scaled.Amount(), std::nullopt);
    scaled.Execute();
    byResearch.Execute();

    EXPECT_EQ(inventory->GetAmount(kCoins), 7);
    EXPECT_TRUE(logs.Contains(engine::log::Level::Warning, "income per second, which is not known yet"));
    EXPECT_TRUE(logs.Contains(engine::log::Level::Warning, "level of 'Docks', which is not known yet"));
    EXPECT_TRUE(logs.Contains("nothing is granted"));
}

struct CreditCase {
    const char* what;
    bool useParticles;
    double held;
    double amount;
    double expected;
};

class ItemRewardCreditTest : public RewardTestIsland, public ::testing::WithParamInterface<CreditCase> {};

TEST_P(ItemRewardCreditTest, ClaimingCreditsTheInventoryOnceWithItsRounding) {
    const CreditCase& given = GetParam();
    // Zero held means no entry at all, not an entry of 0; the two are rounded differently when
    // granted directly.
    if (given.held > 0) inventory->SetAmount(kCoins, given.held);
    ItemReward reward;
    reward.item = ConfigRef<ItemConfig>(kCoins);
    reward.amount = given.amount;
    reward.useParticles = given.useParticles;
    int changes = 0;
    // The handler counts into a local declared before it, so the counter outlives the handle.
    const auto counting = Events::OnItemChanged.Add([&](uint64_t) { ++changes; });

    reward.Claim();

    EXPECT_EQ(inventory->GetAmount(kCoins), given.expected);
    // Exactly one change is announced, even when 0.4 rounds to nothing and the amount stays the
    // same.
    EXPECT_EQ(changes, 1);
}

INSTANTIATE_TEST_SUITE_P(Credits, ItemRewardCreditTest,
                         ::testing::Values(
                             // Granted directly: only a new entry is rounded.
                             CreditCase{"DirectNewEntryRoundsHalfToEven", false, 0, 2.5, 2},
                             CreditCase{"DirectExistingEntryTakesTheAmountAsItIs", false, 2, 2.5, 4.5},
                             // With tokens: every credit is rounded, as the player watches it arrive.
                             CreditCase{"TokensRoundANewEntry", true, 0, 3.5, 4},
                             CreditCase{"TokensRoundOnAnExistingEntry", true, 2, 2.5, 4},
                             CreditCase{"TokensBelowOneAddZero", true, 2, 0.4, 2}),
                         [](const auto& testCase) { return std::string(testCase.param.what); });

TEST_F(RewardTestIsland, WithoutAPresenterAPopupRewardIsGrantedDirectlyAndQuietly) {
    ItemReward reward;
    reward.item = ConfigRef<ItemConfig>(kGems);
    reward.amount = 5;
    reward.useRewardPopup = true;
    // Drops what was logged during the setup, so that the warning check covers the claim alone.
    logs.Clear();

    reward.Claim();

    EXPECT_EQ(inventory->GetAmount(kGems), 5);
    EXPECT_FALSE(logs.Contains(engine::log::Level::Warning, ""));
}

TEST_F(RewardTestIsland, ARewardOfAMissingItemOrWithoutAPlayerGrantsNothing) {
    ItemReward missing;
    missing.item = ConfigRef<ItemConfig>(kMissing);
    missing.amount = 5;
    missing.Execute();
    EXPECT_TRUE(logs.Contains(engine::log::Level::Warning, "names item 99, which does not exist"));

    App::Player = nullptr;
    ItemReward coins;
    coins.item = ConfigRef<ItemConfig>(kCoins);
    coins.amount = 5;
    coins.Execute();

    // The fixture reaches the inventory without App::Player, so one check covers both the missing
    // item and the missing player.
    EXPECT_TRUE(inventory->items.Empty());
    EXPECT_TRUE(logs.Contains(engine::log::Level::Warning, "No player is loaded"));
}

TEST_F(RewardTestIsland, AShipRewardAddsOneShipOfItsKindOrSaysWhyNot) {
    ShipReward raft;
    raft.config = ConfigRef<ShipConfig>(kRaft);

    raft.Execute();
    EXPECT_EQ(progress->shipsAdded, std::vector<uint64_t>{kRaft});

    raft.Claim();
    // The extra parentheses keep the comma between the braces from splitting the macro's
    // arguments. The same ship twice is fine: each grant adds another.
    EXPECT_EQ(progress->shipsAdded, (std::vector<uint64_t>{kRaft, kRaft}))
        << "no presenter: granted directly";

    ForgetProgress();
    raft.Execute();
    EXPECT_TRUE(logs.Contains(engine::log::Level::Warning, "no fleet yet: the ship 'Raft' is not granted"));
}

TEST_F(RewardTestIsland, AListClaimsEveryRewardAndSkipsEmptyEntries) {
    auto list = Authored<RewardList>(R"({"rewards": [
        {"class": "ItemReward", "item": 11, "amount": 3},
        null,
        {"class": "ShipReward", "config": 51},
        {"class": "ItemReward", "item": 11, "amount": 4, "useParticles": true}]})");

    // The coins arrive as 3 directly plus 4 with tokens, which makes 7. The null entry between
    // them costs a warning but doesn't stop the list.
    list.Claim();

    EXPECT_EQ(inventory->GetAmount(kCoins), 7);
    EXPECT_EQ(progress->shipsAdded, std::vector<uint64_t>{kRaft});
    EXPECT_TRUE(logs.Contains(engine::log::Level::Warning, "NULL reward in list"));
}

// A presenter that writes down what it is asked to show; its popup takes rewards unless there is none.
class RecordingPresenter : public RewardPresenter {
public:
    struct Flight {
        uint64_t item;
        double amount;
        int tokens;
    };
    std::vector<Flight> flights;
    // Shared ownership keeps a queued reward alive until the test executes it, as a popup would do
    // later.
    std::vector<std::shared_ptr<const Reward>> queued;
    bool hasPopup = true;

    // Notes the flight and leaves the inventory alone, since the amount is already credited when
    // this is called.
    void ShowCredited(const ItemConfig& item, double amount, int tokens) override {
        flights.push_back({item.id, amount, tokens});
    }
    // True means the popup takes over the granting; false tells the claim to grant the reward
    // itself.
    bool QueueInPopup(std::shared_ptr<const Reward> reward) override {
        if (!hasPopup) return false;
        queued.push_back(std::move(reward));
        return true;
    }
};

// The small island with the recording presenter installed.
class PresentedRewardTest : public RewardTestIsland {
protected:
    // Installed once the member exists and removed before it is destroyed, so a claim can't reach
    // a dead presenter.
    PresentedRewardTest() { RewardPresenter::Install(presenter); }
    ~PresentedRewardTest() override { RewardPresenter::Remove(presenter); }

    RecordingPresenter presenter;
};

TEST_F(PresentedRewardTest, ATokenRewardIsCreditedOnceAndItsTokensOnlyShowIt) {
    inventory->SetAmount(kCoins, 10);
    auto reward = Authored<ItemReward>(R"({"item": 11, "amount": 2.5, "useParticles": true})");
    int changes = 0;
    const auto counting = Events::OnItemChanged.Add([&](uint64_t) { ++changes; });

    reward.Claim();

    // 2.5 is rounded to 2 and added to the 10 held. The presenter changes nothing, so the credit
    // comes from the claim.
    EXPECT_EQ(inventory->GetAmount(kCoins), 12);
    EXPECT_EQ(changes, 1);
    ASSERT_EQ(presenter.flights.size(), 1u);
    EXPECT_EQ(presenter.flights[0].item, kCoins);
    // Five tokens stand for a credit of 2, so their number must not be taken for the amount.
    EXPECT_EQ(presenter.flights[0].tokens, 5);
    EXPECT_TRUE(presenter.queued.empty());
}

TEST_F(PresentedRewardTest, APopupRewardWaitsForThePopupWithTheAmountDrawnAtTheClaim) {
    MRnd::Seed(3);
    // Creates the entry beforehand, because a direct grant rounds a new entry. With it in place
    // the drawn fraction is added as it is, and the exact comparison at the end holds.
    inventory->SetAmount(kGems, 0);
    auto reward = Authored<ItemReward>(
        R"({"item": 12, "amountType": 2, "amountMin": 10, "amountMax": 1000, "useRewardPopup": true})");

    reward.Claim();

    EXPECT_EQ(inventory->GetAmount(kGems), 0) << "the popup grants it when it shows";
    ASSERT_EQ(presenter.queued.size(), 1u);
    const auto* queued = dynamic_cast<const ItemReward*>(presenter.queued[0].get());
    ASSERT_NE(queued, nullptr);
    const double shown = queued->Amount().value();
    // A random reward would draw again on the second read, so equal values show that the queued
    // reward carries a fixed amount.
    EXPECT_EQ(queued->Amount(), shown) << "what the popup shows is what it grants";
    queued->Execute();
    EXPECT_EQ(inventory->GetAmount(kGems), shown);
}

TEST_F(PresentedRewardTest, WhenThePresenterHasNoPopupRewardsAreGrantedDirectly) {
    // The presenter stays installed but refuses what is queued, which has to lead to the same
    // direct grant as having none.
    presenter.hasPopup = false;
    auto gems = Authored<ItemReward>(R"({"item": 12, "amount": 4, "useRewardPopup": true})");
    ShipReward raft;
    raft.config = ConfigRef<ShipConfig>(kRaft);

    gems.Claim();
    raft.Claim();

    EXPECT_EQ(inventory->GetAmount(kGems), 4);
    EXPECT_EQ(progress->shipsAdded, std::vector<uint64_t>{kRaft});
}

TEST_F(PresentedRewardTest, AClaimedShipWaitsForThePopup) {
    ShipReward raft;
    raft.config = ConfigRef<ShipConfig>(kRaft);

    // A ship goes to the popup without being asked to, whereas an item reward needs
    // useRewardPopup.
    raft.Claim();

    EXPECT_TRUE(progress->shipsAdded.empty());
    ASSERT_EQ(presenter.queued.size(), 1u);
    // Plays the popup's part: the ship joins the fleet now and not at the claim.
    presenter.queued[0]->Execute();
    EXPECT_EQ(progress->shipsAdded, std::vector<uint64_t>{kRaft});
}

}  // namespace

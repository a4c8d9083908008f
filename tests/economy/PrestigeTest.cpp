/*
 * Tests how prestige points are collected, what multiplier they are worth, when an upgrade is
 * booked or refused, and what leaving an island resets. Each test works on the PrestigeIsland
 * fixture, usually placing the player with ReachIsland, calling Upgrade or PrestigeAndResetIsland,
 * and checking level, multiplier, points, balances and events. Parameterised suites cover the
 * thresholds and edge values. Expected gains are read before the upgrade, because booking it sets
 * the points back to zero.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/save/SaveText.h"
#include "economy/prestige/IslandReset.h"
#include "tests/economy/PrestigeIsland.h"

namespace {

TEST_F(PrestigeIsland, OnlyGainsOfThePrestigeItemCountAsPoints) {
    // The fixture's player is already counting, so a fresh one is needed to hold coins before
    // Initialize. App::Player stays valid because the optional builds the new player in the same
    // storage.
    player.reset();
    player.emplace();
    prestige = &player->prestige;
    inventory = &player->inventory;
    // Coins held before the record starts counting are not points.
    Gain(kCoins, 30);
    player->Initialize();

    Gain(kCoins, 20);
    Gain(kGems, 500);
    inventory->Spend(kCoins, 40);
    Gain(kCoins, 10);

    // The 30 coins from before Initialize and the gems don't count, and spending 40 takes nothing
    // away.
    EXPECT_EQ(prestige->GetCurrentPoints(), 20 + 10);
}

TEST_F(PrestigeIsland, SettingTheCoinsToTheStartCountsOnlyWhenItRaisesThem) {
    Gain(kCoins, 10);
    inventory->SetAmount(kCoins, kStartCoins);
    inventory->SetAmount(kCoins, 5);

    // The first gain gives 10 points and raising the balance from 10 to 25 adds 15; lowering it to
    // 5 removes none.
    EXPECT_EQ(prestige->GetCurrentPoints(), kStartCoins);
}

// One row of the multiplier table. `what` becomes the test's name, so it must be unique and hold
// only letters, digits or underscores.
struct StepCase {
    const char* what;
    double baseMultiplier;
    double maxMultiplier;
    // Points collected, in requirements of the current island.
    double pointsInRequirements;
    int expectedSteps;
};

// The fixture is a plain test class, so the parameter interface is mixed in beside it; the other
// parameterised suites do the same.
class PrestigeMultiplierTest : public PrestigeIsland, public ::testing::WithParamInterface<StepCase> {};

TEST_P(PrestigeMultiplierTest, StepsUpWithEveryGeometricThreshold) {
    const StepCase& given = GetParam();
    balance.baseMultiplier = given.baseMultiplier;
    balance.maxMultiplier = given.maxMultiplier;
    ReachIsland(2, given.pointsInRequirements);

    // Two steps on a base of 1.5 give 1.5 + 2 * 0.25 = 2. The maximum stops further steps but
    // doesn't trim the last one: with a maximum of 1.6 the first step still lands on 1.75.
    EXPECT_DOUBLE_EQ(prestige->GetNextMultiplier(),
                     given.baseMultiplier + given.expectedSteps * balance.multiplierIncrement);
}

// With a scaling of 0.5 the steps lie at 1.5, 2.25 and 3.375 requirements.
INSTANTIATE_TEST_SUITE_P(Thresholds, PrestigeMultiplierTest,
                         ::testing::Values(StepCase{"ExactlyTheRequirementIsTheBase", 1.5, 3, 1, 0},
                                           StepCase{"JustShortOfTheFirstStep", 1.5, 3, 1.4999, 0},
                                           StepCase{"TheFirstStep", 1.5, 3, 1.5, 1},
                                           StepCase{"EachStepNeedsHalfAgainTheLast", 1.5, 3, 2.25, 2},
                                           StepCase{"JustShortOfTheThirdStep", 1.5, 3, 3.3749, 2},
                                           StepCase{"TheLastStepMayPassTheMaximum", 1.5, 1.6, 100, 1},
                                           StepCase{"ABaseAtTheMaximumIgnoresThePoints", 3, 3, 100, 0}),
                         [](const auto& testCase) { return std::string(testCase.param.what); });

TEST_F(PrestigeIsland, ABookedPrestigeMovesToTheNextIslandWithItsGainAndShip) {
    ReachIsland(1, 1.5);
    const double gain = prestige->GetNextMultiplier();

    ASSERT_TRUE(prestige->Upgrade(false));

    // The gain is added to the current multiplier, not multiplied with it: 1.5 requirements are
    // worth 1.75, so 1 becomes 2.75.
    EXPECT_DOUBLE_EQ(prestige->multiplier, 1 + gain);
    EXPECT_EQ(prestige->level, 2);
    EXPECT_EQ(prestige->GetCurrentPoints(), 0);
    EXPECT_EQ(prestige->GetCurrentIslandName(), "Island 2");
    EXPECT_EQ(busEvents, std::vector<std::string>{"prestige"});
    EXPECT_EQ(progress->shipsAdded, std::vector<uint64_t>{kRaft});
}

TEST_F(PrestigeIsland, WithoutAFleetTheShipIsRefusedAloudAndThePrestigeStillBooks) {
    // Removes the progress double that would have taken the raft; the upgrade has to go through
    // regardless.
    PlayerProgress::Install(nullptr);
    ReachIsland(1, 1);

    ASSERT_TRUE(prestige->Upgrade(false));

    EXPECT_TRUE(logs.Contains(engine::log::Level::Warning, "no fleet"));
    EXPECT_EQ(prestige->level, 2);
}

TEST_F(PrestigeIsland, AGainOfOneOrLessAddsTwo) {
    // Exactly one requirement earns no step, so the gain is the base of 1. The upgrade then adds 2
    // in its place, giving 3.
    balance.baseMultiplier = 1;
    ReachIsland(1, 1);

    ASSERT_TRUE(prestige->Upgrade(false));

    EXPECT_EQ(prestige->multiplier, 1 + 2);
}

TEST_F(PrestigeIsland, ASuperPrestigeSpendsGemsForTwiceTheGain) {
    // Seven gems more than the price, so the remainder shows that exactly 50 were spent.
    Gain(kGems, balance.superPrestigePrice + 7);
    ReachIsland(2, 1);
    const double gain = prestige->GetNextMultiplier();

    ASSERT_TRUE(prestige->Upgrade(true));

    EXPECT_DOUBLE_EQ(prestige->multiplier, 1 + 2 * gain);
    EXPECT_EQ(inventory->GetAmount(kGems), 7);
    // The third island has no entry in the ship rewards, so nothing is handed over.
    EXPECT_TRUE(progress->shipsAdded.empty());
}

struct RefusalCase {
    const char* what;
    double pointsInRequirements;
    double gems;
    bool isSuperPrestige;
};

class PrestigeRefusalTest : public PrestigeIsland, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(PrestigeRefusalTest, ChangesNothing) {
    const RefusalCase& given = GetParam();
    Gain(kGems, given.gems);
    ReachIsland(1, given.pointsInRequirements);
    // Taken from the record after ReachIsland, so the check below proves that a refusal keeps the
    // points already collected.
    const double points = prestige->GetCurrentPoints();

    EXPECT_FALSE(prestige->Upgrade(given.isSuperPrestige));

    EXPECT_EQ(prestige->level, 1);
    EXPECT_EQ(prestige->multiplier, 1);
    EXPECT_EQ(prestige->GetCurrentPoints(), points);
    EXPECT_EQ(inventory->GetAmount(kGems), given.gems);
    EXPECT_TRUE(busEvents.empty());
}

// Each row fails for one reason only: 99 points of 100, the same shortage with gems to spare, and
// enough points but one gem short of the price of 50.
INSTANTIATE_TEST_SUITE_P(Cases, PrestigeRefusalTest,
                         ::testing::Values(RefusalCase{"TooFewPoints", 0.99, 0, false},
                                           RefusalCase{"TooFewPointsForASuper", 0.99, 100, true},
                                           RefusalCase{"ASuperWithoutTheGems", 1, 49, true}),
                         [](const auto& testCase) { return std::string(testCase.param.what); });

TEST_F(PrestigeIsland, PrestigeGoesOnPastTheLastIslandAskingMoreEachTime) {
    const double last = balance.thresholds.back();
    const double scaling = balance.prestigueThresholdScaling;
    ReachIsland(kIslands, 1);

    ASSERT_TRUE(prestige->Upgrade(false));
    // Past the seventh island the last threshold grows by half each time: 700 becomes 1050, then
    // 1575. The island name stays at the last one in the list.
    EXPECT_DOUBLE_EQ(prestige->GetRequiredPoints(), last * (1 + scaling));
    EXPECT_EQ(prestige->GetCurrentIslandName(), "Island 7");
    EXPECT_FALSE(prestige->HasShipReward());

    prestige->collectedAmount = prestige->GetRequiredPoints();
    ASSERT_TRUE(prestige->Upgrade(false));
    EXPECT_EQ(prestige->level, kIslands + 2);
    EXPECT_DOUBLE_EQ(prestige->GetRequiredPoints(), last * (1 + scaling) * (1 + scaling));
    EXPECT_EQ(prestige->GetCurrentIslandName(), "Island 7");
}

TEST_F(PrestigeIsland, WithoutThresholdsNoIslandCanBeLeft) {
    balance.thresholds.clear();
    Gain(kCoins, 1e12);

    // An infinite requirement keeps both the bar at zero and the upgrade refused, however many
    // points are held.
    EXPECT_EQ(prestige->GetRequiredPoints(), std::numeric_limits<double>::infinity());
    EXPECT_EQ(prestige->Percentage(), 0);
    EXPECT_FALSE(prestige->Upgrade(false));
}

struct PercentageCase {
    const char* what;
    double pointsInRequirements;
    float expected;
};

class PrestigePercentageTest : public PrestigeIsland, public ::testing::WithParamInterface<PercentageCase> {};

TEST_F(PrestigeIsland, AnIslandAskingNothingShowsAFullBar) {
    // A requirement of zero must give a full bar instead of a division by zero.
    balance.thresholds = {0};

    EXPECT_EQ(prestige->Percentage(), 1);
    EXPECT_TRUE(prestige->AreCriteriaMet());
}

TEST_P(PrestigePercentageTest, StretchesEarlyProgress) {
    const PercentageCase& given = GetParam();
    ReachIsland(3, given.pointsInRequirements);

    // The expected bars lie on a logarithmic curve. On island 3, which asks 300 points, the bar
    // leaves zero at 6 points, is half full at about 42 and full at 300.
    EXPECT_NEAR(prestige->Percentage(), given.expected, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(Bars, PrestigePercentageTest,
                         ::testing::Values(PercentageCase{"EmptyUntilAFiftieth", 1.0 / 50, 0},
                                           PercentageCase{"HalfAtOneOverRootFifty", 1 / std::sqrt(50.0),
                                                          0.5f},
                                           PercentageCase{"FullAtTheRequirement", 1, 1},
                                           PercentageCase{"FullPastTheRequirement", 3, 1}),
                         [](const auto& testCase) { return std::string(testCase.param.what); });

TEST_F(PrestigeIsland, TheSaveKeepsLevelPointsAndMultiplierAndCountsOnlyLaterGains) {
    ReachIsland(4, 0.5);
    prestige->multiplier = 6.25;
    const std::string saved = save::ToText(field::SlotOf(*prestige));
    // Gained after the text was written, so these points must not appear in the loaded player.
    Gain(kCoins, 40);

    Player loaded;
    ASSERT_EQ(save::FromText(saved, field::SlotOf(loaded.prestige)).error, "");
    // Coins put in before Initialize stand for a restored balance and don't count; only the 5
    // gained afterwards do. The result is 400 * 0.5 + 5 = 205 points.
    loaded.inventory.AddItem(kCoins, 40);
    loaded.Initialize();
    loaded.inventory.AddItem(kCoins, 5);

    EXPECT_EQ(loaded.prestige.level, prestige->level);
    EXPECT_EQ(loaded.prestige.multiplier, prestige->multiplier);
    EXPECT_EQ(loaded.prestige.GetCurrentPoints(), prestige->GetRequiredPoints() * 0.5 + 5);
}

TEST_F(PrestigeIsland, LeavingTheIslandResetsTheBuildingsAndCoinsAndKeepsTheRest) {
    // The reference is held across the reset, so the checks below rely on the building's record
    // being changed in place.
    Generator& hut = *player->generators.GetData(kHut);
    hut.isBought = true;
    hut.level = 40;
    Gain(kGems, 80);
    // The coins come before ReachIsland because gaining them also adds points, which that call
    // then replaces with exactly one requirement.
    Gain(kCoins, 5000);
    ReachIsland(1, 1);

    ASSERT_TRUE(PrestigeAndResetIsland(*player, false));

    EXPECT_FALSE(hut.isBought);
    EXPECT_EQ(hut.level, 1);
    EXPECT_EQ(inventory->GetAmount(kCoins), kStartCoins);
    EXPECT_EQ(inventory->GetAmount(kGems), 80);
    EXPECT_EQ(prestige->level, 2);
}

TEST_F(PrestigeIsland, WithoutStartingCoinsTheCoinsGoToZero) {
    // Edits the config that the reset reads, leaving it no starting amount to return to.
    game->startingItems.clear();
    Gain(kCoins, 5000);
    ReachIsland(1, 1);

    ASSERT_TRUE(PrestigeAndResetIsland(*player, false));

    EXPECT_EQ(inventory->GetAmount(kCoins), 0);
}

TEST_F(PrestigeIsland, ARefusedSuperPrestigeLeavesTheIslandAsItWas) {
    player->generators.GetData(kHut)->isBought = true;
    // One gem short while the points suffice, so only the price refuses. Coins and building must
    // then be untouched, which means the reset may run only once the prestige is booked.
    Gain(kGems, balance.superPrestigePrice - 1);
    Gain(kCoins, 5000);
    ReachIsland(1, 1);

    EXPECT_FALSE(PrestigeAndResetIsland(*player, true));

    EXPECT_EQ(inventory->GetAmount(kCoins), 5000);
    EXPECT_TRUE(player->generators.IsBuild(kHut));
    EXPECT_EQ(prestige->level, 1);
}

}  // namespace

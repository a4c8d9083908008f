/*
 * Checks that income per second adds up over bought buildings only, and that idea rewards follow
 * from it. The installed inputs point at the fixture's own buildings, so a test edits a building,
 * the boost or the list in place and the next call sees the change.
 */
#include <gtest/gtest.h>

#include "economy/Economy.h"
#include "economy/balance/BalanceConfig.h"
#include "tests/economy/EconomyTestInputs.h"

namespace {

// An island with two bought buildings and one not yet bought.
class EconomyEarningTest : public ::testing::Test {
protected:
    EconomyEarningTest() { inputs.incomes = {&hut, &mill, &unbought}; }
    // The inputs hold raw pointers to the members below, so they are dropped here, before those
    // members are destroyed.
    ~EconomyEarningTest() override { EconomyInputs::Install(nullptr); }

    TestEconomyInputs& inputs = TestEconomyInputs::Install();
    TestIncome hut{true, 10, 2};
    TestIncome mill{true, 90, 3};
    TestIncome unbought{false, 1000, 1};
};

TEST_F(EconomyEarningTest, SumsTheIncomePerSecondOfBoughtBuildings) {
    EXPECT_DOUBLE_EQ(Economy::EarningPerSecond(false), 5 + 30);
    EXPECT_DOUBLE_EQ(Economy::EarningPerSecond(true), 5 + 30) << "no boost running: nothing to remove";
}

TEST_F(EconomyEarningTest, WithoutTheBoostIsExactlyHalfWhateverTheBoostsFactor) {
    inputs.boostSecondsLeft = 60;
    for (const double factor : {2.0, 3.5}) {
        hut.incomePerCycle = 10 * factor;
        mill.incomePerCycle = 90 * factor;

        EXPECT_DOUBLE_EQ(Economy::EarningPerSecond(true), Economy::EarningPerSecond(false) / 2) << factor;
    }
}

TEST_F(EconomyEarningTest, AnIdeaPaysSecondsOfIncomeWithoutTheBoostAndAtLeastOne) {
    BalanceConfig::NPCIdeaWrapper idea;
    idea.baseIPSMultiplier = 30;
    idea.rewardAmountMultiplier = 2;
    idea.rewardAmountAdMultiplier = 5;
    hut.incomePerCycle = 200;
    mill.isBought = false;

    // The hut earns 200 / 2 = 100 a second; 30 seconds make 3000, then × 2 and × 5.
    EXPECT_DOUBLE_EQ(idea.RewardAmount(), 6000);
    EXPECT_DOUBLE_EQ(idea.RewardAdAmount(), 15000);

    inputs.boostSecondsLeft = 10;
    EXPECT_DOUBLE_EQ(idea.RewardAmount(), 3000);

    // No income gives a base of 0, raised to 1. The reward has its own floor: 1 × 0.1 is raised to
    // 1 as well.
    inputs.incomes.clear();
    EXPECT_DOUBLE_EQ(idea.BaseAmount(), 1);
    EXPECT_DOUBLE_EQ(idea.RewardAmount(), 2);
    idea.rewardAmountMultiplier = 0.1;
    EXPECT_DOUBLE_EQ(idea.RewardAmount(), 1);
}

}  // namespace

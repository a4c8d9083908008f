#include <gtest/gtest.h>

#include "economy/balance/BalanceConfig.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Wrapper = BalanceConfig::GeneratorWrapper;

struct IpsCase {
    double perCycle;
    float time;
    const char* text;
};

class IpsTest : public ::testing::TestWithParam<IpsCase> {};

TEST_P(IpsTest, IncomePerSecondReadsAsAWholeNumberWithHalvesToEven) {
    Wrapper record;
    record.productionPerCycle = GetParam().perCycle;
    record.productionTime = GetParam().time;

    EXPECT_EQ(record.IPS(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Records, IpsTest,
                         ::testing::Values(IpsCase{5, 2, "2"}, IpsCase{7, 2, "4"}, IpsCase{1, 4, "0"},
                                           IpsCase{3, 4, "1"}, IpsCase{90, 3, "30"}));

struct UpgradeCase {
    double amount;
    double growth;
    int level;
    double price;
};

class UpgradePriceTest : public ::testing::TestWithParam<UpgradeCase> {};

TEST_P(UpgradePriceTest, GrowsPerLevelAndRoundsHalvesToEven) {
    Wrapper record;
    record.upgradePriceAmount = GetParam().amount;
    record.upgradePriceMultiplier = GetParam().growth;

    EXPECT_EQ(record.BaseUpgradePrice(GetParam().level), GetParam().price);
}

INSTANTIATE_TEST_SUITE_P(Records, UpgradePriceTest,
                         ::testing::Values(UpgradeCase{2.5, 1, 0, 2}, UpgradeCase{3.5, 1, 0, 4},
                                           UpgradeCase{5, 1.5, 1, 8}, UpgradeCase{10, 1.5, 1, 15},
                                           UpgradeCase{10, 1.15, 2, 13}, UpgradeCase{4, 1.25, 2, 6}));

TEST(BalanceConfigTest, ABuildingWithoutARecordHasNoneAndSaysSo) {
    LogCapture logs;
    BalanceConfig balance;
    balance.name = "Island balance";
    balance.generators.push_back({.id = 11});

    EXPECT_EQ(balance.Generator(11), &balance.generators[0]);
    EXPECT_EQ(balance.Generator(12), nullptr);
    EXPECT_TRUE(
        logs.Contains(engine::log::Level::Warning, "Island balance: no balance record for building 12"));
}

}  // namespace

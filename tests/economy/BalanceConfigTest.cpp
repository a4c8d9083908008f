/*
 * Checks the arithmetic of a balance record and the lookup of records by building id. The
 * parameterized tests fill a GeneratorWrapper by hand: income text and single-level prices are
 * compared with exact numbers, and the price of many levels with the sum of single prices. The
 * bulk price then serves as the measure for AffordableLevels, whose count must fit the budget
 * while one level more must not.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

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

// 5 / 2 = 2.5 reads as 2 and 7 / 2 = 3.5 as 4, both to the even neighbour; rounding halves up
// would turn the first into 3.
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

// The price is amount times growth to the power of level, then rounded: 5 x 1.5 = 7.5 gives 8, 10
// x 1.15^2 = 13.225 gives 13 and 4 x 1.25^2 = 6.25 gives 6.
INSTANTIATE_TEST_SUITE_P(Records, UpgradePriceTest,
                         ::testing::Values(UpgradeCase{2.5, 1, 0, 2}, UpgradeCase{3.5, 1, 0, 4},
                                           UpgradeCase{5, 1.5, 1, 8}, UpgradeCase{10, 1.5, 1, 15},
                                           UpgradeCase{10, 1.15, 2, 13}, UpgradeCase{4, 1.25, 2, 6}));

TEST(BalanceConfigTest, ABuildingWithoutARecordHasNoneAndSaysSo) {
    LogCapture logs;
    BalanceConfig balance;
    balance.name = "Island balance";
    balance.generators.push_back({.id = 11});

    // Comparing addresses shows that the lookup returns the stored record itself, not a copy.
    EXPECT_EQ(balance.Generator(11), &balance.generators[0]);
    EXPECT_EQ(balance.Generator(12), nullptr);
    EXPECT_TRUE(
        logs.Contains(engine::log::Level::Warning, "Island balance: no balance record for building 12"));
}

struct BulkCase {
    double amount;
    double growth;
    int level;
    int levels;
};

void PrintTo(const BulkCase& test, std::ostream* out) {
    *out << test.amount << " x " << test.growth << "^" << test.level << ", " << test.levels << " levels";
}

class BulkPriceTest : public ::testing::TestWithParam<BulkCase> {
protected:
    BulkPriceTest() {
        record.upgradePriceAmount = GetParam().amount;
        record.upgradePriceMultiplier = GetParam().growth;
    }

    // What buying the levels one by one costs.
    double LevelByLevel(int levels) const {
        double sum = 0;
        for (int i = 0; i < levels; ++i) sum += record.BaseUpgradePrice(GetParam().level + i);
        return sum;
    }

    Wrapper record;
};

// Each level's price is rounded to a whole coin and the closed form is rounded once: they may differ by half
// a coin per level, and by the last bits of a double.
TEST_P(BulkPriceTest, TheClosedFormIsTheLevelByLevelSumWithinItsRounding) {
    const BulkCase& test = GetParam();
    const double sum = LevelByLevel(test.levels);

    const double bulk = record.BaseUpgradePrice(test.level, test.levels);

    // For ten levels the bound is 0.5 x 11 = 5.5 coins: ten roundings in the sum and one in the
    // closed form.
    EXPECT_NEAR(bulk, sum, 0.5 * (test.levels + 1) + sum * 1e-12);
    EXPECT_EQ(record.BaseUpgradePrice(test.level, 1), record.BaseUpgradePrice(test.level));
}

TEST_P(BulkPriceTest, TheMostAffordableLevelsAreTheLargestCountTheBudgetPays) {
    const BulkCase& test = GetParam();
    const double factor = 0.8;  // a 20 % price cut
    // Computed with the same expression the checks below use, so the budget pays for exactly
    // test.levels, with no rounding gap between the two sides.
    const double budget = record.BaseUpgradePrice(test.level, test.levels) * factor;
    const int most = 1000 - test.level;

    const int levels = record.AffordableLevels(test.level, budget, factor, most);

    EXPECT_LE(record.BaseUpgradePrice(test.level, levels) * factor, budget);
    // At the cap there is no further level to buy, so the check for one level more applies only
    // below it.
    if (levels < most) {
        EXPECT_GT(record.BaseUpgradePrice(test.level, levels + 1) * factor, budget);
    }
    // The count may exceed test.levels: with an amount of 0 the budget is 0 too, and it pays for
    // all 999 levels up to the cap.
    EXPECT_GE(levels, std::min(test.levels, most));
    EXPECT_EQ(record.AffordableLevels(test.level, -1, factor, most), 0);
}

INSTANTIATE_TEST_SUITE_P(Records, BulkPriceTest,
                         ::testing::Values(BulkCase{10, 1.07, 1, 10}, BulkCase{10, 1.07, 1, 100},
                                           BulkCase{10, 1.07, 1, 999}, BulkCase{4, 1.25, 2, 10},
                                           BulkCase{3.7e6, 1.15, 120, 100}, BulkCase{2.5, 1.0001, 40, 100},
                                           BulkCase{7, 1, 5, 100}, BulkCase{1e9, 1.09, 900, 99},
                                           BulkCase{0, 1.1, 1, 10}));

}  // namespace

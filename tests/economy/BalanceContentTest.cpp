/*
 * Loads the content folder PELLORAN_CONTENT_DIR anew for each test and checks the numbers of its
 * balance configuration. Loading happens in the fixture's constructor and may fail, so a test
 * first asserts that the master exists, which also prints the load error. Only then may it call
 * Balance, which reads through the master.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/config/ContentLoader.h"
#include "economy/balance/BalanceConfig.h"

namespace {

// The shipped balance, checked against the rules its numbers are tuned by.
class BalanceContentTest : public ::testing::Test {
protected:
    BalanceContentTest() : content(ContentLoader::LoadFolder(PELLORAN_CONTENT_DIR)) {}

    // Picks the first BalanceConfig by its dynamic type, since configs mixes several classes. The
    // content must hold one, as the result is dereferenced directly.
    const BalanceConfig& Balance() const {
        const auto found = std::find_if(content.master->configs.begin(), content.master->configs.end(),
                                        [](auto* config) { return dynamic_cast<BalanceConfig*>(config); });
        return dynamic_cast<const BalanceConfig&>(**found);
    }

    ContentLoadResult content;
};

// The records come island by island, each island's eight buildings in buy order.
TEST_F(BalanceContentTest, EachBuildingCostsAClearStepMoreAndOutEarnsTheOneBefore) {
    ASSERT_NE(content.master, nullptr) << content.error;
    const auto& generators = Balance().generators;
    constexpr std::size_t kPerIsland = 8;
    ASSERT_EQ(generators.size(), 7 * kPerIsland);

    for (std::size_t i = 1; i < generators.size(); ++i) {
        // Indices 8, 16 and so on open a new island, and the price step from the last building of
        // the island before is not bound by these limits.
        if (i % kPerIsland == 0) continue;
        const auto& previous = generators[i - 1];
        const auto& next = generators[i];
        const double step = next.buyPriceAmount / previous.buyPriceAmount;
        EXPECT_TRUE(step >= 8 && step <= 15) << "building " << i << " costs " << step << " times the last";
        EXPECT_GT(next.productionPerCycle / next.productionTime,
                  previous.productionPerCycle / previous.productionTime)
            << "building " << i;
    }
    for (const auto& record : generators) {
        EXPECT_TRUE(record.upgradePriceMultiplier >= 1.07 && record.upgradePriceMultiplier <= 1.15)
            << record.id;
    }
}

TEST_F(BalanceContentTest, BonusesReachTheLastLevelAndEveryIslandHasItsPrestige) {
    ASSERT_NE(content.master, nullptr) << content.error;
    const BalanceConfig& balance = Balance();

    ASSERT_FALSE(balance.generatorThresholds.empty());
    EXPECT_EQ(balance.generatorThresholds.back().level, 1000);
    EXPECT_EQ(balance.prestige.thresholds.size(), 7u);
    // is_sorted accepts equal neighbours, so two islands may share a threshold.
    EXPECT_TRUE(std::is_sorted(balance.prestige.thresholds.begin(), balance.prestige.thresholds.end()));
}

}  // namespace

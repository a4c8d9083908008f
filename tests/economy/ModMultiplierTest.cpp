#include <gtest/gtest.h>

#include "core/App.h"
#include "economy/balance/BalanceConfig.h"
#include "tests/economy/EconomyTestInputs.h"
#include "tests/support/HeadlessEngine.h"

namespace {

constexpr uint64_t kHut = 11;
constexpr uint64_t kMill = 12;

using Type = LevelThreshold::Type;

// A running game whose balance has bonuses at levels 10, 25 and 50, and a hut at some level.
class ModMultiplierTest : public HeadlessEngineTest {
protected:
    ModMultiplierTest() {
        balance.generatorThresholds = {{Type::Production, 10, 100},
                                       {Type::Time, 10, 50},
                                       {Type::Production, 25, 50},
                                       {Type::Time, 25, 50},
                                       {Type::Production, 50, 100}};
        App::balance = &balance;
        Step();
    }
    ~ModMultiplierTest() override {
        App::balance = nullptr;
        EconomyInputs::Install(nullptr);
    }

    BalanceConfig balance;
    TestEconomyInputs& inputs = TestEconomyInputs::Install();
    TestBuilding hut{kHut, 1};
    TestBuilding mill{kMill, 1};
};

struct ThresholdCase {
    int level;
    double production;
    double time;
};

class ThresholdsTest : public ModMultiplierTest, public ::testing::WithParamInterface<ThresholdCase> {};

TEST_P(ThresholdsTest, ReachedThresholdsCompoundInListOrder) {
    hut.level = GetParam().level;
    GeneratorProductionMultiplier production(hut);
    GeneratorTimeMultiplier time(hut);

    EXPECT_DOUBLE_EQ(production.Apply(10), 10 * GetParam().production);
    EXPECT_DOUBLE_EQ(time.Apply(8), 8 * GetParam().time);
}

INSTANTIATE_TEST_SUITE_P(Levels, ThresholdsTest,
                         ::testing::Values(ThresholdCase{1, 1, 1}, ThresholdCase{9, 1, 1},
                                           ThresholdCase{10, 2, 0.5}, ThresholdCase{24, 2, 0.5},
                                           ThresholdCase{25, 3, 0.25}, ThresholdCase{50, 6, 0.25},
                                           ThresholdCase{1000, 6, 0.25}));

TEST_F(ModMultiplierTest, ProductionTakesTheBoostThePrestigeAndBothKindsOfModifier) {
    inputs.boostFactor = 2;
    inputs.prestigeMultiplier = 1.5;
    inputs.AddResearch(ModType::AllBuildingsProduction, 10);
    inputs.AddSkill(ModType::BuildingProduction, 100, 1, kHut);
    GeneratorProductionMultiplier hutProduction(hut);
    GeneratorProductionMultiplier millProduction(mill);

    EXPECT_DOUBLE_EQ(hutProduction.Apply(10), 10 * 2 * 1.5 * 1.1 * 2);
    EXPECT_DOUBLE_EQ(millProduction.Apply(10), 10 * 2 * 1.5 * 1.1);
}

TEST_F(ModMultiplierTest, CycleTimeTakesTheModifiersForAllBuildingsOnly) {
    hut.level = 10;
    inputs.AddSkill(ModType::AllBuildingsProductionTime, -50);
    inputs.AddResearch(ModType::BuildingProductionTime, -50, 1, kHut);
    inputs.AddResearch(ModType::AllBuildingsProduction, 100);
    GeneratorTimeMultiplier time(hut);

    EXPECT_DOUBLE_EQ(time.Apply(4), 4 * 0.5 * 0.5);
}

TEST_F(ModMultiplierTest, OneFrameComputesOnceAndTheNextFrameSeesTheChange) {
    hut.level = 10;
    GeneratorProductionMultiplier production(hut);
    ASSERT_DOUBLE_EQ(production.Apply(100), 200);

    hut.level = 25;
    inputs.AddSkill(ModType::AllBuildingsProduction, 100);
    EXPECT_DOUBLE_EQ(production.Apply(7), 200) << "same frame: the first result, whatever the value";

    Step();
    EXPECT_DOUBLE_EQ(production.Apply(100), 600);
}

}  // namespace

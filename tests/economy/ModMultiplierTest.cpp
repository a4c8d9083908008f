/*
 * Checks the multipliers kept for a building's production and cycle time, which combine reached
 * level thresholds, modifiers and, for production, the profit boost and prestige. The fixture
 * points App::balance at its own config and installs the inputs, which supply the multipliers with
 * their numbers. A result is worked out once per frame and kept until the next, so a test that
 * changes something after an Apply has to call Step before the effect shows.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/App.h"
#include "economy/balance/BalanceConfig.h"
#include "economy/modifiers/ModManager.h"
#include "tests/economy/EconomyTestInputs.h"
#include "tests/support/HeadlessEngine.h"

namespace {

constexpr uint64_t kHut = 11;
constexpr uint64_t kMill = 12;

using Type = LevelThreshold::Type;

// A running game whose balance has bonuses at levels 10, 25 and 50, and a hut at some level.
class ModMultiplierTest : public HeadlessEngineTest {
protected:
    // The percentages raise production and cut time, so the thresholds give factors of 2, 1.5 and
    // 2 for production and 0.5 twice for time. The members below are built before this body runs,
    // so the inputs are already installed when the first frame steps.
    ModMultiplierTest() {
        balance.generatorThresholds = {{Type::Production, 10, 100},
                                       {Type::Time, 10, 50},
                                       {Type::Production, 25, 50},
                                       {Type::Time, 25, 50},
                                       {Type::Production, 50, 100}};
        App::balance = &balance;
        Step();
    }
    // The config is a member and dies with the fixture, so the global pointer to it is cleared
    // first.
    ~ModMultiplierTest() override {
        App::balance = nullptr;
        EconomyInputs::Install(nullptr);
    }

    BalanceConfig balance;
    TestEconomyInputs& inputs = TestEconomyInputs::Install();
    TestBuilding hut{kHut, 1};
    TestBuilding mill{kMill, 1};
};

// The factors expected at a level when no boost, prestige or modifier is in play.
struct ThresholdCase {
    int level;
    double production;
    double time;
};

// The parameter comes through WithParamInterface because the fixture is already a Test;
// TestWithParam would bring in a second Test base.
class ThresholdsTest : public ModMultiplierTest, public ::testing::WithParamInterface<ThresholdCase> {};

TEST_P(ThresholdsTest, ReachedThresholdsCompoundInListOrder) {
    hut.level = GetParam().level;
    GeneratorProductionMultiplier production(hut);
    GeneratorTimeMultiplier time(hut);

    // Factors multiply: at level 25 production is 2 * 1.5 = 3, not the 2.5 that adding the
    // percentages would give.
    EXPECT_DOUBLE_EQ(production.Apply(10), 10 * GetParam().production);
    EXPECT_DOUBLE_EQ(time.Apply(8), 8 * GetParam().time);
}

// Levels just below and exactly at a threshold show that meeting it is enough, and 1000 shows that
// nothing more follows the last one.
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

    // Both buildings are at level 1, so no threshold joins in: the hut makes 10 * 2 * 1.5 * 1.1 *
    // 2 = 66, and the mill 33 without the hut's own skill.
    EXPECT_DOUBLE_EQ(hutProduction.Apply(10), 10 * 2 * 1.5 * 1.1 * 2);
    EXPECT_DOUBLE_EQ(millProduction.Apply(10), 10 * 2 * 1.5 * 1.1);
}

TEST_F(ModMultiplierTest, CycleTimeTakesTheModifiersForAllBuildingsOnly) {
    hut.level = 10;
    inputs.AddSkill(ModType::AllBuildingsProductionTime, -50);
    inputs.AddResearch(ModType::BuildingProductionTime, -50, 1, kHut);
    inputs.AddResearch(ModType::AllBuildingsProduction, 100);
    GeneratorTimeMultiplier time(hut);

    // One half comes from the level 10 threshold and the other from the skill, giving 1. The hut's
    // own time research and the production research must not count.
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
    // Level 25 gives a factor of 3 and the new skill doubles it: 100 * 3 * 2 = 600.
    EXPECT_DOUBLE_EQ(production.Apply(100), 600);
}

// The thresholds a building of that level has reached, compounded in list order, read from the balance now.
double ThresholdsReached(const BalanceConfig& balance, Type type, int level) {
    double factor = 1;
    for (const LevelThreshold& threshold : balance.generatorThresholds) {
        if (threshold.type != type || threshold.level > level) continue;
        // The sign turns 50 percent into a factor of 1.5 for production and 0.5 for time.
        factor *= 1 + (type == Type::Production ? 1 : -1) * threshold.multiplier / 100;
    }
    return factor;
}

// Every change a frame may bring, one after another, with the multipliers kept from frame to frame: after
// each, they answer what the modifiers and thresholds give when walked afresh.
TEST_F(ModMultiplierTest, KeptMultipliersAnswerTheFreshComputationAfterEveryChange) {
    int& trade = inputs.AddResearch(ModType::AllBuildingsProduction, 10);
    // Level 0 keeps this skill locked and without effect until a change below sets it to 1.
    int& faster = inputs.AddSkill(ModType::AllBuildingsProductionTime, -20, 0);
    GeneratorProductionMultiplier production(hut);
    GeneratorTimeMultiplier time(hut);
    // The changes pile up in this order, and some rely on earlier ones: the threshold edited at
    // index 1 is the time bonus for level 10, which counts because the hut has reached 10 by then.
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"nothing", [] {}},
        {"the building reaches a threshold", [&] { hut.level = 10; }},
        {"a research level", [&] { trade = 3; }},
        {"a skill unlocked", [&] { faster = 1; }},
        {"a modifier's percentage", [&] { inputs.LastMod().valuePct = -40; }},
        {"a threshold edited in place", [&] { balance.generatorThresholds[1].multiplier = 25; }},
        {"a threshold added",
         [&] {
             // Level 5 goes in after level 50, so the list need not be sorted. Adding may also
             // move the stored thresholds in memory, so a pointer kept into the list could not be
             // relied on.
             balance.generatorThresholds.push_back({Type::Production, 5, 20});
         }},
        {"the profit boost", [&] { inputs.boostFactor = 2; }},
        {"the prestige multiplier", [&] { inputs.prestigeMultiplier = 1.5; }},
        {"a modifier added", [&] { inputs.AddSkill(ModType::AllBuildingsProduction, 50); }},
        {"the boost ends", [&] { inputs.boostFactor = 1; }},
    };
    for (const auto& [what, change] : changes) {
        change();
        Step();
        // CalcAll on 1 yields the bare modifier factor, worked out apart from the kept
        // multipliers.
        const double expectedProduction = 10 * ThresholdsReached(balance, Type::Production, hut.level) *
                                          inputs.boostFactor * inputs.prestigeMultiplier *
                                          ModManager::CalcAll(1, ModType::AllBuildingsProduction);
        const double expectedTime = 8 * ThresholdsReached(balance, Type::Time, hut.level) *
                                    ModManager::CalcAll(1, ModType::AllBuildingsProductionTime);
        EXPECT_DOUBLE_EQ(production.Apply(10), expectedProduction) << what;
        EXPECT_DOUBLE_EQ(time.Apply(8), expectedTime) << what;
        // A second frame without a change catches an answer that is right when updated but wrong
        // when reused.
        Step();
        EXPECT_DOUBLE_EQ(production.Apply(10), expectedProduction) << what << ", a frame later";
    }
}

}  // namespace

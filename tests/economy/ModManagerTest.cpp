/*
 * Checks how percentage modifiers change a value, first one modifier by itself through
 * Mod::CalcValue, then skills and researches stacked by ModManager. The table cases build a Mod
 * directly and need no setup. The fixture tests register modifiers in an installed
 * TestEconomyInputs and then call the static ModManager functions, which find them there without
 * being handed the source. The inputs therefore have to be installed before a calculation, and are
 * uninstalled after the test.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>

#include "economy/modifiers/ModManager.h"
#include "tests/economy/EconomyTestInputs.h"

namespace {

constexpr uint64_t kHut = 11;
constexpr uint64_t kMill = 12;

// One row of the table, worked on a base value of 200. A valueBuilding of 0 stands for a
// calculation with no building given.
struct OneMod {
    const char* what;
    ModType modType;
    float valuePct;
    uint64_t modBuilding;
    ModType valueType;
    uint64_t valueBuilding;
    double expected;
};

class OneModTest : public ::testing::TestWithParam<OneMod> {};

TEST_P(OneModTest, ChangesOnlyTheValuesItIsFor) {
    const OneMod& c = GetParam();
    Mod mod;
    mod.type = c.modType;
    mod.valuePct = c.valuePct;
    mod.generator.id = c.modBuilding;

    EXPECT_DOUBLE_EQ(mod.CalcValue(200, c.valueType, c.valueBuilding), c.expected);
}

// The bound is a cut of 95 percent: -95 and -250 both leave 200 * 0.05 = 10, so one modifier
// cannot bring a positive value to zero or below.
INSTANTIATE_TEST_SUITE_P(
    Cases, OneModTest,
    ::testing::Values(
        OneMod{"raise", ModType::AllBuildingsProduction, 25, 0, ModType::AllBuildingsProduction, kHut, 250},
        OneMod{"raise a price", ModType::AllBuildingsPrice, 10, 0, ModType::AllBuildingsPrice, 0, 220},
        OneMod{"zero", ModType::AllBuildingsProduction, 0, 0, ModType::AllBuildingsProduction, 0, 200},
        OneMod{"reduce", ModType::AllBuildingsPrice, -30, 0, ModType::AllBuildingsPrice, 0, 140},
        OneMod{"reduce at the bound", ModType::AllBuildingsProductionTime, -95, 0,
               ModType::AllBuildingsProductionTime, 0, 10},
        OneMod{"reduce past the bound", ModType::AllBuildingsProductionTime, -250, 0,
               ModType::AllBuildingsProductionTime, 0, 10},
        OneMod{"another type", ModType::AllBuildingsProduction, 25, 0, ModType::AllBuildingsPrice, 0, 200},
        OneMod{"its building", ModType::BuildingProduction, 50, kHut, ModType::BuildingProduction, kHut, 300},
        OneMod{"another building", ModType::BuildingProduction, 50, kHut, ModType::BuildingProduction, kMill,
               200},
        OneMod{"no building given", ModType::BuildingProduction, 50, kHut, ModType::BuildingProduction, 0,
               200},
        OneMod{"all buildings ignore the id", ModType::AllBuildingsProduction, 50, kHut,
               ModType::AllBuildingsProduction, kMill, 300}),
    [](const auto& testCase) {
        // GoogleTest takes letters, digits and underscores in a case name, so "raise a price"
        // becomes "raise_a_price". Two rows must not end up with the same name.
        std::string name = testCase.param.what;
        for (char& c : name) {
            // The cast matters because isalnum is undefined for a negative char.
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        }
        return name;
    });

class ModManagerTest : public ::testing::Test {
protected:
    // The installed source is global, so it is removed here to keep one test's modifiers out of
    // the next.
    ~ModManagerTest() override { EconomyInputs::Install(nullptr); }

    TestEconomyInputs& inputs = TestEconomyInputs::Install();
};

TEST_F(ModManagerTest, AnUnlockedSkillActsOnceWhateverItsLevelAndALockedOneNotAtAll) {
    inputs.AddSkill(ModType::OfflineProffits, 10, 5);
    // The returned reference is the skill's own level, so writing to it later unlocks the skill in
    // place.
    int& locked = inputs.AddSkill(ModType::OfflineProffits, 100, 0);

    EXPECT_DOUBLE_EQ(ModManager::CalcSkills(100, ModType::OfflineProffits), 110);

    // The level 5 skill still counts its 10 percent once and the second now doubles the result:
    // 100 * 1.1 * 2 = 220.
    locked = 1;
    EXPECT_DOUBLE_EQ(ModManager::CalcSkills(100, ModType::OfflineProffits), 220) << "levels are read live";
}

TEST_F(ModManagerTest, AResearchCompoundsOncePerLevel) {
    int& level = inputs.AddResearch(ModType::ResearchPrice, 10, 3);

    // Levels multiply rather than add: 1000 * 1.1 * 1.1 * 1.1 = 1331, where adding would give
    // 1300.
    EXPECT_DOUBLE_EQ(ModManager::CalcResearches(1000, ModType::ResearchPrice), 1331);
    level = 0;
    EXPECT_DOUBLE_EQ(ModManager::CalcResearches(1000, ModType::ResearchPrice), 1000);
}

TEST_F(ModManagerTest, ApplyTakesTheSkillsThenTheResearchesAndCalcAllIsTheSame) {
    inputs.AddSkill(ModType::MiniGameProfits, 50);
    inputs.AddResearch(ModType::MiniGameProfits, 20, 2);
    // Belongs to another type, with a percentage so large that counting it by mistake would be
    // plain in the result.
    inputs.AddResearch(ModType::MiniRewardProfits, 1000, 1);

    EXPECT_DOUBLE_EQ(ModManager::Apply(100, ModType::MiniGameProfits), 100 * 1.5 * 1.2 * 1.2);
    EXPECT_DOUBLE_EQ(ModManager::CalcAll(100, ModType::MiniGameProfits),
                     ModManager::Apply(100, ModType::MiniGameProfits));
}

TEST_F(ModManagerTest, StackedReductionsShrinkTheValueButNeverToNothing) {
    inputs.AddSkill(ModType::AllBuildingsPrice, -95);
    // Cut back to -95 like a single modifier, so it contributes 0.05; taken as it stands it would
    // turn the price negative.
    inputs.AddSkill(ModType::AllBuildingsPrice, -200);
    inputs.AddResearch(ModType::AllBuildingsPrice, -50, 10);

    const double price = ModManager::Apply(1e6, ModType::AllBuildingsPrice);

    EXPECT_DOUBLE_EQ(price, 1e6 * 0.05 * 0.05 * std::pow(0.5, 10));
    EXPECT_GT(price, 0);
}

TEST_F(ModManagerTest, AModifierAddedLaterCountsFromTheNextCall) {
    // Calculating before the skill exists means a result remembered from this call would show up
    // below.
    EXPECT_DOUBLE_EQ(ModManager::Apply(10, ModType::SwipeComboMultiplier), 10);

    inputs.AddSkill(ModType::SwipeComboMultiplier, 100);

    EXPECT_DOUBLE_EQ(ModManager::Apply(10, ModType::SwipeComboMultiplier), 20);
}

TEST_F(ModManagerTest, ANewlyInstalledSourceReplacesTheModifiersOfTheLast) {
    inputs.AddSkill(ModType::SwipeComboMultiplier, 100);
    ASSERT_DOUBLE_EQ(ModManager::Apply(10, ModType::SwipeComboMultiplier), 20);

    // The member inputs still names the former source, so the new modifier has to be added through
    // next.
    TestEconomyInputs& next = TestEconomyInputs::Install();
    next.AddSkill(ModType::SwipeComboMultiplier, 50);

    // The new source alone gives 15; counting the old skill as well would give 30.
    EXPECT_DOUBLE_EQ(ModManager::Apply(10, ModType::SwipeComboMultiplier), 15);
}

TEST_F(ModManagerTest, ABuildingsModifierNeedsThatBuildingGiven) {
    inputs.AddResearch(ModType::BuildingProduction, 100, 1, kHut);

    EXPECT_DOUBLE_EQ(ModManager::CalcResearches(5, ModType::BuildingProduction, kHut), 10);
    EXPECT_DOUBLE_EQ(ModManager::CalcResearches(5, ModType::BuildingProduction, kMill), 5);
    // Without a building id the modifier has nothing to match, so the value stays at 5.
    EXPECT_DOUBLE_EQ(ModManager::Apply(5, ModType::BuildingProduction), 5);
}

}  // namespace

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/App.h"
#include "core/Events.h"
#include "core/NumberUtils.h"
#include "core/Player.h"
#include "core/config/ConfigManager.h"
#include "core/config/GameConfig.h"
#include "core/items/ItemDatabase.h"
#include "core/rewards/Reward.h"
#include "economy/balance/BalanceConfig.h"
#include "economy/generators/GeneratorComponent.h"
#include "economy/generators/GeneratorsManager.h"
#include "engine/Scene.h"
#include "engine/ui/Text.h"
#include "presentation/buildings/UIIncomePerSec.h"
#include "tests/economy/EconomyTestInputs.h"
#include "tests/support/ShippedContentTest.h"

namespace {

constexpr uint64_t kCoins = 638400000000002001;
constexpr uint64_t kFishingHut = 638400000000003001;
constexpr uint64_t kCoconutGrove = 638400000000003002;

// The shipped content loaded into a running game with a new player who holds the starting items. Each
// building on the island credits what it collects, as the buildings on the map do.
class GeneratorsIslandRunTest : public ShippedContentTest {
protected:
    GeneratorsIslandRunTest() { inputs = &TestEconomyInputs::Install(); }

    GeneratorComponent& PlaceBuilding(uint64_t id) {
        GeneratorConfig& config = *App::Configs->Get<GeneratorConfig>(id);
        auto& component = engine::SceneManager::CreateObject(config.title).AddComponent<GeneratorComponent>();
        component.Initialize(config);
        inputs->incomes.push_back(&component);
        return component;
    }

    const BalanceConfig::GeneratorWrapper& Balance(uint64_t id) const { return *App::balance->Generator(id); }
    double Coins() const { return player->inventory.GetAmount(kCoins); }

    TestEconomyInputs* inputs = nullptr;
};

TEST_F(GeneratorsIslandRunTest, ANewPlayerBuildsUpgradesAndCollectsForThreeAndAHalfMinutes) {
    // The numbers the run below is worked out from.
    ASSERT_EQ(Coins(), 25);
    ASSERT_EQ(Balance(kFishingHut).buyPriceAmount, 10);
    ASSERT_EQ(Balance(kFishingHut).upgradePriceAmount, 5);
    ASSERT_EQ(Balance(kFishingHut).upgradePriceMultiplier, 1.07);
    ASSERT_EQ(Balance(kFishingHut).productionPerCycle, 1);
    ASSERT_EQ(Balance(kFishingHut).productionTime, 1);
    ASSERT_EQ(Balance(kCoconutGrove).buyPriceAmount, 100);
    ASSERT_EQ(Balance(kCoconutGrove).productionPerCycle, 6);
    ASSERT_EQ(Balance(kCoconutGrove).productionTime, 2);
    ASSERT_GT(App::balance->generatorThresholds.front().level, 3);  // no bonus level on the way

    GeneratorsManager& generators = player->generators;
    GeneratorComponent& hut = PlaceBuilding(kFishingHut);
    GeneratorComponent& grove = PlaceBuilding(kCoconutGrove);
    auto& labelObject = engine::SceneManager::CreateObject("Income");
    auto& label = labelObject.AddComponent<engine::Text>();
    labelObject.AddComponent<UIIncomePerSec>();

    ASSERT_TRUE(generators.Buy(kFishingHut));  // 25 − 10
    generators.Upgrade(kFishingHut);           // 5 × 1.07 = 5.35 → 5; level 2 makes 2 a cycle
    // Two minutes of swiping every two seconds: each swipe finds the one cycle the hut holds.
    for (int swipe = 0; swipe < 60; ++swipe) {
        StepSeconds(2);
        hut.TryCollect();
    }
    EXPECT_EQ(Coins(), 25 - 10 - 5 + 60 * 2);

    ASSERT_TRUE(generators.Buy(kCoconutGrove));  // 100
    generators.Upgrade(kFishingHut);             // 5 × 1.07² = 5.7245 → 6; level 3
    // A minute and a half more, swiping both every three seconds: each holds one cycle by then.
    for (int swipe = 0; swipe < 30; ++swipe) {
        StepSeconds(3);
        hut.TryCollect();
        grove.TryCollect();
    }
    Events::OnEverySecond.Raise();

    EXPECT_EQ(Coins(), 25 - 10 - 5 + 60 * 2 - 100 - 6 + 30 * (3 + 6));
    EXPECT_EQ(player->generators.GetData(kFishingHut)->level, 3);
    EXPECT_EQ(player->generators.GetData(kCoconutGrove)->level, 1);
    EXPECT_DOUBLE_EQ(hut.GetIncomePerSecond() + grove.GetIncomePerSecond(), 3.0 / 1 + 6.0 / 2);
    EXPECT_EQ(label.text, NumberUtils::Format(3.0 / 1 + 6.0 / 2) + "/s");
}

}  // namespace

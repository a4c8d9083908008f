/*
 * Follows one building from the shipped content through purchase to the numbers that the economy
 * and the reward code read. The same income per second must come out of the component itself,
 * Economy and PlayerProgress, which shows that the installed economy reads this player.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/App.h"
#include "core/Player.h"
#include "core/config/ConfigManager.h"
#include "core/config/GameConfig.h"
#include "core/items/ItemDatabase.h"
#include "core/rewards/PlayerProgress.h"
#include "core/rewards/Reward.h"
#include "economy/Economy.h"
#include "economy/PlayerEconomy.h"
#include "economy/balance/BalanceConfig.h"
#include "economy/generators/GeneratorComponent.h"
#include "economy/generators/GeneratorsManager.h"
#include "economy/modifiers/EconomyInputs.h"
#include "engine/Scene.h"
#include "tests/support/ShippedContentTest.h"

namespace {

constexpr uint64_t kFishingHut = 638400000000003001;

// A new player on the shipped content, with the economy reading that player as the game itself does.
class PlayerEconomyTest : public ShippedContentTest {
protected:
    // The base class constructor has already run here, so the economy is installed on top of the
    // loaded content.
    PlayerEconomyTest() { InstallPlayerEconomy(); }
};

TEST_F(PlayerEconomyTest, TheIncomeOfABoughtBuildingOnTheIslandReachesTheIncomeAndTheRewards) {
    auto& hut = engine::SceneManager::CreateObject("Fishing hut").AddComponent<GeneratorComponent>();
    hut.Initialize(*App::Configs->Get<GeneratorConfig>(kFishingHut));
    // The scene object exists and is initialised, yet it must add nothing to the income until the
    // player buys the building.
    Step();
    EXPECT_EQ(Economy::EarningPerSecond(false), 0) << "nothing is bought yet";
    EXPECT_FALSE(PlayerProgress::Current().Generator(kFishingHut)->isBought);

    ASSERT_TRUE(player->generators.Buy(kFishingHut));
    Step();

    // Computed after the purchase from the component's own cycle. It can equal the total only
    // because this is the sole earning building.
    const double perSecond = hut.IncomePerCycle() / hut.ProductionTime();
    EXPECT_GT(perSecond, 0);
    EXPECT_DOUBLE_EQ(Economy::EarningPerSecond(false), perSecond);
    EXPECT_DOUBLE_EQ(*PlayerProgress::Current().EarningPerSecond(), perSecond);
    const auto state = PlayerProgress::Current().Generator(kFishingHut);
    ASSERT_TRUE(state.has_value());
    EXPECT_TRUE(state->isBought);
    EXPECT_EQ(state->level, player->generators.data.Find(kFishingHut)->level);
}

}  // namespace

/*
 * Feeds item changes and raised events to the player's statistics and checks two sets of counts,
 * one for the whole run and one for the current island, which a prestige resets. The save files
 * are deleted before and after each test, so no counts carry over between tests.
 */
#include <gtest/gtest.h>

#include "core/Events.h"
#include "tests/core/SaveFixture.h"

namespace {

constexpr uint64_t kFishing = 71;
constexpr uint64_t kHut = 81;

// A new player whose coins are the game's soft currency, with the statistics counting.
class StatisticsTest : public SaveFixture {
protected:
    StatisticsTest() {
        SaveManager::DeleteAll();
        // Set before Load, so the player that is loaded already finds coins as its currency.
        App::Configs->Get<GameConfig>()->softCurrency = ConfigRef<ItemConfig>(kCoins);
        Load();
    }
    ~StatisticsTest() override { SaveManager::DeleteAll(); }

    static PlayStatistics& Statistics() { return App::Player->statistics; }
    static Inventory& Held() { return App::Player->inventory; }
};

TEST_F(StatisticsTest, CoinsEarnedCountEveryCreditAndNoSpending) {
    Held().AddItem(kCoins, 40);
    Held().RemoveItem(kCoins, 100);
    Held().AddItem(kCoins, 5);
    Held().AddItem(kGems, 3);

    // 40 + 5 = 45: removing 100 subtracts nothing, and the 3 gems are a different item.
    EXPECT_EQ(Statistics().sinceStart.coinsEarned, 45);
    EXPECT_EQ(Statistics().onThisIsland.coinsEarned, 45);
}

TEST_F(StatisticsTest, TheIslandCountsStartAgainAtAPrestigeAndTheWholeRunKeepsThem) {
    Events::OnGeneratorBought.Raise(kHut);
    Events::OnGeneratorUpgraded.Raise(kHut);
    Events::OnGeneratorUpgraded.Raise(kHut);
    Events::OnExpeditionCompleted.Raise(1);
    Events::OnEverySecond.Raise();

    Events::OnPrestigeUpgraded.Raise();
    Events::OnGeneratorBought.Raise(kHut);

    const PlayStatistics& counted = Statistics();
    // The two purchases lie on either side of the prestige, so the run counts 2 and the island 1.
    EXPECT_EQ(counted.prestiges, 1);
    EXPECT_EQ(counted.sinceStart.buildingsBought, 2);
    EXPECT_EQ(counted.sinceStart.upgrades, 2);
    EXPECT_EQ(counted.sinceStart.expeditions, 1);
    EXPECT_EQ(counted.sinceStart.secondsPlayed, 1);
    EXPECT_EQ(counted.onThisIsland.buildingsBought, 1);
    EXPECT_EQ(counted.onThisIsland.upgrades, 0);
    EXPECT_EQ(counted.onThisIsland.secondsPlayed, 0);
}

TEST_F(StatisticsTest, AMiniGameRoundCountsAndItsBestCoinsStayAcrossARestart) {
    Events::OnMiniGameStarted.Raise(kFishing);
    Held().AddItem(kCoins, 300);
    Events::OnMiniGameEnded.Raise(kFishing);
    Events::OnMiniGameStarted.Raise(kFishing);
    Held().AddItem(kCoins, 120);
    Events::OnMiniGameEnded.Raise(kFishing);
    Events::OnMiniGameStarted.Raise(kFishing);
    Events::OnMiniGameCancelled.Raise();
    Held().AddItem(kCoins, 9000);  // after the round: not the mini-game's

    // Three rounds start but two end, so 2 count. The best is the larger of 300 and 120, not their
    // sum.
    EXPECT_EQ(Statistics().sinceStart.miniGamesPlayed, 2);
    EXPECT_EQ(Statistics().BestCoins(kFishing), 300);
    saves->Save();

    Restart();
    EXPECT_EQ(Statistics().BestCoins(kFishing), 300);
    // 300 + 120 + 9000 = 9420: coins from outside a round still count as earned.
    EXPECT_EQ(Statistics().sinceStart.coinsEarned, 9420);
    Held().AddItem(kCoins, 1);
    EXPECT_EQ(Statistics().sinceStart.coinsEarned, 9421) << "counting goes on after a restart";
}

}  // namespace

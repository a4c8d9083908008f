/*
 * Builds a small prestige world in memory and wires it into the global App pointers that the game
 * code reads. The constructor goes from balance to configs, item database, player and progress
 * double, and starts recording events only after the player is initialised. Tests then set points
 * with ReachIsland or Gain and read the outcome from `prestige`, `inventory`, `progress` and
 * `busEvents`. The destructor undoes the globals, so no pointer to a fixture member outlives the
 * test.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/App.h"
#include "core/Events.h"
#include "core/GM.h"
#include "core/Player.h"
#include "core/TimersManager.h"
#include "core/config/ConfigManager.h"
#include "core/config/ContentTypes.h"
#include "core/config/GameConfig.h"
#include "core/config/MasterConfig.h"
#include "core/items/ItemConfig.h"
#include "core/items/ItemDatabase.h"
#include "core/rewards/ItemReward.h"
#include "economy/balance/BalanceConfig.h"
#include "economy/generators/GeneratorConfig.h"
#include "economy/prestige/PrestigeConfig.h"
#include "engine/Scene.h"
#include "tests/core/RewardTestIsland.h"
#include "tests/presentation/WindowTestScene.h"

// A player on the first of seven islands with a hut to build: coins count as prestige points, gems pay for
// super prestige, a new player starts with kStartCoins, and arriving at the second island brings a raft. The
// islands ask 100, 200, … 700 points; every bus event of prestige and the island scenes is written down in
// `busEvents`.
class PrestigeIsland : public WindowSceneTest {
protected:
    static constexpr uint64_t kCoins = 11;
    static constexpr uint64_t kGems = 12;
    static constexpr uint64_t kHut = 21;
    static constexpr uint64_t kRaft = 51;
    static constexpr double kStartCoins = 25;
    static constexpr int kIslands = 7;

    PrestigeIsland() {
        // The content classes are registered before any config is built.
        RegisterContentTypes();
        App::balance = &balanceConfig;
        balance.thresholds = {100, 200, 300, 400, 500, 600, 700};
        balance.baseMultiplier = 1.5;
        balance.multiplierIncrement = 0.25;
        // Used in two places: each multiplier step needs 1.5 times the points of the one before,
        // and each island past the last asks 1.5 times more.
        balance.prestigueThresholdScaling = 0.5;
        balance.maxMultiplier = 3;
        balance.superPrestigePrice = 50;

        auto master = std::make_unique<MasterConfig>();
        AddItem(*master, kCoins, "Coins");
        AddItem(*master, kGems, "Gems");
        auto hut = std::make_unique<GeneratorConfig>();
        hut->id = kHut;
        master->Add(std::move(hut));
        auto raft = std::make_unique<ShipConfig>();
        raft->id = kRaft;
        master->Add(std::move(raft));
        auto prestigeConfig = std::make_unique<PrestigeConfig>();
        prestigeConfig->id = 61;
        prestigeConfig->item = ConfigRef<ItemConfig>(kCoins);
        // Index 0 belongs to the first island and stays without a ship; index 1 is the raft gained
        // on arriving at the second. Later islands have no entry.
        prestigeConfig->shipRewards.resize(2);
        prestigeConfig->shipRewards[1].config = ConfigRef<ShipConfig>(kRaft);
        for (int island = 1; island <= kIslands; ++island) {
            prestigeConfig->islandNames.push_back("Island " + std::to_string(island));
        }
        master->Add(std::move(prestigeConfig));
        auto gameConfig = std::make_unique<GameConfig>();
        gameConfig->id = 62;
        gameConfig->softCurrency = ConfigRef<ItemConfig>(kCoins);
        gameConfig->hardCurrency = ConfigRef<ItemConfig>(kGems);
        auto startCoins = std::make_unique<ItemReward>();
        startCoins->item = ConfigRef<ItemConfig>(kCoins);
        // An island reset brings the coins back to this amount. Initialize doesn't hand it out
        // here: tests that gain 5000 coins expect to hold exactly 5000.
        startCoins->amount = kStartCoins;
        gameConfig->startingItems.push_back(std::move(startCoins));
        // Kept before ownership moves into the master config, so a test can still edit the
        // starting items that the reset reads.
        game = gameConfig.get();
        master->Add(std::move(gameConfig));

        App::Configs =
            &engine::SceneManager::CreateObject("Configs").AddComponent<ConfigManager>(std::move(master));
        App::Timers = &timers;
        // The database is built from App::Configs, so the config manager must be in place first.
        database.emplace(App::Configs);
        App::Items = &*database;
        GM& hub = engine::SceneManager::CreateObject("GM").AddComponent<GM>();
        hub.softCurrencyConfig = App::Configs->Get<ItemConfig>(kCoins);
        hub.hardCurrencyConfig = App::Configs->Get<ItemConfig>(kGems);
        player.emplace();
        App::Player = &*player;
        // These shortcuts point into the optional player; a test that recreates the player has to
        // assign them again.
        prestige = &player->prestige;
        inventory = &player->inventory;
        auto installed = std::make_unique<TestProgress>();
        // The double is owned by PlayerProgress once installed, and this pointer lets tests read
        // the ships it was given.
        progress = installed.get();
        PlayerProgress::Install(std::move(installed));
        player->Initialize();

        // Subscribed after Initialize, so `busEvents` holds only what the test itself causes.
        subscriptions.push_back(Events::OnPrestigeUpgraded.Add([this] { busEvents.push_back("prestige"); }));
        subscriptions.push_back(Events::OnLevelLoaded.Add([this] { busEvents.push_back("level loaded"); }));
        subscriptions.push_back(
            Events::OnLevelAnimationStarted.Add([this] { busEvents.push_back("animation started"); }));
        subscriptions.push_back(
            Events::OnLevelAnimationComplete.Add([this] { busEvents.push_back("animation complete"); }));
    }

    ~PrestigeIsland() override {
        // The handlers capture this and write to `busEvents`, so they go first, before any
        // teardown could raise an event into them.
        subscriptions.clear();
        PlayerProgress::Install(nullptr);
        App::Player = nullptr;
        // App::Player is cleared before the player is destroyed, while the items, timers and
        // configs remain set until the player is gone.
        player.reset();
        App::Items = nullptr;
        App::Timers = nullptr;
        App::Configs = nullptr;
        App::balance = nullptr;
    }

    // Puts the player on an island with the points of `share` of its requirement.
    void ReachIsland(int level, double share = 0) {
        // The level must be set first because the required points depend on it: ReachIsland(2,
        // 1.5) gives 200 * 1.5 = 300 points. The points are overwritten, so coins gained earlier
        // no longer count.
        prestige->level = level;
        prestige->collectedAmount = prestige->GetRequiredPoints() * share;
    }
    void Gain(uint64_t item, double amount) { inventory->AddItem(item, amount); }

    BalanceConfig balanceConfig;
    // A reference into balanceConfig, which App::balance points at, so changing it in a test takes
    // effect at once.
    BalanceConfig::PrestigeWrapper& balance = balanceConfig.prestige;
    GameConfig* game = nullptr;
    TimersManager timers;
    std::optional<ItemDatabase> database;
    std::optional<Player> player;
    Prestige* prestige = nullptr;
    Inventory* inventory = nullptr;
    TestProgress* progress = nullptr;
    std::vector<std::string> busEvents;
    std::vector<engine::Subscription> subscriptions;

private:
    static void AddItem(MasterConfig& master, uint64_t id, std::string name) {
        auto item = std::make_unique<ItemConfig>();
        item->id = id;
        item->name = std::move(name);
        master.Add(std::move(item));
    }
};

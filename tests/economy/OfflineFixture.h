#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/App.h"
#include "core/Events.h"
#include "core/Player.h"
#include "core/TimersManager.h"
#include "core/config/ConfigManager.h"
#include "core/config/GameConfig.h"
#include "core/config/MasterConfig.h"
#include "core/items/ItemConfig.h"
#include "core/items/ItemDatabase.h"
#include "economy/offline/OfflineIncome.h"
#include "economy/offline/OfflineProduction.h"
#include "engine/Scene.h"
#include "services/ads/RewardedVideo.h"
#include "services/analytics/Analytics.h"
#include "tests/economy/EconomyTestInputs.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/InstantRewardedVideo.h"

// Buildings that produce whole cycles: each keeps the seconds of its current cycle and a store of what it
// made while skipping. Counts how often the offline computation reaches them.
class CycleBuildings : public OfflineProduction {
public:
    struct Building {
        double incomePerCycle;
        int cycleSeconds;
        double timer = 0;
        double stored = 0;
    };
    std::vector<Building> buildings;
    int calculations = 0;
    int skips = 0;

    // Each building's part is named by its place in the list, from 1.
    std::vector<BuildingIncome> CalculateProducedAmountInTime(int seconds) override {
        ++calculations;
        return Produce(seconds, false);
    }
    void SkipTime(int seconds) override {
        ++skips;
        Produce(seconds, true);
    }

private:
    std::vector<BuildingIncome> Produce(int seconds, bool intoStores) {
        std::vector<BuildingIncome> parts;
        for (Building& building : buildings) {
            const double elapsed = building.timer + seconds;
            const double cycles = std::floor(elapsed / building.cycleSeconds);
            building.timer = elapsed - cycles * building.cycleSeconds;
            if (intoStores) building.stored += cycles * building.incomePerCycle;
            parts.push_back({parts.size() + 1, cycles * building.incomePerCycle});
        }
        return parts;
    }
};

// A player on a small island: coins and planks, a storage of three stages (1 h, 2 h at x1.5, 4 h at x2) paid
// in instalments of 40 planks toward 100 and 150, a popup from one minute away, and two buildings (10 coins
// every 30 s, 250 coins every 7 min). The tutorial is done; the island has not opened yet. Analytics are
// written to the test's data folder.
class OfflineFixture : public HeadlessEngineTest {
public:
    static constexpr uint64_t kCoins = 21;
    static constexpr uint64_t kPlanks = 23;
    static constexpr double kInstalment = 40;
    static constexpr int kPopupSeconds = 60;

protected:
    OfflineFixture() {
        auto master = std::make_unique<MasterConfig>();
        Add<ItemConfig>(*master, kCoins, "Coins");
        Add<ItemConfig>(*master, kPlanks, "Planks");
        Add<GameConfig>(*master, 40, "Game").softCurrency = ConfigRef<ItemConfig>(kCoins);
        config = &Add<OfflineIncomeConfig>(*master, 50, "Storage");
        config->minTimeOfflineToShowPopup = kPopupSeconds;
        config->priceAmountPerPay = kInstalment;
        config->stages = {Stage(0, 1, 3600), Stage(100, 1.5, 7200), Stage(150, 2, 14400)};
        auto& hub = engine::SceneManager::CreateObject("App");
        App::Configs = &hub.AddComponent<ConfigManager>(std::move(master));
        App::Timers = &timers;
        App::Analytics = &analytics;
        items = std::make_unique<ItemDatabase>(App::Configs);
        App::Items = items.get();

        auto production = std::make_unique<CycleBuildings>();
        production->buildings = {{10, 30}, {250, 420}};
        buildings = production.get();
        OfflineProduction::Install(std::move(production));

        player = std::make_unique<Player>();
        App::Player = player.get();
        player->Initialize();
        player->tutorial.CompleteAll();
        Step();
    }

    ~OfflineFixture() override {
        RewardedVideo::Install(nullptr);
        OfflineProduction::Install(nullptr);
        EconomyInputs::Install(nullptr);
        App::Player = nullptr;
        player.reset();
        App::Items = nullptr;
        App::Timers = nullptr;
        App::Analytics = nullptr;
        App::Configs = nullptr;
    }

    OfflineIncome& Storage() { return player->offlineIncome; }

    // The game goes to the background, the clock moves on, and the game comes back.
    void Away(int seconds) {
        Events::OnAppPaused.Raise(true);
        clock.Advance(seconds);
        Step();
        Events::OnAppPaused.Raise(false);
    }

    // Runs the first start (which only notes the time) and the island's opening animation; the buildings
    // count their calls from then on.
    void StartAndOpenIsland() {
        Events::OnAppPaused.Raise(false);
        Events::OnLevelAnimationComplete.Raise();
        buildings->calculations = 0;
        buildings->skips = 0;
    }

    // Lets the clock move on while the game runs, ticking the timers as App does.
    void Wait(int seconds) {
        clock.Advance(seconds);
        Step();
        timers.Update();
    }

    double Coins() const { return player->inventory.GetAmount(kCoins); }

    OfflineIncomeConfig* config = nullptr;
    CycleBuildings* buildings = nullptr;
    TimersManager timers;
    Analytics analytics;
    std::unique_ptr<ItemDatabase> items;
    std::unique_ptr<Player> player;

private:
    static OfflineIncomeConfig::Stage Stage(double planks, double multiplier, int capacity) {
        OfflineIncomeConfig::Stage stage;
        stage.price.currency = ConfigRef<ItemConfig>(kPlanks);
        stage.price.amount = planks;
        stage.incomeMultiplier = multiplier;
        stage.capacityInSeconds = capacity;
        stage.bonusesText = "Stores " + std::to_string(capacity / 3600) + " h";
        return stage;
    }

    template <class T>
    static T& Add(MasterConfig& master, uint64_t id, std::string name) {
        auto added = std::make_unique<T>();
        added->id = id;
        added->name = std::move(name);
        T& result = *added;
        master.Add(std::move(added));
        return result;
    }
};

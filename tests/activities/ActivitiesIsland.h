/*
 * Sets up a small running game for the activity tests: global services, content read from JSON, a
 * player and a clock moved by hand. The constructor publishes the fixture's objects through the
 * App pointers, and the destructor clears them before the members go. Tests act through the
 * managers, move time with PassSeconds, let the periodic check run with RunEndCheck, and use
 * CloseAndReopen for a save and load round trip. To test changed content, call LoadContent first
 * and CloseAndReopen after it, so that the save is read against the new configs.
 */
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/App.h"
#include "core/GM.h"
#include "core/Player.h"
#include "core/SaveManager.h"
#include "core/TimersManager.h"
#include "core/config/ConfigManager.h"
#include "core/config/ContentLoader.h"
#include "core/config/ContentTypes.h"
#include "core/items/ItemConfig.h"
#include "core/items/ItemDatabase.h"
#include "economy/balance/BalanceConfig.h"
#include "engine/Scene.h"
#include "services/ads/RewardedVideo.h"
#include "tests/core/RewardTestIsland.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/InstantRewardedVideo.h"

// An island with two ships, two expeditions, four daily quests, seven achievements and a treasure table, on
// a manual clock that starts at 22:13 UTC (local time is UTC), six hours before the daily reset at 04:00.
// The raft needs 1 crew and sails at speed 1, the sloop needs 2 and sails at speed 2; the docks start with a
// crew of 2. The player owns both ships.
class ActivitiesIsland : public HeadlessEngineTest {
protected:
    static constexpr uint64_t kCoins = 11;
    static constexpr uint64_t kGems = 12;
    static constexpr uint64_t kPlanks = 13;
    static constexpr uint64_t kRaft = 51;
    static constexpr uint64_t kSloop = 52;
    static constexpr uint64_t kCove = 61;
    static constexpr uint64_t kReef = 62;
    static constexpr uint64_t kUpgradeQuest = 71;
    static constexpr uint64_t kChestQuest = 72;
    static constexpr uint64_t kMiniGameQuest = 73;
    static constexpr uint64_t kResearchQuest = 74;
    // Odd, so that the sloop's speed of 2 leaves a half second to round: 601 / 2 = 300.5.
    static constexpr int kCoveSeconds = 601;
    // 5 h 46 min 40 s, from 22:13:20 to 04:00.
    static constexpr int kSecondsToReset = 20800;
    static constexpr int kDay = 86400;

    // A comma-separated run of objects without the enclosing brackets, which LoadContent adds. A
    // derived fixture can therefore append objects after a comma, but a trailing comma here would
    // break the JSON.
    static constexpr const char* kContent = R"(
        {"class": "ItemConfig", "id": 11, "name": "Coins", "type": 1},
        {"class": "ItemConfig", "id": 12, "name": "Gems", "type": 1},
        {"class": "ItemConfig", "id": 13, "name": "Planks", "type": 2},
        {"class": "ShipConfig", "id": 51, "name": "Raft", "title": "Raft", "requiredCrew": 1, "baseSpeed": 1},
        {"class": "ShipConfig", "id": 52, "name": "Sloop", "title": "Sloop", "requiredCrew": 2, "baseSpeed": 2},
        {"class": "ExpeditionConfig", "id": 61, "name": "Cove", "title": "Cove", "duration": 601, "experience": 5,
         "rewards": [{"class": "ItemReward", "item": 13, "amount": 10}]},
        {"class": "ExpeditionConfig", "id": 62, "name": "Reef", "title": "Reef", "duration": 3600, "experience": 1,
         "rewards": [{"class": "ItemReward", "item": 11, "amount": 100}]},
        {"class": "GeneratorUpgradesQuestConfig", "id": 71, "name": "Upgrades", "title": "Upgrade", "target": 3,
         "reward": {"item": 11, "amount": 50}},
        {"class": "MiniRewardQuestConfig", "id": 72, "name": "Chests", "title": "Chests", "target": 2, "type": 0,
         "reward": {"item": 11, "amount": 20}},
        {"class": "MiniGameQuestConfig", "id": 73, "name": "Games", "title": "Games", "target": 2.5,
         "reward": {"item": 12, "amount": 1}},
        {"class": "ResearchsQuestConfig", "id": 74, "name": "Research", "title": "Research", "target": 1,
         "reward": {"item": 13, "amount": 3}},
        {"class": "QuestsConfig", "id": 79, "name": "Quests", "mainReward": {"item": 12, "amount": 5}},
        {"class": "AchievementConfig", "id": 81, "name": "Animals", "type": 0, "thresholds": [1, 3],
         "reward": {"class": "ItemReward", "item": 12, "amount": 1}},
        {"class": "AchievementConfig", "id": 82, "name": "Chests", "type": 1, "thresholds": [5, 20, 50],
         "reward": {"class": "ItemReward", "item": 12, "amount": 2}},
        {"class": "AchievementConfig", "id": 83, "name": "Monsters", "type": 2, "thresholds": [1]},
        {"class": "AchievementConfig", "id": 84, "name": "Ideas", "type": 3, "thresholds": [1]},
        {"class": "AchievementConfig", "id": 85, "name": "Voyages", "type": 4, "thresholds": [1]},
        {"class": "AchievementConfig", "id": 86, "name": "Research", "type": 5, "thresholds": [1]},
        {"class": "AchievementConfig", "id": 87, "name": "Upgrades", "type": 6, "thresholds": [2, 5]},
        {"class": "MiniRewardsConfig", "id": 91, "name": "Treasures", "spawnChance": 100,
         "minSecondsAfterGameStart": 30, "minSecondsBetweenRewards": 60, "duration": 10,
         "rewards": [{"reward": {"item": 11, "amount": 40}, "weight": 1}]},
        {"class": "MiniRewardSpotsConfig", "id": 95, "name": "Spots", "level": 1,
         "spots": [{"type": 0, "weight": 1, "x": 1, "y": 2}, {"type": 1, "weight": 3, "x": -1, "y": 0}]}
    )";

    ActivitiesIsland() : ActivitiesIsland(kContent) {}
    // Content types are registered before the folder is read, and balance, timers, configs, items
    // and progress are in place before the Player is built, so its set-up can use them. The ships
    // are added once the player is initialized.
    explicit ActivitiesIsland(const std::string& content) {
        RegisterContentTypes();
        balanceConfig.expeditions.resetCurrency = kGems;
        balanceConfig.expeditions.resetPrice = 20;
        balanceConfig.expeditions.hcMinutePrice = 1;
        balanceConfig.expeditions.hcSkipMaxPrice = 100;
        balanceConfig.expeditions.adSkipDuration = 1800;
        // One entry per dock level, starting with level 1: 2 crew at level 1, 4 at level 3. The
        // thresholds below line up the same way, so leaving level 1 takes 8 experience.
        balanceConfig.expeditions.crewAmount = {2, 3, 4};
        balanceConfig.expeditions.dockLevelThresholds = {8, 20, 50};
        App::balance = &balanceConfig;
        App::Timers = &timers;
        LoadContent(content);
        auto installed = std::make_unique<TestProgress>();
        progress = installed.get();
        PlayerProgress::Install(std::move(installed));
        player = std::make_unique<Player>();
        App::Player = player.get();
        player->Initialize();
        player->ships.AddNewShip(kRaft);
        player->ships.AddNewShip(kSloop);
    }

    // The player is destroyed while items, timers, configs and balance can still be reached; those
    // pointers are cleared afterwards. Several of them refer to members of this fixture and must
    // not outlive it.
    ~ActivitiesIsland() override {
        RewardedVideo::Install(nullptr);
        PlayerProgress::Install(nullptr);
        App::Player = nullptr;
        player.reset();
        App::Items = nullptr;
        App::Timers = nullptr;
        App::Configs = nullptr;
        App::balance = nullptr;
    }

    // Replaces the loaded content, as a new version of the game would on its next start.
    void LoadContent(const std::string& content) {
        const std::filesystem::path folder = DataFolder() / "content";
        std::filesystem::create_directories(folder);
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before LoadFolder reads it. The fixed file name makes a second call overwrite
        // the earlier content.
        std::ofstream(folder / "activities.json") << R"({"configs": [)" << content << "]}";
        ContentLoadResult loaded = ContentLoader::LoadFolder(folder);
        ASSERT_EQ(loaded.error, "");
        App::Configs = &engine::SceneManager::CreateObject("Configs").AddComponent<ConfigManager>(
            std::move(loaded.master));
        // The database is built over the configs just loaded, so the database, the pointer to it
        // and the GM's two currencies are renewed together on each load.
        database.emplace(App::Configs);
        App::Items = &*database;
        GM* hub = GM::Instance();
        hub->softCurrencyConfig = App::Configs->Get<ItemConfig>(kCoins);
        hub->hardCurrencyConfig = App::Configs->Get<ItemConfig>(kGems);
    }

    // The game closes (saving), stays closed for the seconds given and starts again from its save.
    void CloseAndReopen(int secondsClosed) {
        // The save is written before the player is destroyed, and the clock moves with no player
        // alive, so loading has to work out what happened meanwhile. Negative seconds set the
        // clock back. Records fetched earlier belong to the old player and must be looked up
        // again.
        const std::string save = SaveManager::WritePlayer(*player);
        App::Player = nullptr;
        player.reset();
        clock.Advance(secondsClosed);
        Step();
        std::string error;
        player = SaveManager::ReadPlayer(save, error);
        ASSERT_TRUE(player) << error;
        App::Player = player.get();
    }

    // Moves the wall clock on by the seconds without running the frames in between; the last frame runs.
    void PassSeconds(int seconds) {
        // The frame run by Step supplies the missing 1/60 s: for 601 the clock jumps about 600.983
        // s and the frame covers the rest.
        clock.Advance(seconds - 1.0 / 60);
        Step();
    }
    // Runs the frames that let the half-second end check come round.
    void RunEndCheck() { Step(31); }

    // RewardedVideo takes ownership. The returned pointer lets a test read the placements or set
    // skipEveryVideo, and is good until another Install, at the latest the one in the destructor.
    InstantRewardedVideo* InstallVideo() {
        auto video = std::make_unique<InstantRewardedVideo>();
        InstantRewardedVideo* installed = video.get();
        RewardedVideo::Install(std::move(video));
        return installed;
    }

    ExpeditionsManager& expeditions() { return player->expeditions; }
    Expedition& Record(uint64_t id) { return *player->expeditions.data.Find(id); }
    Ship& ShipRecord(uint64_t id) { return *player->ships.data.Find(id); }
    double Amount(uint64_t item) const { return player->inventory.GetAmount(item); }

    static std::filesystem::path DataFolder() {
        const char* folder = std::getenv("PELLORAN_DATA_DIR");
        return folder ? std::filesystem::path(folder) : std::filesystem::temp_directory_path();
    }

    // App::balance points here, so a test can change a value in mid-run and the managers work with
    // the new one.
    BalanceConfig balanceConfig;
    TimersManager timers;
    // Optional because it can be built only once the configs are loaded, and is rebuilt in place
    // on a reload.
    std::optional<ItemDatabase> database;
    std::unique_ptr<Player> player;
    // Not owned: the object was handed over to PlayerProgress, and this pointer is kept so that
    // tests can set building levels.
    TestProgress* progress = nullptr;
};

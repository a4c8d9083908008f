/*
 * Gives save tests a small configured game and a save manager that works on files in the data
 * folder. The constructor publishes configs, timers and items through the App globals but no
 * player; App::Player is set when a test calls Load or Restart. Between those calls a test can
 * look at or replace the files with Read and Write, which bypass the save manager. The destructor
 * clears the globals and the static clearing flag for the next test.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "core/App.h"
#include "core/Player.h"
#include "core/SaveManager.h"
#include "core/TimersManager.h"
#include "core/config/ConfigManager.h"
#include "core/config/GameConfig.h"
#include "core/config/MasterConfig.h"
#include "core/data/Avatars.h"
#include "core/items/ItemConfig.h"
#include "core/items/ItemDatabase.h"
#include "core/rewards/ItemReward.h"
#include "engine/Scene.h"
#include "tests/support/HeadlessEngine.h"

// A small island for save tests: coins and gems, three avatars (the first the default), a game
// configuration whose new players start with 100 coins and 5 gems, and a save manager on the scene.
class SaveFixture : public HeadlessEngineTest {
public:
    static constexpr uint64_t kCoins = 21;
    static constexpr uint64_t kGems = 22;
    static constexpr uint64_t kCastaway = 31;
    static constexpr uint64_t kCaptain = 32;
    static constexpr uint64_t kChief = 33;
    static constexpr double kStartingCoins = 100;
    static constexpr double kStartingGems = 5;

protected:
    SaveFixture() {
        auto master = std::make_unique<MasterConfig>();
        Add<ItemConfig>(*master, kCoins, "Coins");
        Add<ItemConfig>(*master, kGems, "Gems");
        // Add returns the stored config, so its fields can still be set after master has taken
        // ownership. All of that has to happen before master is moved into the ConfigManager
        // below.
        Add<AvatarConfig>(*master, kCastaway, "Castaway").isDefault = true;
        // Two avatars for sale.
        Add<AvatarConfig>(*master, kCaptain, "Captain").price = Price{ConfigRef<ItemConfig>(kGems), 50};
        Add<AvatarConfig>(*master, kChief, "Chief").price = Price{ConfigRef<ItemConfig>(kGems), 150};
        auto& game = Add<GameConfig>(*master, 40, "Game");
        game.startingItems.push_back(Starting(kCoins, kStartingCoins));
        game.startingItems.push_back(Starting(kGems, kStartingGems));
        auto& hub = engine::SceneManager::CreateObject("App");
        App::Configs = &hub.AddComponent<ConfigManager>(std::move(master));
        App::Timers = &timers;
        // Takes App::Configs as its argument, so the configs must be published first.
        items = std::make_unique<ItemDatabase>(App::Configs);
        App::Items = items.get();
        saves = &hub.AddComponent<SaveManager>();
    }

    ~SaveFixture() override {
        // The globals are cleared in the body because timers and items, to which two of them
        // point, are destroyed right after it.
        App::Player = nullptr;
        App::Items = nullptr;
        App::Timers = nullptr;
        App::Configs = nullptr;
        SaveManager::isClearingData = false;
    }

    // Starts the game: the save manager loads the player from the data folder.
    Player& Load() {
        saves->Load();
        return *App::Player;
    }

    // Starts the game again: a fresh save manager loads the player from the data folder.
    Player& Restart() {
        // From here on saves is the new manager, and a reference from an earlier Load no longer
        // names App::Player.
        saves = &engine::SceneManager::CreateObject("Restarted").AddComponent<SaveManager>();
        saves->Load();
        return *App::Player;
    }

    // A file that cannot be opened gives nullopt, while an empty file gives an empty string, so
    // tests can tell the two apart. Binary mode keeps the bytes as they are.
    static std::optional<std::string> Read(const std::filesystem::path& file) {
        std::ifstream stream(file, std::ios::binary);
        if (!stream) return std::nullopt;
        std::ostringstream text;
        text << stream.rdbuf();
        return text.str();
    }

    static void Write(const std::filesystem::path& file, const std::string& text) {
        // Replaces the whole file. The temporary stream closes at the end of the statement, so the
        // text is written out before the caller goes on; a failure to open is not reported.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    }

    TimersManager timers;
    std::unique_ptr<ItemDatabase> items;
    SaveManager* saves = nullptr;

private:
    template <class T>
    static T& Add(MasterConfig& master, uint64_t id, std::string name) {
        auto config = std::make_unique<T>();
        config->id = id;
        config->name = std::move(name);
        // Taken before the move, which empties config but leaves the object at its address; valid
        // as long as its owner keeps it.
        T& added = *config;
        master.Add(std::move(config));
        return added;
    }

    static std::unique_ptr<Reward> Starting(uint64_t item, double amount) {
        auto reward = std::make_unique<ItemReward>();
        reward->item = ConfigRef<ItemConfig>(item);
        reward->amount = amount;
        return reward;
    }
};

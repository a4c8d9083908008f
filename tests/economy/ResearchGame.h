#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "core/App.h"
#include "core/Player.h"
#include "core/TimersManager.h"
#include "core/config/ConfigManager.h"
#include "core/config/ContentLoader.h"
#include "core/config/ContentTypes.h"
#include "core/items/ItemDatabase.h"
#include "core/rewards/PlayerProgress.h"
#include "economy/PlayerEconomy.h"
#include "economy/balance/BalanceConfig.h"
#include "economy/modifiers/EconomyInputs.h"
#include "engine/DataFolder.h"
#include "engine/Scene.h"
#include "tests/support/HeadlessEngine.h"

// A running game on a small content of the test's own: coins, planks and stone, a hut (1 coin a second) and a
// lodge (10 coins every 2 seconds) with their balance, and whatever researches and skills the test adds. The
// player is new and holds nothing; the economy reads it as the game does.
class ResearchGame : public HeadlessEngineTest {
protected:
    static constexpr uint64_t kCoins = 1;
    static constexpr uint64_t kPlanks = 2;
    static constexpr uint64_t kStone = 3;
    static constexpr uint64_t kHut = 5;
    static constexpr uint64_t kLodge = 6;

    ResearchGame() { RegisterContentTypes(); }
    ~ResearchGame() override {
        EconomyInputs::Install(nullptr);
        PlayerProgress::Install(nullptr);
        App::Player = nullptr;
        player.reset();
        App::balance = nullptr;
        App::Items = nullptr;
        App::Timers = nullptr;
        App::Configs = nullptr;
    }

    // Loads the content with these configurations added (JSON objects, each followed by a comma) and makes a
    // new player; returns the loader's error, empty when the content loads. Call it in SetUp under ASSERT,
    // so a content that doesn't load stops the test before it reaches for a player that was never made.
    std::string Start(const std::string& configs) {
        const std::filesystem::path folder = engine::DataFolder::Path() / "content";
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "game.json") << R"({"configs": [)" + configs + kBase + "]}";
        ContentLoadResult content = ContentLoader::LoadFolder(folder);
        if (!content.master) return content.error;
        App::Configs = &engine::SceneManager::CreateObject("Configs").AddComponent<ConfigManager>(
            std::move(content.master));
        App::Timers = &timers;
        database.emplace(App::Configs);
        App::Items = &*database;
        App::balance = App::Configs->Get<BalanceConfig>();
        player.emplace();
        App::Player = &*player;
        player->Initialize();
        InstallPlayerEconomy();
        return {};
    }

    void Give(uint64_t item, double amount) { player->inventory.AddItem(item, amount); }
    double Held(uint64_t item) const { return player->inventory.GetAmount(item); }

    TimersManager timers;
    std::optional<ItemDatabase> database;
    std::optional<Player> player;

private:
    static inline const std::string kBase = R"(
        {"class": "ItemConfig", "id": 1, "name": "Coins"},
        {"class": "ItemConfig", "id": 2, "name": "Planks"},
        {"class": "ItemConfig", "id": 3, "name": "Stone"},
        {"class": "GeneratorConfig", "id": 5, "name": "Hut", "title": "Hut", "producedItem": 1},
        {"class": "GeneratorConfig", "id": 6, "name": "Lodge", "title": "Lodge", "producedItem": 1},
        {"class": "BalanceConfig", "id": 9, "name": "Balance",
         "generators": [{"id": 5, "productionPerCycle": 1, "productionTime": 1, "upgradePriceMultiplier": 1.1},
                        {"id": 6, "productionPerCycle": 10, "productionTime": 2, "upgradePriceMultiplier": 1.1}],
         "generatorThresholds": [{"type": 1, "level": 500, "multiplier": 100},
                                 {"type": 0, "level": 600, "multiplier": 50}],
         "prestige": {"thresholds": [1000]}})";
};

// A research in JSON: a price in coins of `amount` growing by `growth` per level, and a table of planks (and
// stone, when given) per level. `extra` adds fields, starting with a comma.
inline std::string ResearchJson(uint64_t id, double amount, double growth, const std::string& planks,
                                const std::string& stone = "", const std::string& extra = "") {
    std::string materials = R"({"class": "ItemRequirement", "item": 2})";
    std::string amounts = "[" + planks + "]";
    if (!stone.empty()) {
        materials += R"(, {"class": "ItemRequirement", "item": 3})";
        amounts += ", [" + stone + "]";
    }
    return R"({"class": "ResearchConfig", "id": )" + std::to_string(id) + R"(, "name": "Research )" +
           std::to_string(id) + R"(", "title": "Research )" + std::to_string(id) +
           R"(", "buyPrice": {"currency": 1, "amount": )" + std::to_string(amount) +
           R"(}, "priceMultiplier": )" + std::to_string(growth) +
           R"(, "requiredMaterials": {"requirements": [)" + materials + R"(]}, "amounts": [)" + amounts +
           "]" + extra + "},";
}

// A skill in JSON: its tree, its place in it, its modifier's fields, and the skill it requires (0: none).
inline std::string SkillJson(uint64_t id, int category, int order, const std::string& mod,
                             uint64_t required = 0) {
    std::string skill = R"({"class": "SkillConfig", "id": )" + std::to_string(id) + R"(, "name": "Skill )" +
                        std::to_string(id) + R"(", "title": "Skill )" + std::to_string(id) +
                        R"(", "description": "Buildings produce {0}% more", "category": )" +
                        std::to_string(category) + R"(, "orderPriority": )" + std::to_string(order) +
                        R"(, "mod": )" + mod;
    if (required != 0)
        skill += R"(, "unlockRequirement": {"class": "SkillRequirement", "skill": )" +
                 std::to_string(required) + "}";
    return skill + "},";
}

/*
 * Sets up the world in which tests of rewards and requirements run. The fixture's constructor
 * publishes configs, timers, items and a player through the App globals and installs a
 * TestProgress, whose public fields a test fills before the code under test asks for them through
 * PlayerProgress. Effects are then read back from the inventory or from shipsAdded. The destructor
 * withdraws the globals, so no pointer into a finished test stays published.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/App.h"
#include "core/Player.h"
#include "core/TimersManager.h"
#include "core/config/ConfigManager.h"
#include "core/config/ContentTypes.h"
#include "core/config/JsonFields.h"
#include "core/config/MasterConfig.h"
#include "core/items/Inventory.h"
#include "core/items/ItemConfig.h"
#include "core/items/ItemDatabase.h"
#include "core/rewards/PlayerProgress.h"
#include "core/rewards/ProgressConfigs.h"
#include "engine/Scene.h"
#include "tests/presentation/WindowTestScene.h"

// The player's progress in buildings, research, skills and ships as a test sets it.
class TestProgress : public PlayerProgress {
public:
    double earningPerSecond = 0;
    double researchPriceFactor = 1;
    std::map<uint64_t, GeneratorState> generators;
    std::map<uint64_t, int> researchLevels;
    std::set<uint64_t> completedResearches;
    std::map<uint64_t, int> skillLevels;
    std::vector<uint64_t> shipsAdded;

    // Filled even when the income is 0, so callers see a known income of zero and not an unknown
    // one.
    std::optional<double> EarningPerSecond() const override { return earningPerSecond; }
    // A factor of 1 leaves the price alone; 0.5 turns 200 into 100.
    std::optional<double> ApplyResearchPriceModifiers(double value) const override {
        return value * researchPriceFactor;
    }
    // An id the test has not set gives a default GeneratorState, not an empty optional; levels
    // below likewise read as a known 0.
    std::optional<GeneratorState> Generator(uint64_t id) const override {
        auto found = generators.find(id);
        return found == generators.end() ? GeneratorState{} : found->second;
    }
    std::optional<int> ResearchLevel(uint64_t id) const override {
        auto found = researchLevels.find(id);
        return found == researchLevels.end() ? 0 : found->second;
    }
    // Independent of researchLevels: setting a level there does not complete the research here.
    std::optional<bool> IsResearchCompleted(uint64_t id) const override {
        return completedResearches.contains(id);
    }
    std::optional<int> SkillLevel(uint64_t id) const override {
        auto found = skillLevels.find(id);
        return found == skillLevels.end() ? 0 : found->second;
    }
    // Keeps ids in call order, duplicates included, and reports success for whatever id it is
    // given.
    bool AddNewShip(uint64_t id) override {
        shipsAdded.push_back(id);
        return true;
    }
};

// A small island: coins and gems, a hut, the docks research, the sailing skill and the raft, a loaded player
// with an empty inventory, and the window manager; the test's progress is installed as the player's.
class RewardTestIsland : public WindowSceneTest {
protected:
    static constexpr uint64_t kCoins = 11;
    static constexpr uint64_t kGems = 12;
    static constexpr uint64_t kHut = 21;
    static constexpr uint64_t kDocks = 31;
    static constexpr uint64_t kSailing = 41;
    static constexpr uint64_t kRaft = 51;
    // Not registered by the constructor, so a lookup by this id finds no config.
    static constexpr uint64_t kMissing = 99;

    RewardTestIsland() {
        RegisterContentTypes();
        auto master = std::make_unique<MasterConfig>();
        Add<ItemConfig>(*master, kCoins, "Coins");
        Add<ItemConfig>(*master, kGems, "Gems");
        Add<GeneratorConfig>(*master, kHut, "Hut");
        Add<ResearchConfig>(*master, kDocks, "Docks");
        Add<SkillConfig>(*master, kSailing, "Sailing");
        Add<ShipConfig>(*master, kRaft, "Raft");
        App::Configs =
            &engine::SceneManager::CreateObject("Configs").AddComponent<ConfigManager>(std::move(master));
        App::Timers = &timers;
        // The database is built from App::Configs, so the configs must be published first.
        database.emplace(App::Configs);
        App::Items = &*database;
        player.emplace();
        App::Player = &*player;
        inventory = &player->inventory;
        auto installed = std::make_unique<TestProgress>();
        // The raw pointer has to be taken before the move, which leaves installed null.
        progress = installed.get();
        PlayerProgress::Install(std::move(installed));
    }

    ~RewardTestIsland() override {
        PlayerProgress::Install(nullptr);
        // Each global is cleared while its target still exists; timers and database are members
        // and die only after this body.
        App::Player = nullptr;
        player.reset();
        App::Items = nullptr;
        App::Timers = nullptr;
        App::Configs = nullptr;
    }

    // Reads a value (a reward, a requirement or a list of them) from its authored JSON.
    template <class T>
    static T Authored(const std::string& json) {
        // EXPECT_EQ records a failure but does not stop, so after bad JSON the caller still gets
        // this value, possibly only partly filled.
        T value;
        const std::string error =
            field::ReadJsonText(json, field::SlotOf(value), {.rejectUnknownMembers = true});
        EXPECT_EQ(error, "") << json;
        return value;
    }

    // Installs the progress that knows nothing, as before buildings, research, skills, ships and income
    // exist.
    void ForgetProgress() {
        PlayerProgress::Install(nullptr);
        // PlayerProgress owned the object, so the pointer is dropped with it; a test must not set
        // progress fields after this call.
        progress = nullptr;
    }

    TimersManager timers;
    std::optional<ItemDatabase> database;
    std::optional<Player> player;
    Inventory* inventory = nullptr;
    TestProgress* progress = nullptr;

private:
    template <class T>
    static void Add(MasterConfig& master, uint64_t id, std::string name) {
        auto config = std::make_unique<T>();
        config->id = id;
        config->name = std::move(name);
        master.Add(std::move(config));
    }
};

/*
 * Supplies the item, quest, reward and chest classes that the configuration tests read, write and
 * look up, with helpers to register and install them. The classes list their members in
 * DescribeFields, and derived configurations that add members call their base first.
 * RegisterTestConfigTypes has to run before a text naming a reward class is read.
 * ConfigManagerTest does that, puts a manager into a scene, publishes it through App::Configs and
 * steps frames until a fetch ends.
 */
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/App.h"
#include "core/config/ConfigManager.h"
#include "core/config/ConfigRef.h"
#include "core/config/KindRegistry.h"
#include "core/config/MasterConfig.h"
#include "core/config/ScriptableConfig.h"
#include "core/data/IdMap.h"
#include "engine/Scene.h"
#include "tests/support/HeadlessEngine.h"

// Small configuration classes standing in for the game's, with every kind of field the game uses.

enum class Rarity : uint8_t { Common = 0, Rare = 1, Epic = 2 };

class TestItemConfig : public ScriptableConfig {
public:
    double amount = 5;
    Rarity rarity = Rarity::Common;
    // Not empty, so a copy that reads other tags also shows that a list is replaced, not added to.
    std::vector<std::string> tags{"starter"};

    void DescribeFields(FieldVisitor& fields) override {
        // Without the base call, what ScriptableConfig describes would drop out of the JSON.
        ScriptableConfig::DescribeFields(fields);
        fields("amount", amount);
        fields("rarity", rarity);
        fields("tags", tags);
    }
};

class TestQuestConfig : public ScriptableConfig {
public:
    int target = 1;

    void DescribeFields(FieldVisitor& fields) override {
        ScriptableConfig::DescribeFields(fields);
        fields("target", target);
    }
};

class TestCollectQuestConfig : public TestQuestConfig {
public:
    ConfigRef<TestItemConfig> item;

    void DescribeFields(FieldVisitor& fields) override {
        TestQuestConfig::DescribeFields(fields);
        fields("item", item);
    }
};

class TestBuildQuestConfig : public TestQuestConfig {};

// A polymorphic element family, as rewards are inside configurations.
class TestReward {
public:
    // Rewards are deleted through pointers to this base, and having a virtual function also makes
    // dynamic_cast work in the tests.
    virtual ~TestReward() = default;
    virtual void DescribeFields(FieldVisitor&) {}
};

class TestCoinReward : public TestReward {
public:
    double amount = 0;
    ConfigRef<TestItemConfig> item;

    void DescribeFields(FieldVisitor& fields) override {
        fields("amount", amount);
        fields("item", item);
    }
};

class TestShipReward : public TestReward {
public:
    int ships = 1;

    void DescribeFields(FieldVisitor& fields) override { fields("ships", ships); }
};

class TestChestConfig : public ScriptableConfig {
public:
    std::vector<std::unique_ptr<TestReward>> rewards;

    void DescribeFields(FieldVisitor& fields) override {
        ScriptableConfig::DescribeFields(fields);
        fields("rewards", rewards);
    }
};

// Configurations and rewards have a registry each, keyed by their base class. The reward names are
// the ones a "class" member gives in JSON, so renaming one breaks the texts that use it.
inline void RegisterTestConfigTypes() {
    KindRegistry<ScriptableConfig>::Register<TestItemConfig>("TestItemConfig");
    KindRegistry<ScriptableConfig>::Register<TestQuestConfig>("TestQuestConfig");
    KindRegistry<ScriptableConfig>::Register<TestCollectQuestConfig>("TestCollectQuestConfig");
    KindRegistry<ScriptableConfig>::Register<TestBuildQuestConfig>("TestBuildQuestConfig");
    KindRegistry<ScriptableConfig>::Register<TestChestConfig>("TestChestConfig");
    KindRegistry<TestReward>::Register<TestCoinReward>("TestCoinReward");
    KindRegistry<TestReward>::Register<TestShipReward>("TestShipReward");
}

template <class T>
T& AddConfig(MasterConfig& master, uint64_t id, std::string name) {
    auto config = std::make_unique<T>();
    config->id = id;
    config->name = std::move(name);
    // Taken before the move, which leaves config null; the object itself stays where it is.
    T& added = *config;
    master.Add(std::move(config));
    return added;
}

// A running engine with a ConfigManager in the scene, installed as App::Configs.
class ConfigManagerTest : public HeadlessEngineTest {
protected:
    ConfigManagerTest() { RegisterTestConfigTypes(); }
    // The manager belongs to the scene, so the global pointer has to be cleared before the engine
    // goes and the next test starts.
    ~ConfigManagerTest() override { App::Configs = nullptr; }

    ConfigManager& Install(std::unique_ptr<MasterConfig> master) {
        auto& object = engine::SceneManager::CreateObject("Configs");
        manager = &object.AddComponent<ConfigManager>(std::move(master));
        App::Configs = manager;
        return *manager;
    }

    // Runs frames until the master configuration has handled the end of its fetch (or a generous bound).
    void StepUntilFetchCompletes() {
        // Success and failure both log a line starting with "Fetch ", so either ends the loop. The
        // sleep gives the fetch time between frames; if 5000 frames pass, the loop just stops and
        // the caller's assertions have to notice.
        for (int i = 0; i < 5000 && !logs.Contains("Fetch "); ++i) {
            Step();
            if (!logs.Contains("Fetch ")) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    ConfigManager* manager = nullptr;
};

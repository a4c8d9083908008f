/*
 * Measures a late-game island built on the real Player, once as whole frames and once as income
 * reads within a single frame. LateIsland's constructor builds the content, publishes it through
 * App, creates the player from it, sets levels and then adds one GeneratorComponent per building
 * to the scene. That order matters, since each stage reads what the one before it published. The
 * App pointers are shared global state, so each benchmark owns one LateIsland, whose destructor
 * clears them again.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <vector>

#include "core/App.h"
#include "core/Player.h"
#include "core/config/ConfigManager.h"
#include "core/config/MasterConfig.h"
#include "core/rewards/PlayerProgress.h"
#include "economy/Economy.h"
#include "economy/PlayerEconomy.h"
#include "economy/balance/BalanceConfig.h"
#include "economy/generators/GeneratorComponent.h"
#include "economy/modifiers/EconomyInputs.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/headless/HeadlessBackend.h"

namespace {

constexpr int kBuildings = 80;
constexpr int kResearches = 60;
constexpr int kSkills = 30;

// A late game on the real player record: 80 bought buildings producing on the island scene, the first
// island's thresholds, 60 researches at levels 1 to 5 and 30 unlocked skills whose modifiers spread over
// every type, several of them for single buildings; the economy reads the player as the game does.
class LateIsland {
public:
    LateIsland() {
        engine::log::SetQuiet(true);
        auto master = std::make_unique<MasterConfig>();
        auto balance = std::make_unique<BalanceConfig>();
        balance->generatorThresholds = {
            {LevelThreshold::Type::Production, 10, 50},   {LevelThreshold::Type::Production, 25, 100},
            {LevelThreshold::Type::Time, 25, 50},         {LevelThreshold::Type::Production, 50, 100},
            {LevelThreshold::Type::Production, 100, 100}, {LevelThreshold::Type::Time, 100, 50},
            {LevelThreshold::Type::Production, 200, 150}, {LevelThreshold::Type::Production, 300, 100},
            {LevelThreshold::Type::Production, 400, 100}, {LevelThreshold::Type::Time, 400, 25},
            {LevelThreshold::Type::Production, 500, 200}, {LevelThreshold::Type::Production, 600, 100},
            {LevelThreshold::Type::Production, 700, 100}, {LevelThreshold::Type::Production, 800, 100},
            {LevelThreshold::Type::Time, 800, 25},        {LevelThreshold::Type::Production, 900, 100},
            {LevelThreshold::Type::Production, 1000, 300}};
        // The last two values follow the tier, which repeats every eight buildings: i = 10 has
        // tier 2 and gets 6 * 3 * 3 = 54 and 3.
        for (int i = 0; i < kBuildings; ++i) {
            auto building = std::make_unique<GeneratorConfig>();
            building->id = kFirstBuilding + i;
            const double tier = i % 8;
            balance->generators.push_back(
                {building->id, 10, 5, 1.08, 6 * (tier + 1) * (tier + 1), static_cast<float>(tier + 1)});
            master->Add(std::move(building));
        }
        // One index runs through both kinds, so the modifier types continue from researches into
        // skills. Every third modifier is -5, the others are 10. The building wraps after 80: i =
        // 85 is a skill with id 3085 whose modifier names building 1005.
        for (int i = 0; i < kResearches + kSkills; ++i) {
            Mod mod;
            mod.type = static_cast<ModType>(i % kModTypeCount);
            mod.valuePct = i % 3 == 0 ? -5.0f : 10.0f;
            mod.generator.id = kFirstBuilding + i % kBuildings;
            if (i < kResearches) {
                auto research = std::make_unique<ResearchConfig>();
                research->id = kFirstResearch + i;
                research->mod = mod;
                research->amounts = {std::vector<double>(10, 1)};
                master->Add(std::move(research));
            } else {
                auto skill = std::make_unique<SkillConfig>();
                skill->id = kFirstSkill + i;
                skill->mod = mod;
                master->Add(std::move(skill));
            }
        }
        balance->id = 1;
        // Taken before the unique_ptr is moved into master; the move leaves the config at the same
        // address, so the pointer stays good.
        App::balance = balance.get();
        master->Add(std::move(balance));
        App::Configs =
            &engine::SceneManager::CreateObject("Configs").AddComponent<ConfigManager>(std::move(master));

        // The optional delays the player's construction until App::Configs and App::balance are
        // set, and App::Player points to it before Initialize runs.
        player.emplace();
        App::Player = &*player;
        player->Initialize();
        InstallPlayerEconomy();
        int i = 0;
        // The remainder is taken before the addition, so levels cycle through 1, 2, 3, 4, 5 in the
        // container's order.
        for (auto& [id, research] : player->researches.data) research.level = 1 + i++ % 5;
        for (auto& [id, skill] : player->skills.data) skill.level = 1;
        // The levels above were written straight into the records, so the owned modifiers are
        // refreshed explicitly before the economy reads them.
        player->researches.RefreshOwnedMods();
        player->skills.RefreshOwnedMods();
        for (int b = 0; b < kBuildings; ++b) {
            auto& component =
                engine::SceneManager::CreateObject("Building").AddComponent<GeneratorComponent>();
            component.Initialize(*App::Configs->Get<GeneratorConfig>(kFirstBuilding + b));
            player->generators.Buy(kFirstBuilding + b, true);
            // Buy must come first, as the record is then looked up and its level overwritten.
            // Levels run from 40 to 40 + 7 * 79 = 593: every building is past the thresholds at 10
            // and 25, and none reaches 600.
            player->generators.data.Find(kFirstBuilding + b)->level = 40 + 7 * b;
        }
        // Keeps the first frame out of the timings. The benchmark that only reads income does all
        // its reads within this frame.
        engine.Step();
    }
    // App::Player is cleared before the player is destroyed, so it never points to a dead object.
    // The engine member goes last, after this body has run.
    ~LateIsland() {
        EconomyInputs::Install(nullptr);
        PlayerProgress::Install(nullptr);
        App::Player = nullptr;
        player.reset();
        App::balance = nullptr;
        App::Configs = nullptr;
    }

    // Initialized before the constructor body, which creates scene objects and so needs a running
    // engine. Declared before player, it is also destroyed after it.
    engine::Engine engine{std::make_unique<engine::HeadlessBackend>()};
    std::optional<Player> player;

private:
    // The bases lie far enough apart that ids can't collide: buildings take 1000 to 1079,
    // researches 2000 to 2059 and skills 3060 to 3089.
    static constexpr uint64_t kFirstBuilding = 1000;
    static constexpr uint64_t kFirstResearch = 2000;
    static constexpr uint64_t kFirstSkill = 3000;
};

// One whole headless frame of the island: every building's production cycle, its multipliers taken afresh.
void BM_IslandFrameWithResearchesAndSkills(benchmark::State& state) {
    LateIsland island;
    for (auto _ : state) island.engine.Step();
}
BENCHMARK(BM_IslandFrameWithResearchesAndSkills);

// The income label's read after that frame: the buildings answer from their multipliers' cache.
void BM_IslandEarningPerSecondAfterItsFrame(benchmark::State& state) {
    LateIsland island;
    for (auto _ : state) benchmark::DoNotOptimize(Economy::EarningPerSecond(false));
}
BENCHMARK(BM_IslandEarningPerSecondAfterItsFrame);

}  // namespace

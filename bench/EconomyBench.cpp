#include <benchmark/benchmark.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <vector>

#include "core/App.h"
#include "economy/Economy.h"
#include "economy/balance/BalanceConfig.h"
#include "economy/modifiers/EconomyInputs.h"
#include "economy/modifiers/Mod.h"
#include "economy/modifiers/Multiplier.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/headless/HeadlessBackend.h"

namespace {

constexpr int kBuildings = 80;
constexpr int kResearches = 60;
constexpr int kSkills = 30;

// A bought building at some level, reading its income through its two multipliers as the game does.
class BenchBuilding : public MultipliedBuilding, public IncomeSource {
public:
    BenchBuilding(uint64_t configId, int buildingLevel, double perCycle, float cycle)
        : id_(configId), level_(buildingLevel), perCycle_(perCycle), cycle_(cycle) {}

    uint64_t GeneratorId() const override { return id_; }
    int Level() const override { return level_; }
    bool IsBought() const override { return true; }
    double IncomePerCycle() const override { return production_.Apply(perCycle_ * level_); }
    double ProductionTime() const override { return std::max(time_.Apply(cycle_), 0.25); }

private:
    uint64_t id_;
    int level_;
    double perCycle_;
    float cycle_;
    mutable GeneratorProductionMultiplier production_{*this};
    mutable GeneratorTimeMultiplier time_{*this};
};

// A late-game island: the first island's eight buildings ten times over, 60 researches and 30 skills whose
// modifiers spread over every type, several of them for single buildings.
class LateGame : public EconomyInputs {
public:
    LateGame() {
        balance.generatorThresholds = {
            {LevelThreshold::Type::Production, 10, 50},   {LevelThreshold::Type::Production, 25, 100},
            {LevelThreshold::Type::Time, 25, 50},         {LevelThreshold::Type::Production, 50, 100},
            {LevelThreshold::Type::Production, 100, 100}, {LevelThreshold::Type::Time, 100, 50},
            {LevelThreshold::Type::Production, 200, 150}, {LevelThreshold::Type::Production, 500, 200},
            {LevelThreshold::Type::Production, 1000, 300}};
        for (int i = 0; i < kBuildings; ++i) {
            const double tier = i % 8;
            buildings_.emplace_back(1000 + i, 40 + 7 * i, 6 * (tier + 1) * (tier + 1),
                                    static_cast<float>(tier + 1));
            incomes_.push_back(&buildings_.back());
        }
        for (int i = 0; i < kResearches + kSkills; ++i) {
            Mod& mod = mods_.emplace_back();
            mod.type = static_cast<ModType>(i % kModTypeCount);
            mod.valuePct = i % 3 == 0 ? -5.0f : 10.0f;
            mod.generator.id = 1000 + i % kBuildings;
            levels_.push_back(1 + i % 5);
            (i < kResearches ? researches_ : skills_).push_back({&mod, &levels_.back()});
        }
    }

    std::span<const OwnedMod> SkillMods() const override { return skills_; }
    std::span<const OwnedMod> ResearchMods() const override { return researches_; }
    std::span<const IncomeSource* const> IncomeSources() const override { return incomes_; }
    float ProfitBoostFactor() const override { return 2; }
    double ProfitBoostSecondsLeft() const override { return 600; }
    double PrestigeMultiplier() const override { return 3.5; }

    BalanceConfig balance;

private:
    std::deque<BenchBuilding> buildings_;
    std::vector<const IncomeSource*> incomes_;
    std::deque<Mod> mods_;
    std::deque<int> levels_;
    std::vector<OwnedMod> skills_;
    std::vector<OwnedMod> researches_;
};

// A running engine with the late-game island installed.
struct Island {
    Island() {
        engine::log::SetQuiet(true);
        auto game = std::make_unique<LateGame>();
        App::balance = &game->balance;
        EconomyInputs::Install(std::move(game));
        engine.Step();
    }
    ~Island() {
        App::balance = nullptr;
        EconomyInputs::Install(nullptr);
    }

    engine::Engine engine{std::make_unique<engine::HeadlessBackend>()};
};

// Reads after the first in a frame: the multipliers answer from their cache.
void BM_EarningPerSecondWithinAFrame(benchmark::State& state) {
    Island island;
    Economy::EarningPerSecond(false);
    for (auto _ : state) benchmark::DoNotOptimize(Economy::EarningPerSecond(false));
}
BENCHMARK(BM_EarningPerSecondWithinAFrame);

// An empty headless frame, the baseline for the next one.
void BM_EmptyHeadlessFrame(benchmark::State& state) {
    Island island;
    for (auto _ : state) island.engine.Step();
}
BENCHMARK(BM_EmptyHeadlessFrame);

// A new frame and the first read in it: every building's two multipliers computed afresh.
void BM_FrameThenEarningPerSecond(benchmark::State& state) {
    Island island;
    for (auto _ : state) {
        island.engine.Step();
        benchmark::DoNotOptimize(Economy::EarningPerSecond(false));
    }
}
BENCHMARK(BM_FrameThenEarningPerSecond);

}  // namespace

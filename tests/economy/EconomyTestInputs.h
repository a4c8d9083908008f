#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "economy/modifiers/EconomyInputs.h"
#include "economy/modifiers/Mod.h"
#include "economy/modifiers/Multiplier.h"

// The economy's surroundings as a test sets them: owned skill and research modifiers with their levels,
// buildings' income, the profit boost and the prestige multiplier. Installed while it lives.
class TestEconomyInputs : public EconomyInputs {
public:
    // Installs a fresh source and returns it; the source in place before is dropped.
    static TestEconomyInputs& Install() {
        auto owned = std::make_unique<TestEconomyInputs>();
        TestEconomyInputs& inputs = *owned;
        EconomyInputs::Install(std::move(owned));
        return inputs;
    }

    // The level is the record's, so a test may change it later.
    int& AddSkill(ModType type, float valuePct, int level = 1, uint64_t generatorId = 0) {
        return Add(skills_, type, valuePct, level, generatorId);
    }
    int& AddResearch(ModType type, float valuePct, int level = 1, uint64_t generatorId = 0) {
        return Add(researches_, type, valuePct, level, generatorId);
    }

    // The modifier added last, so a test may change its percentage later.
    Mod& LastMod() { return mods_.back(); }

    std::vector<const IncomeSource*> incomes;
    float boostFactor = 1;
    double boostSecondsLeft = 0;
    double prestigeMultiplier = 1;

    std::span<const OwnedMod> SkillMods() const override { return skills_; }
    std::span<const OwnedMod> ResearchMods() const override { return researches_; }
    uint64_t ModsRevision() const override { return revision_; }
    std::span<const IncomeSource* const> IncomeSources() const override { return incomes; }
    float ProfitBoostFactor() const override { return boostFactor; }
    double ProfitBoostSecondsLeft() const override { return boostSecondsLeft; }
    double PrestigeMultiplier() const override { return prestigeMultiplier; }

private:
    int& Add(std::vector<OwnedMod>& list, ModType type, float valuePct, int level, uint64_t generatorId) {
        Mod& mod = mods_.emplace_back();
        mod.type = type;
        mod.valuePct = valuePct;
        mod.generator.id = generatorId;
        int& owned = levels_.emplace_back(level);
        list.push_back({&mod, &owned});
        ++revision_;
        return owned;
    }

    std::deque<Mod> mods_;
    std::deque<int> levels_;
    std::vector<OwnedMod> skills_;
    std::vector<OwnedMod> researches_;
    uint64_t revision_ = 0;
};

// A building record with only what its multipliers read.
struct TestBuilding : MultipliedBuilding {
    TestBuilding(uint64_t configId, int buildingLevel) : id(configId), level(buildingLevel) {}

    uint64_t GeneratorId() const override { return id; }
    int Level() const override { return level; }

    uint64_t id;
    int level;
};

// A building's income as a fixed number per cycle.
struct TestIncome : IncomeSource {
    TestIncome(bool bought, double perCycle, double cycle)
        : isBought(bought), incomePerCycle(perCycle), time(cycle) {}

    bool IsBought() const override { return isBought; }
    double IncomePerCycle() const override { return incomePerCycle; }
    double ProductionTime() const override { return time; }

    bool isBought;
    double incomePerCycle;
    double time;
};

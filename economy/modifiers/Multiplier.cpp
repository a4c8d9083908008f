#include "economy/modifiers/Multiplier.h"

#include "core/App.h"
#include "economy/balance/BalanceConfig.h"
#include "economy/modifiers/EconomyInputs.h"
#include "economy/modifiers/ModManager.h"
#include "engine/Time.h"

double Multiplier::Apply(double value) {
    const int64_t frame = engine::Time::FrameCount();
    if (lastFrameCount_ == 0 || lastFrameCount_ != frame) {
        cachedValue_ = Calculate(value);
        lastFrameCount_ = frame;
    }
    return cachedValue_;
}

double GeneratorProductionMultiplier::Calculate(double value) {
    const int level = building_.Level();
    if (App::balance) {
        for (const LevelThreshold& threshold : App::balance->generatorThresholds) {
            if (threshold.type == LevelThreshold::Type::Production && level >= threshold.level) {
                value += value * threshold.multiplier / 100;
            }
        }
    }
    const EconomyInputs& inputs = EconomyInputs::Current();
    value = value * inputs.ProfitBoostFactor() * inputs.PrestigeMultiplier();
    const uint64_t id = building_.GeneratorId();
    for (const ModType type : {ModType::AllBuildingsProduction, ModType::BuildingProduction}) {
        value = ModManager::CalcResearches(ModManager::CalcSkills(value, type, id), type, id);
    }
    return value;
}

double GeneratorTimeMultiplier::Calculate(double value) {
    const int level = building_.Level();
    if (App::balance) {
        for (const LevelThreshold& threshold : App::balance->generatorThresholds) {
            if (threshold.type == LevelThreshold::Type::Time && threshold.level <= level) {
                value += value * threshold.multiplier / -100;
            }
        }
    }
    constexpr ModType type = ModType::AllBuildingsProductionTime;
    return ModManager::CalcResearches(ModManager::CalcSkills(value, type, uint64_t{0}), type, uint64_t{0});
}

#include "economy/modifiers/Multiplier.h"

#include "economy/modifiers/EconomyInputs.h"
#include "economy/modifiers/ModFactors.h"
#include "economy/modifiers/ThresholdFactors.h"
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
    value *= ThresholdFactors::Of(LevelThreshold::Type::Production, building_.Level());
    const EconomyInputs& inputs = EconomyInputs::Current();
    value = value * inputs.ProfitBoostFactor() * inputs.PrestigeMultiplier();
    const uint64_t id = building_.GeneratorId();
    return value * ModFactors::Of(ModType::AllBuildingsProduction, id) *
           ModFactors::Of(ModType::BuildingProduction, id);
}

double GeneratorTimeMultiplier::Calculate(double value) {
    value *= ThresholdFactors::Of(LevelThreshold::Type::Time, building_.Level());
    return value * ModFactors::Of(ModType::AllBuildingsProductionTime);
}

/*
 * Scales a building's production and cycle time, repeating the multiplications only when something
 * they depend on has moved. Apply asks the subclass for a snapshot through Read and calls
 * Calculate when the snapshot or the given value differs from the last computation. A number that
 * Calculate uses but Read omits would leave a stale result in place.
 */
#include "economy/modifiers/Multiplier.h"

#include "economy/modifiers/EconomyInputs.h"
#include "economy/modifiers/ModFactors.h"
#include "economy/modifiers/ThresholdFactors.h"
#include "engine/Time.h"

double Multiplier::Apply(double value) {
    const int64_t frame = engine::Time::FrameCount();
    if (frame != 0 && frame == lastFrameCount_) return cachedValue_;
    const Inputs inputs = Read();
    // lastFrameCount_ is also 0 after an Apply at frame 0, so the first Apply of a running frame
    // computes afresh.
    if (frame == 0 || lastFrameCount_ == 0 || inputs != cachedInputs_ || value != cachedFrom_) {
        cachedValue_ = Calculate(value);
        cachedFrom_ = value;
        cachedInputs_ = inputs;
    }
    lastFrameCount_ = frame;
    return cachedValue_;
}

Multiplier::Inputs GeneratorProductionMultiplier::Read() const {
    const EconomyInputs& inputs = EconomyInputs::Current();
    return {building_.Level(), ThresholdFactors::Revision(), ModFactors::Revision(),
            inputs.ProfitBoostFactor(), inputs.PrestigeMultiplier()};
}

double GeneratorProductionMultiplier::Calculate(double value) {
    value *= ThresholdFactors::Of(LevelThreshold::Type::Production, building_.Level());
    const EconomyInputs& inputs = EconomyInputs::Current();
    value = value * inputs.ProfitBoostFactor() * inputs.PrestigeMultiplier();
    const uint64_t id = building_.GeneratorId();
    return value * ModFactors::Of(ModType::AllBuildingsProduction, id) *
           ModFactors::Of(ModType::BuildingProduction, id);
}

// The boost and prestige fields keep their default of 1, so a change in either leaves the cycle
// time cached.
Multiplier::Inputs GeneratorTimeMultiplier::Read() const {
    return {building_.Level(), ThresholdFactors::Revision(), ModFactors::Revision()};
}

double GeneratorTimeMultiplier::Calculate(double value) {
    value *= ThresholdFactors::Of(LevelThreshold::Type::Time, building_.Level());
    return value * ModFactors::Of(ModType::AllBuildingsProductionTime);
}

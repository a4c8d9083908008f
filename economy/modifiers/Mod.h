#pragma once

#include <algorithm>
#include <cstdint>

#include "core/config/ConfigRef.h"
#include "economy/generators/GeneratorConfig.h"
#include "economy/modifiers/ModType.h"

// A percentage change to one kind of value, carried by a skill or a research; the building-specific kinds
// change only the building they name. A positive percentage raises the value, a negative one reduces it
// (by at most kMaxReductionPct).
struct Mod {
    // The most one modifier can take off a value, so that stacked reductions never reach zero.
    static constexpr double kMaxReductionPct = 95;

    ModType type = ModType::AllBuildingsProduction;
    float valuePct = 0;
    ConfigRef<GeneratorConfig> generator;

    bool IsGeneratorMod() const { return IsGeneratorModType(type); }
    // Whether this modifier changes a value of that type, for that building (0: no building).
    bool AppliesTo(ModType valueType, uint64_t generatorId) const {
        return type == valueType &&
               (!IsGeneratorModType(type) || (generatorId != 0 && generatorId == generator.id));
    }
    // What this modifier multiplies a value by: 1.1 for +10 %, 0.7 for −30 %, never less than 0.05.
    double Factor() const {
        const double percent = valuePct;
        return (percent >= 0 ? 100 + percent : 100 - std::min(-percent, kMaxReductionPct)) / 100;
    }
    // The value after this modifier, or the value itself when it doesn't apply.
    double CalcValue(double value, ModType valueType, uint64_t generatorId) const {
        return AppliesTo(valueType, generatorId) ? value * Factor() : value;
    }

    void DescribeFields(FieldVisitor& fields);
};

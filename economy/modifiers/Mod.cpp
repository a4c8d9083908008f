#include "economy/modifiers/Mod.h"

#include <algorithm>

#include "core/config/Fields.h"

bool Mod::AppliesTo(ModType valueType, uint64_t generatorId) const {
    if (type != valueType) return false;
    return !IsGeneratorModType(type) || (generatorId != 0 && generatorId == generator.id);
}

double Mod::CalcValue(double value, ModType valueType, uint64_t generatorId) const {
    if (!AppliesTo(valueType, generatorId)) return value;
    if (valuePct >= 0) return value + valuePct * value / 100;
    const double reduction = std::min(-static_cast<double>(valuePct), kMaxReductionPct);
    return value - value * reduction / 100;
}

void Mod::DescribeFields(FieldVisitor& fields) {
    fields("type", type);
    fields("valuePct", valuePct);
    fields("generator", generator);
}

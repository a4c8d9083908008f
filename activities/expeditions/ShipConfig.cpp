/*
 * Describes a ship kind's fields and rejects numbers that expeditions can't use.
 */
#include "activities/expeditions/ShipConfig.h"

#include <cmath>

void ShipConfig::DescribeFields(FieldVisitor& fields) {
    ScriptableConfig::DescribeFields(fields);
    fields("title", title);
    fields("icon", icon);
    fields("quality", quality);
    fields("requiredCrew", requiredCrew);
    fields("baseSpeed", baseSpeed);
}

// Run times are divided by baseSpeed, so zero, negative, infinite and NaN speeds all fail. A
// requiredCrew of 0 passes.
bool ShipConfig::Validate(const MasterConfig&, std::string& error) const {
    if (!std::isfinite(baseSpeed) || baseSpeed <= 0) {
        error = "baseSpeed: a ship must sail forward, found " + std::to_string(baseSpeed);
        return false;
    }
    if (requiredCrew < 0) {
        error = "requiredCrew: a ship can't bring crew, found " + std::to_string(requiredCrew);
        return false;
    }
    return true;
}

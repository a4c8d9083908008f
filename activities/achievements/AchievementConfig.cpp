/*
 * Reads and checks the content of one achievement, refusing threshold lists that don't rise.
 */
#include "activities/achievements/AchievementConfig.h"

void AchievementConfig::DescribeFields(FieldVisitor& fields) {
    ScriptableConfig::DescribeFields(fields);
    fields("title", title);
    fields("icon", icon);
    fields("type", type);
    fields("reward", reward);
    fields("thresholds", thresholds);
}

bool AchievementConfig::Validate(const MasterConfig&, std::string& error) const {
    // Starting from 0 makes the first threshold at least 1. A list of 5, 15, 15 fails at index 2,
    // and an empty list passes.
    int previous = 0;
    for (std::size_t i = 0; i < thresholds.size(); ++i) {
        if (thresholds[i] <= previous) {
            error = "thresholds[" + std::to_string(i) +
                    "]: thresholds rise above 0 and above the one before, found " +
                    std::to_string(thresholds[i]);
            return false;
        }
        previous = thresholds[i];
    }
    return true;
}

/*
 * Reads and checks the content of an expedition and pays out its rewards when a run is claimed.
 */
#include "activities/expeditions/ExpeditionConfig.h"

#include <cmath>

#include "core/Log.h"

void ExpeditionConfig::ClaimRewards() const {
    for (const auto& reward : rewards) {
        if (reward) {
            reward->Claim();
        } else {
            // An empty entry is passed over with a warning, so the rewards after it are still
            // paid.
            Log::Wrn("[Expeditions] '" + name + "' has an empty reward; it is skipped");
        }
    }
}

void ExpeditionConfig::DescribeFields(FieldVisitor& fields) {
    ScriptableConfig::DescribeFields(fields);
    fields("title", title);
    fields("icon", icon);
    fields("duration", duration);
    fields("experience", experience);
    fields("rewards", rewards);
    fields("requirements", requirements);
}

bool ExpeditionConfig::Validate(const MasterConfig&, std::string& error) const {
    // A duration of 0 is accepted: such a run is due at once.
    if (duration < 0) {
        error = "duration: an expedition can't end before it starts, found " + std::to_string(duration);
        return false;
    }
    // The finite check is needed because NaN is not below 0 and would pass the second test.
    if (!std::isfinite(experience) || experience < 0) {
        error = "experience: must be a number of 0 or more, found " + std::to_string(experience);
        return false;
    }
    return true;
}

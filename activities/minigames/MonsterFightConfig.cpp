/*
 * Adds the monster fight's own fields and checks to the shared ones.
 */
#include "activities/minigames/MonsterFightConfig.h"

void MonsterFightConfig::DescribeFields(FieldVisitor& fields) {
    MiniGamesConfig::DescribeFields(fields);
    fields("duration", duration);
    fields("ipsPctPerTap", ipsPctPerTap);
    fields("ipsPctPerTabAd", ipsPctPerTabAd);
    fields("reward", reward);
}

bool MonsterFightConfig::Validate(const MasterConfig& content, std::string& error) const {
    // The shared checks run first, and error keeps their message if they fail.
    if (!MiniGamesConfig::Validate(content, error)) return false;
    if (duration <= 0) {
        error = "duration: the fight needs at least one second";
    } else if (!(ipsPctPerTap >= 0) || !(ipsPctPerTabAd >= 0)) {
        // Reached for either share, and for NaN too, since the tests are negated.
        error = "ipsPctPerTap: the per-tap shares cannot be negative";
    } else if (reward.id == 0) {
        error = "reward: names no item to pay in";
    }
    return error.empty();
}

/*
 * Names the loadable fields and checks their ranges after the base class has done both.
 */
#include "activities/minigames/CocoSliveConfig.h"

void CocoSliveConfig::DescribeFields(FieldVisitor& fields) {
    MiniGamesConfig::DescribeFields(fields);
    fields("normalIpsPerPointPct", normalIpsPerPointPct);
    fields("adIpsPerPointPct", adIpsPerPointPct);
    fields("duration", duration);
    fields("minDelay", minDelay);
    fields("maxDelay", maxDelay);
    fields("startForce", startForce);
}

bool CocoSliveConfig::Validate(const MasterConfig& content, std::string& error) const {
    if (!MiniGamesConfig::Validate(content, error)) return false;
    // The negated comparisons in the following branches also catch NaN, which a plain "< 0" test
    // would let through.
    if (duration <= 0) {
        error = "duration: the game needs at least one second";
    } else if (!(normalIpsPerPointPct >= 0) || !(adIpsPerPointPct >= 0)) {
        error = "normalIpsPerPointPct: the payout shares cannot be negative";
    } else if (!(minDelay > 0) || !(maxDelay >= minDelay)) {
        error = "minDelay: the throw delays need 0 < minDelay <= maxDelay";
    } else if (!(startForce > 0)) {
        error = "startForce: coconuts must be thrown upwards";
    }
    // The result rests on the message alone, so the caller has to pass in an empty error string.
    return error.empty();
}

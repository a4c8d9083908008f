/*
 * Describes the fishing settings by name, checks them and evaluates the curves that depend on
 * difficulty. Validation runs the base checks first and then reports a single problem, since each
 * later test is skipped once the error is set. The ranges it enforces are what the round and the
 * controller build on, such as a difficulty within 0 and 1 and a positive time between jumps.
 */
#include "activities/minigames/FishingConfig.h"

#include "engine/Math.h"

float FishingConfig::Curve::At(float difficulty) const {
    // For example, a loss running from 0.002 to 0.003 gives 0.0025 at difficulty 0.5.
    return engine::Lerp(easiest, hardest, difficulty);
}

void FishingConfig::Curve::DescribeFields(FieldVisitor& fields) {
    fields("easiest", easiest);
    fields("hardest", hardest);
}

void FishingConfig::Fish::DescribeFields(FieldVisitor& fields) {
    fields("name", name);
    fields("difficulty", difficulty);
}

void FishingConfig::DescribeFields(FieldVisitor& fields) {
    MiniGamesConfig::DescribeFields(fields);
    fields("range", range);
    fields("dirChangeTime", dirChangeTime);
    fields("progressUpSpeed", progressUpSpeed);
    fields("progressDownSpeed", progressDownSpeed);
    fields("bandRiseSpeed", bandRiseSpeed);
    fields("bandSinkSpeed", bandSinkSpeed);
    fields("fishSliderSpeed", fishSliderSpeed);
    fields("rangeSliderSpeed", rangeSliderSpeed);
    fields("freezEaze", freezEaze);
    fields("freezeDely", freezeDely);
    fields("freezeDur", freezeDur);
    fields("freezeEndTimeValue", freezeEndTimeValue);
    fields("unfreezeEase", unfreezeEase);
    fields("unfreezeDelay", unfreezeDelay);
    fields("unfreezeDur", unfreezeDur);
    fields("fishes", fishes);
    fields("collectionBonusPct", collectionBonusPct);
}

bool FishingConfig::Validate(const MasterConfig& content, std::string& error) const {
    if (!MiniGamesConfig::Validate(content, error)) return false;
    if (fishes.empty()) error = "fishes: at least one fish must bite";
    // Stops at the first bad fish, so the message names the lowest index at fault.
    for (size_t i = 0; i < fishes.size() && error.empty(); ++i) {
        // Written as a negated range so that NaN fails as well.
        if (!(fishes[i].difficulty >= 0 && fishes[i].difficulty <= 1)) {
            error = "fishes[" + std::to_string(i) + "].difficulty: must lie in 0 … 1";
        }
    }
    // Checking the two ends is enough: a straight line between two positive values stays positive
    // for a difficulty in 0 … 1.
    if (error.empty() && !(dirChangeTime.easiest > 0 && dirChangeTime.hardest > 0)) {
        error = "dirChangeTime: the fish needs time between jumps";
    } else if (error.empty() && !(collectionBonusPct >= 0 && collectionBonusPct <= 100)) {
        error = "collectionBonusPct: the bonus of a kind of fish lies in 0 … 100 percent";
    } else if (error.empty() && !(freezeEndTimeValue > 0 && freezeEndTimeValue <= 1)) {
        error = "freezeEndTimeValue: the slow motion must keep time running, at most at normal speed";
    }
    // An error string that was not empty on entry would skip these checks and fail here.
    return error.empty();
}

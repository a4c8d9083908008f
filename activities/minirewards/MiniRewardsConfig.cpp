/*
 * Reads the treasure settings, payouts and spots from content, checks the payout weights and picks
 * a payout by weight.
 */
#include "activities/minirewards/MiniRewardsConfig.h"

#include <cmath>

#include "core/MRnd.h"

void MiniRewardsConfig::WeightedReward::DescribeFields(FieldVisitor& fields) {
    fields("reward", reward);
    fields("weight", weight);
}

const ItemReward* MiniRewardsConfig::GetReward() const {
    // Weights are relative: with 1 and 3, the second reward is picked three times out of four on
    // average.
    const WeightedReward* picked =
        MRnd::Pick(rewards, [](const WeightedReward& entry) { return entry.weight; });
    // Points into the config's own list, so the result must not be kept longer than the config.
    return picked ? &picked->reward : nullptr;
}

void MiniRewardsConfig::DescribeFields(FieldVisitor& fields) {
    ScriptableConfig::DescribeFields(fields);
    fields("spawnChance", spawnChance);
    fields("minSecondsAfterGameStart", minSecondsAfterGameStart);
    fields("minSecondsBetweenRewards", minSecondsBetweenRewards);
    fields("duration", duration);
    fields("rewards", rewards);
}

bool MiniRewardsConfig::Validate(const MasterConfig&, std::string& error) const {
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        // Zero is allowed; NaN and infinity are refused because they can't serve as relative
        // chances.
        if (!std::isfinite(rewards[i].weight) || rewards[i].weight < 0) {
            error = "rewards[" + std::to_string(i) + "].weight: a chance can't be below 0";
            return false;
        }
    }
    return true;
}

void MiniRewardSpotsConfig::Spot::DescribeFields(FieldVisitor& fields) {
    fields("type", type);
    fields("weight", weight);
    fields("x", x);
    fields("y", y);
}

void MiniRewardSpotsConfig::DescribeFields(FieldVisitor& fields) {
    ScriptableConfig::DescribeFields(fields);
    fields("level", level);
    fields("spots", spots);
}

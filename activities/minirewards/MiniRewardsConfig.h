#pragma once

#include <string>
#include <vector>

#include "activities/minirewards/MiniRewardType.h"
#include "core/config/ScriptableConfig.h"
#include "core/rewards/ItemReward.h"

// How often treasures show up on the island, how long they stay and what they may pay.
class MiniRewardsConfig : public ScriptableConfig {
public:
    // One possible payout and its relative chance.
    struct WeightedReward {
        ItemReward reward;
        float weight = 1;

        void DescribeFields(FieldVisitor& fields);
    };

    // Percent chance per second that a treasure shows up, before modifiers.
    int spawnChance = 0;
    // Quiet seconds after the program started.
    int minSecondsAfterGameStart = 0;
    // Quiet seconds after a treasure was collected or went away.
    int minSecondsBetweenRewards = 0;
    // Seconds a treasure stays; the second it shows up in counts as the first.
    int duration = 0;
    std::vector<WeightedReward> rewards;

    // One payout chosen by weight; nullptr when there is none to choose.
    const ItemReward* GetReward() const;

    void DescribeFields(FieldVisitor& fields) override;
    bool Validate(const MasterConfig& content, std::string& error) const override;
};

// Where treasures may show up on one island: the kind and the relative chance of each spot.
class MiniRewardSpotsConfig : public ScriptableConfig {
public:
    struct Spot {
        MiniRewardType type = MiniRewardType::Chest;
        float weight = 1;
        float x = 0;
        float y = 0;

        void DescribeFields(FieldVisitor& fields);
    };

    // The prestige level of the island, from 1.
    int level = 0;
    std::vector<Spot> spots;

    void DescribeFields(FieldVisitor& fields) override;
};

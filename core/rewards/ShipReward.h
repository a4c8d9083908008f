#pragma once

#include "core/config/ConfigRef.h"
#include "core/rewards/ProgressConfigs.h"
#include "core/rewards/Reward.h"

// Grants one ship of a kind to the player's fleet.
class ShipReward : public Reward {
public:
    ConfigRef<ShipConfig> config;

    // Handed to the reward popup, which grants it when it shows.
    void Claim() const override;
    void Execute() const override;

    void DescribeFields(FieldVisitor& fields) override;
};

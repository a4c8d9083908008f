#pragma once

#include "core/config/ConfigRef.h"
#include "core/rewards/ProgressConfigs.h"
#include "core/rewards/Reward.h"

// Grants one ship of a kind to the player's fleet.
class ShipReward : public Reward {
public:
    ConfigRef<ShipConfig> config;

    // Handed to the installed presenter's reward popup, which grants it when it shows; granted directly when
    // there is no popup.
    void Claim() const override;
    void Execute() const override;

    void DescribeFields(FieldVisitor& fields) override;
};

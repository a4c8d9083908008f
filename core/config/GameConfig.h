#pragma once

#include <memory>
#include <vector>

#include "core/config/ConfigRef.h"
#include "core/config/ScriptableConfig.h"
#include "core/items/ItemConfig.h"
#include "core/rewards/Reward.h"

// The game-wide settings that belong to no single feature: which items are the two currencies and what a new
// player starts with.
class GameConfig : public ScriptableConfig {
public:
    // The currency buildings produce and most things cost.
    ConfigRef<ItemConfig> softCurrency;
    // The rare currency that buys time skips.
    ConfigRef<ItemConfig> hardCurrency;
    // Granted directly, in order, once when a new player is created.
    std::vector<std::unique_ptr<Reward>> startingItems;

    void DescribeFields(FieldVisitor& fields) override;
};

#pragma once

#include "core/config/ConfigRef.h"
#include "core/config/ScriptableConfig.h"
#include "core/items/ItemConfig.h"

// The game-wide settings that belong to no single feature: which items are the two currencies.
class GameConfig : public ScriptableConfig {
public:
    // The currency buildings produce and most things cost.
    ConfigRef<ItemConfig> softCurrency;
    // The rare currency that buys time skips.
    ConfigRef<ItemConfig> hardCurrency;

    void DescribeFields(FieldVisitor& fields) override;
};

#pragma once

#include <string>
#include <vector>

#include "core/config/ConfigRef.h"
#include "core/config/ScriptableConfig.h"
#include "core/items/ItemConfig.h"
#include "core/rewards/ShipReward.h"

// The content of prestige: which item's gains count as points, the ship each island brings and the islands'
// names, both listed by prestige level from the first island.
class PrestigeConfig : public ScriptableConfig {
public:
    ConfigRef<ItemConfig> item;
    // Entry n is granted on arriving at island n + 1.
    std::vector<ShipReward> shipRewards;
    std::vector<std::string> islandNames;

    void DescribeFields(FieldVisitor& fields) override;
};

#pragma once

#include "activities/minigames/MiniGamesConfig.h"
#include "core/config/ConfigRef.h"
#include "core/items/ItemConfig.h"

// The monster fight: how long it lasts, what share of the income per second each tap earns in normal and in
// boosted play, and the item the earnings are paid in.
class MonsterFightConfig : public MiniGamesConfig {
public:
    int duration = 10;
    float ipsPctPerTap = 0;
    float ipsPctPerTabAd = 0;
    ConfigRef<ItemConfig> reward;

    void DescribeFields(FieldVisitor& fields) override;
    bool Validate(const MasterConfig& content, std::string& error) const override;
};

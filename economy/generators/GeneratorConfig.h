#pragma once

#include <memory>
#include <string>

#include "core/config/ConfigRef.h"
#include "core/config/ScriptableConfig.h"
#include "core/items/ItemConfig.h"

class ItemReward;

// A producing building of the island: its names, the currencies it is bought and upgraded with, what it
// produces and the reward of its bonus levels. Its numbers live in its balance record.
class GeneratorConfig : public ScriptableConfig {
public:
    GeneratorConfig();
    ~GeneratorConfig() override;

    std::string title = "item";
    std::string description = "item description";
    std::string icon;
    // The order the designers list the buildings in; the game does not read it.
    int buyOrder = 0;
    ConfigRef<ItemConfig> buyPriceConfig;
    // The currency of the upgrade price.
    ConfigRef<ItemConfig> currency;
    // Claimed by the upgrade screen when a bonus level is reached. Always present; held apart because the
    // reward's own header reaches back to the building configuration.
    std::unique_ptr<ItemReward> upgradeReward;
    ConfigRef<ItemConfig> producedItem;

    void DescribeFields(FieldVisitor& fields) override;
};

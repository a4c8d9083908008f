/*
 * Sets up a building's configuration with its reward already allocated, and names its fields to a
 * visitor after those of the base class.
 */
#include "economy/generators/GeneratorConfig.h"

#include "core/rewards/ItemReward.h"

GeneratorConfig::GeneratorConfig() : upgradeReward(std::make_unique<ItemReward>()) {}

// Defined where ItemReward is complete, which unique_ptr needs to delete it.
GeneratorConfig::~GeneratorConfig() = default;

void GeneratorConfig::DescribeFields(FieldVisitor& fields) {
    ScriptableConfig::DescribeFields(fields);
    fields("title", title);
    fields("description", description);
    fields("icon", icon);
    fields("buyOrder", buyOrder);
    fields("buyPriceConfig", buyPriceConfig);
    fields("currency", currency);
    fields("upgradeReward", *upgradeReward);
    fields("producedItem", producedItem);
}

/*
 * Hands the prestige content to a visitor by field name, base fields first.
 */
#include "economy/prestige/PrestigeConfig.h"

void PrestigeConfig::DescribeFields(FieldVisitor& fields) {
    ScriptableConfig::DescribeFields(fields);
    fields("item", item);
    fields("shipRewards", shipRewards);
    fields("islandNames", islandNames);
}

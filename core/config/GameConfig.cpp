#include "core/config/GameConfig.h"

void GameConfig::DescribeFields(FieldVisitor& fields) {
    ScriptableConfig::DescribeFields(fields);
    fields("softCurrency", softCurrency);
    fields("hardCurrency", hardCurrency);
    fields("startingItems", startingItems);
}

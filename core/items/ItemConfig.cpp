/*
 * Pairs an item's upgrade cost with its currency and describes its configuration fields.
 */
#include "core/items/ItemConfig.h"

Price ItemConfig::GetUpgradePrice() const {
    return Price{upgradeCurrency, upgradePrice};
}

void ItemConfig::DescribeFields(FieldVisitor& fields) {
    // Without this call the visitor would miss the base class's fields.
    ScriptableConfig::DescribeFields(fields);
    fields("title", title);
    fields("description", description);
    fields("duration", duration);
    fields("icon", icon);
    fields("type", type);
    fields("quality", quality);
    fields("upgradePrice", upgradePrice);
    fields("upgradeCurrency", upgradeCurrency);
}

#pragma once

#include <cstdint>
#include <string>

#include "core/config/ConfigRef.h"
#include "core/config/ScriptableConfig.h"
#include "core/items/Price.h"

// One kind of thing the player holds in countable amounts: a currency, a research material or any other
// item.
class ItemConfig : public ScriptableConfig {
public:
    enum class Type : int32_t { Common = 0, Currency = 1, Material = 2 };
    // Chooses the background of the item's icon.
    enum class Quality : int32_t { Common = 0, Rare = 1, Epic = 2, Legendary = 3 };

    std::string title = "item";
    std::string description = "item description";
    // The lifetime in seconds the designers noted down; the game does not read it.
    int duration = 0;
    std::string icon;
    Type type = Type::Common;
    Quality quality = Quality::Common;
    // The cost of raising the item one level.
    float upgradePrice = 0;
    ConfigRef<ItemConfig> upgradeCurrency;

    virtual Price GetUpgradePrice() const;

    void DescribeFields(FieldVisitor& fields) override;
};

#pragma once

#include <optional>
#include <vector>

#include "core/data/BaseData.h"
#include "core/items/Price.h"
#include "economy/research/ResearchConfig.h"

// The player's record of one research: how often it was bought, and whether a one-time research is done.
class Research : public BaseData<ResearchConfig> {
public:
    // A one-time research has been bought.
    bool isCompleted = false;
    // Purchases so far; 0: never bought.
    int level = 0;

    // The next purchase's price: the base amount grown per level, rounded half to even, then the research
    // price modifiers.
    Price BuyPrice() const;
    // The materials of the next purchase; nothing once the research is maxed.
    std::optional<std::vector<ResearchConfig::MaterialCost>> Materials() const;
    // Completed, or at the end of its material table: nothing more to buy.
    bool IsMaxed() const;
    // Not maxed, and the inventory holds the price and every material at once.
    bool CanBeBought() const;
    // Whether the inventory holds that price and those materials at once; false without materials (nothing
    // more to buy).
    static bool CanPay(const Price& price,
                       const std::optional<std::vector<ResearchConfig::MaterialCost>>& materials);

    void DescribeFields(FieldVisitor& fields) override;
};

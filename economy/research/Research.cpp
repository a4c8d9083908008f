/*
 * Works out what the next purchase of one research costs and whether the player can pay it. Price
 * and materials both follow from the current level; CanBeBought passes them to CanPay, which
 * compares them with the inventory and spends nothing. Absent materials mean that nothing can be
 * bought, so a maxed research is refused before its price is even computed.
 */
#include "economy/research/Research.h"

#include <cmath>
#include <map>

#include "core/items/Inventory.h"
#include "core/rewards/LevelScaling.h"
#include "core/rewards/PlayerProgress.h"
#include "economy/modifiers/ModManager.h"

Price Research::BuyPrice() const {
    const ResearchConfig* config = Config();
    if (!config) return {};
    const double base = ScaleByLevel(config->buyPrice.amount, config->priceMultiplier, level);
    return {config->buyPrice.currency, ModManager::Apply(base, ModType::ResearchPrice)};
}

std::optional<std::vector<ResearchConfig::MaterialCost>> Research::Materials() const {
    const ResearchConfig* config = Config();
    if (!config || IsMaxed()) return std::nullopt;
    return config->MaterialsAt(level);
}

bool Research::IsMaxed() const {
    const ResearchConfig* config = Config();
    // A record without a config counts as maxed, which keeps it from being bought.
    return isCompleted || !config || level >= config->MaxLevel();
}

bool Research::CanBeBought() const {
    const std::optional<std::vector<ResearchConfig::MaterialCost>> materials = Materials();
    return materials && CanPay(BuyPrice(), materials);
}

bool Research::CanPay(const Price& price,
                      const std::optional<std::vector<ResearchConfig::MaterialCost>>& materials) {
    const Inventory* inventory = PlayerProgress::Current().PlayerInventory();
    if (!inventory || !materials) return false;
    // The price and a material may be the same item: the inventory must hold their sum.
    std::map<uint64_t, double> needed;
    // Example: a price of 100 and a material cost of 50 in the same item need 150; checked one by
    // one, both would pass with only 100 held.
    needed[price.currency.id] += price.amount;
    for (const auto& material : *materials) needed[material.item.id] += material.amount;
    for (const auto& [item, amount] : needed) {
        // NaN fails every comparison, so without its own test it would pass as nothing needed.
        // Amounts of 0 don't ask the inventory.
        if (std::isnan(amount) || (amount > 0 && !inventory->HasEnough(item, amount))) return false;
    }
    return true;
}

void Research::DescribeFields(FieldVisitor& fields) {
    BaseData::DescribeFields(fields);
    fields("isCompleted", isCompleted);
    fields("level", level);
}

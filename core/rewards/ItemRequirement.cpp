/*
 * Decides whether the player holds enough of one item. IsMet checks the item, then the loaded
 * player, and only then works out the needed amount; whatever can't be determined is logged and
 * counts as not met.
 */
#include "core/rewards/ItemRequirement.h"

#include <string>

#include "core/Log.h"
#include "core/items/Inventory.h"
#include "core/rewards/LevelScaling.h"
#include "core/rewards/PlayerProgress.h"

std::optional<double> ItemRequirement::Amount() const {
    switch (amountType) {
        case AmountType::Constant:
            return amount;
        case AmountType::ScaledByResearchLevel: {
            if (!researchConfig) {
                Log::Wrn("[Requirements] An item requirement scales with research " +
                         std::to_string(researchConfig.id) + ", which does not exist; its amount is unknown");
                return std::nullopt;
            }
            const std::optional<int> level = PlayerProgress::Current().ResearchLevel(researchConfig.id);
            if (!level) {
                Log::Wrn(
                    "[Requirements] The level of '" + researchConfig->name +
                    "' is not known yet; the amount of an item requirement that grows with it is unknown");
                return std::nullopt;
            }
            // An amount of 100 with multiplier 2 at level 3 needs 100 × 8 = 800; at level 0 the
            // power is 1, which leaves the amount itself, rounded.
            return ScaleByLevel(amount, multiplier, *level);
        }
    }
    // Reached only when amountType holds a number outside the enum, since both named cases return.
    Log::Wrn("[Requirements] An item requirement has the unknown amount type " +
             std::to_string(static_cast<int>(amountType)) + "; its amount is unknown");
    return std::nullopt;
}

bool ItemRequirement::IsMet() const {
    if (!item) {
        Log::Wrn("[Requirements] An item requirement names item " + std::to_string(item.id) +
                 ", which does not exist; it is not met");
        return false;
    }
    const Inventory* inventory = PlayerProgress::Current().PlayerInventory();
    if (!inventory) {
        Log::Wrn("[Requirements] No player is loaded: the requirement of '" + item->name + "' is not met");
        return false;
    }
    const std::optional<double> needed = Amount();
    // An unknown amount fails before it is read. A missing entry counts as 0 held, so a needed
    // amount of 0 is met without one.
    return needed && inventory->GetAmount(item.id) >= *needed;
}

void ItemRequirement::DescribeFields(FieldVisitor& fields) {
    fields("item", item);
    fields("amountType", amountType);
    fields("amount", amount);
    fields("multiplier", multiplier);
    fields("researchConfig", researchConfig);
}

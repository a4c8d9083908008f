#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/config/ConfigRef.h"
#include "core/items/ItemConfig.h"
#include "core/rewards/ProgressConfigs.h"
#include "core/rewards/Reward.h"

class Inventory;

// Grants an amount of one item: a fixed amount, seconds of the player's income, a random amount, or an
// amount that grows with a research's level.
class ItemReward : public Reward {
public:
    enum class AmountType : int32_t { Constant = 0, Scaled = 1, Random = 2, ScaledByResearchLevel = 3 };

    ConfigRef<ItemConfig> item;
    AmountType amountType = AmountType::Constant;
    // Claim credits at once and sends tokens flying to the currency counter.
    bool useParticles = false;
    // Claim goes through the reward popup.
    bool useRewardPopup = false;
    // The base amount (Constant, ScaledByResearchLevel).
    double amount = 0;
    // The bounds of a Random amount; the maximum itself never comes.
    double amountMin = 0;
    double amountMax = 0;
    // Seconds of income (Scaled), or the growth per research level (ScaledByResearchLevel).
    int multiplier = 0;
    // The least a Scaled reward grants.
    int minValue = 100;
    // The research whose level scales the amount (ScaledByResearchLevel).
    ConfigRef<ResearchConfig> researchConfig;

    ItemConfig* Item() const { return item.Get(); }

    // Computed on every read (a Random amount draws anew each time); nothing, after a warning, while what it
    // depends on is not known.
    std::optional<double> Amount() const;

    // Tokens: credits the amount rounded half to even at once and lets the installed presenter fly tokens.
    // Popup: the amount of this moment goes to the presenter's reward popup, which grants it. Otherwise, and
    // whenever no presenter is installed or it has no popup, the same as Execute.
    void Claim() const override;
    // Adds the amount to the player's inventory as it is.
    void Execute() const override;

    void DescribeFields(FieldVisitor& fields) override;

private:
    // Nothing, after a warning ending in the consequence, when an input of the amount rule is not known.
    std::optional<double> TryAmount(std::string_view consequence) const;
    // The inventory to credit; nullptr, after a warning, when the item or the player is missing.
    Inventory* InventoryToCredit() const;
};

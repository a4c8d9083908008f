#pragma once

#include <cstdint>
#include <optional>

#include "core/config/ConfigRef.h"
#include "core/items/ItemConfig.h"
#include "core/rewards/ProgressConfigs.h"
#include "core/rewards/Requirement.h"

// Holding at least an amount of one item: a fixed amount, or one that grows with a research's level (the
// materials a research costs).
class ItemRequirement : public Requirement {
public:
    enum class AmountType : int32_t { Constant = 0, ScaledByResearchLevel = 1 };

    ConfigRef<ItemConfig> item;
    AmountType amountType = AmountType::Constant;
    double amount = 0;
    // The growth per research level (ScaledByResearchLevel).
    float multiplier = 0;
    ConfigRef<ResearchConfig> researchConfig;

    ItemConfig* Config() const { return item.Get(); }
    // The amount needed, which is also what a research purchase spends and its screen shows; nothing, after a
    // warning, while the research level it grows with is not known.
    std::optional<double> Amount() const;
    void SetAmount(double value) { amount = value; }

    // The player's inventory holds at least Amount of the item.
    bool IsMet() const override;

    void DescribeFields(FieldVisitor& fields) override;
};

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/config/ConfigRef.h"
#include "core/config/ScriptableConfig.h"
#include "core/items/Price.h"
#include "core/rewards/RequirementsList.h"
#include "economy/generators/GeneratorConfig.h"
#include "economy/modifiers/Mod.h"

// What a research does: carry a modifier that acts once per level, or make one building store its cycles.
enum class ResearchType : int32_t { Mod = 0, AutoStorage = 1 };

// One research of the research panel: what it does, what each level costs in currency and in materials, and
// when it is listed. A research is maxed once its level reaches the end of its material table.
class ResearchConfig : public ScriptableConfig {
public:
    // One material a purchase takes, at the amount the research's current level asks.
    struct MaterialCost {
        ConfigRef<ItemConfig> item;
        double amount = 0;
    };

    std::string title;
    std::string icon;
    // Finished after its first purchase.
    bool oneTime = false;
    ResearchType type = ResearchType::Mod;
    // The building an AutoStorage research automates.
    ConfigRef<GeneratorConfig> generatorConfig;
    // The modifier of a Mod research, applied once per level.
    Mod mod;
    // The price grows by this factor per level.
    float priceMultiplier = 1;
    // The price at level 0.
    Price buyPrice;
    // Listed only while these are met; absent: always listed.
    std::optional<RequirementsList> displayRequirement;
    // One ItemRequirement per material; its base amount comes from the table below.
    RequirementsList requiredMaterials;
    // amounts[material][level]: the base amount of each material for a purchase from that level.
    std::vector<std::vector<double>> amounts;

    // Levels that can be bought: the columns of the material table (one for a one-time research).
    int MaxLevel() const;
    // The materials a purchase from that level takes, those of amount 0 included, in list order; nothing at
    // or past MaxLevel, or while an amount can't be known (after a warning).
    std::optional<std::vector<MaterialCost>> MaterialsAt(int level) const;

    void DescribeFields(FieldVisitor& fields) override;
    // Refuses a research that cannot be sold: no currency or a price that does not grow, a material list that
    // is empty or not made of item requirements, a table that is ragged, empty or holds negative amounts, an
    // AutoStorage research without its building, a building modifier without its building.
    bool Validate(const MasterConfig& content, std::string& error) const override;
};

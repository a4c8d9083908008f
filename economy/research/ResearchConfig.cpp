/*
 * Holds the content of one research, checks it and gives the material costs of a level. The
 * amounts form a table with one row per required material and one column per level;
 * MaterialProblem enforces that shape, and MaxLevel relies on it by reading only the first row.
 * Validate reports the first broken rule as text, and an empty text means that the content fits.
 * MaterialsAt has its own bounds checks, so it also copes with a table that does not fit.
 */
#include "economy/research/ResearchConfig.h"

#include <cmath>
#include <string>

#include "core/Log.h"
#include "core/rewards/ItemRequirement.h"

namespace {

// Indexes count from 0, so the third level of the second row is reported as "amounts[1][2]".
std::string At(std::size_t index) {
    return "[" + std::to_string(index) + "]";
}

// The first broken rule of the material list and its table as "field: problem"; empty when they fit.
std::string MaterialProblem(const ResearchConfig& research) {
    const auto& materials = research.requiredMaterials.requirements;
    if (materials.empty()) return "requiredMaterials.requirements: a research needs at least one material";
    for (std::size_t i = 0; i < materials.size(); ++i) {
        const auto* material = dynamic_cast<const ItemRequirement*>(materials[i].get());
        if (!material) return "requiredMaterials.requirements" + At(i) + ": must be an ItemRequirement";
        if (material->item.id == 0) return "requiredMaterials.requirements" + At(i) + ".item: names no item";
    }
    // Rows and materials are matched by position, so a differing count would leave a material
    // without amounts or a row without a material.
    if (research.amounts.size() != materials.size()) {
        return "amounts: needs one row per material (" + std::to_string(materials.size()) + "), found " +
               std::to_string(research.amounts.size());
    }
    // A first row exists here: there is at least one material and exactly one row for each.
    const std::size_t columns = research.amounts.front().size();
    // Without columns MaxLevel would be 0, and the research would count as maxed before its first
    // purchase.
    if (columns == 0) return "amounts[0]: needs the amount of at least one level";
    for (std::size_t row = 0; row < research.amounts.size(); ++row) {
        const auto& levels = research.amounts[row];
        if (levels.size() != columns) {
            return "amounts" + At(row) + ": has " + std::to_string(levels.size()) +
                   " levels where the first row has " + std::to_string(columns);
        }
        for (std::size_t level = 0; level < levels.size(); ++level) {
            // The finite test is needed besides the sign test, because NaN is not less than 0 and
            // would slip through.
            if (!std::isfinite(levels[level]) || levels[level] < 0)
                return "amounts" + At(row) + At(level) + ": must be a number of at least 0";
        }
    }
    return {};
}

// Checks run in a fixed order and stop at the first failure, so content with several mistakes
// shows them one at a time.
std::string FirstProblem(const ResearchConfig& research) {
    if (research.buyPrice.currency.id == 0) return "buyPrice.currency: names no currency";
    if (!std::isfinite(research.buyPrice.amount) || research.buyPrice.amount < 0)
        return "buyPrice.amount: must be a number of at least 0";
    if (!std::isfinite(research.priceMultiplier) || research.priceMultiplier < 1)
        return "priceMultiplier: must be at least 1, so that no level gets cheaper";
    if (std::string problem = MaterialProblem(research); !problem.empty()) return problem;
    if (research.type == ResearchType::AutoStorage && research.generatorConfig.id == 0)
        return "generatorConfig: an AutoStorage research must name the building it automates";
    // The raw number is printed because a value outside the known kinds has no name to show.
    if (research.type != ResearchType::Mod && research.type != ResearchType::AutoStorage)
        return "type: " + std::to_string(static_cast<int>(research.type)) + " is not a kind of research";
    if (research.type == ResearchType::Mod && research.mod.IsGeneratorMod() && research.mod.generator.id == 0)
        return "mod.generator: a modifier of one building must name the building";
    return {};
}

}  // namespace

int ResearchConfig::MaxLevel() const {
    if (amounts.empty()) return 0;
    const int columns = static_cast<int>(amounts.front().size());
    // A one-time research uses only its first column: 5 columns give 1, while 0 columns stay 0.
    return oneTime ? std::min(columns, 1) : columns;
}

std::optional<std::vector<ResearchConfig::MaterialCost>> ResearchConfig::MaterialsAt(int level) const {
    // The level counts purchases already made, so 5 columns serve levels 0 to 4 and level 5 has
    // nothing left. Negative levels must stop here, since the cast to an unsigned index below
    // would make them huge.
    if (level < 0 || level >= MaxLevel()) return std::nullopt;
    std::vector<MaterialCost> costs;
    const auto& materials = requiredMaterials.requirements;
    for (std::size_t i = 0; i < materials.size() && i < amounts.size(); ++i) {
        const auto* material = dynamic_cast<const ItemRequirement*>(materials[i].get());
        // An entry of another kind or a row that is too short is left out, so the result can be
        // shorter than the material list.
        if (!material || static_cast<std::size_t>(level) >= amounts[i].size()) continue;
        // The entry's own rule scales the base amount of this level; the authored entry stays as it is.
        ItemRequirement atLevel = *material;
        atLevel.SetAmount(amounts[i][static_cast<std::size_t>(level)]);
        const std::optional<double> amount = atLevel.Amount();
        // One unknown amount withholds the whole list. Returning the rest would let
        // Research::CanPay approve a purchase with a material missing, whereas an absent list
        // makes it refuse.
        if (!amount) {
            Log::Wrn("[Research] The materials of '" + name + "' can't be known yet");
            return std::nullopt;
        }
        // The item comes from the authored entry, the amount from the scaled copy.
        costs.push_back({material->item, *amount});
    }
    return costs;
}

void ResearchConfig::DescribeFields(FieldVisitor& fields) {
    ScriptableConfig::DescribeFields(fields);
    fields("title", title);
    fields("icon", icon);
    fields("oneTime", oneTime);
    fields("type", type);
    fields("generatorConfig", generatorConfig);
    fields("mod", mod);
    fields("priceMultiplier", priceMultiplier);
    fields("buyPrice", buyPrice);
    fields("displayRequirement", displayRequirement);
    fields("requiredMaterials", requiredMaterials);
    fields("amounts", amounts);
}

bool ResearchConfig::Validate(const MasterConfig&, std::string& error) const {
    // The text is overwritten on success too, so an error left from an earlier check does not
    // survive.
    error = FirstProblem(*this);
    return error.empty();
}

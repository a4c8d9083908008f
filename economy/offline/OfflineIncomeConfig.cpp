/*
 * Describes the offline storage's settings, checks them and answers lookups by storage level.
 * GetStage is the strict lookup and returns nullptr outside the list, while price and capacity go
 * through NearestStage, which warns and falls back to the closest stage. Validate reports the
 * first broken rule it meets.
 */
#include "economy/offline/OfflineIncomeConfig.h"

#include <algorithm>

#include "core/Log.h"

void OfflineIncomeConfig::Stage::DescribeFields(FieldVisitor& fields) {
    fields("price", price);
    fields("incomeMultiplier", incomeMultiplier);
    fields("capacityInSeconds", capacityInSeconds);
    fields("bonusesText", bonusesText);
}

namespace {

// The first broken rule as "field: problem"; empty when the storage can run.
std::string FirstProblem(const OfflineIncomeConfig& storage) {
    const auto& stages = storage.stages;
    if (stages.empty()) return "stages: the storage needs at least one stage";
    // A single stage leaves nothing to buy, so the instalment only matters from two stages on.
    if (stages.size() > 1 && storage.priceAmountPerPay <= 0) return "priceAmountPerPay: must be above 0";
    if (storage.adMultiplier < 1) return "adMultiplier: the video must not shrink the amount";
    for (size_t i = 0; i < stages.size(); ++i) {
        const std::string stage = "stages[" + std::to_string(i) + "].";
        if (stages[i].capacityInSeconds <= 0) return stage + "capacityInSeconds: must be above 0";
        if (stages[i].incomeMultiplier < 0) return stage + "incomeMultiplier: cannot be negative";
        // Stage 0 is exempt from both price rules because it is where the player starts; upgrades
        // pay the price of the stage after the current one.
        if (i > 0 && stages[i].price.currency.id == 0) return stage + "price.currency: names no currency";
        if (i > 0 && stages[i].price.amount <= 0) return stage + "price.amount: must be above 0";
    }
    return {};
}

}  // namespace

const OfflineIncomeConfig::Stage* OfflineIncomeConfig::GetStage(int level) const {
    // Stays silent on a miss, because asking for the level after the last one is how OfflineIncome
    // learns that there is no next stage.
    if (level < 0 || level >= StageCount()) return nullptr;
    return &stages[static_cast<size_t>(level)];
}

const OfflineIncomeConfig::Stage* OfflineIncomeConfig::NearestStage(int level, const char* lookup) const {
    if (const Stage* stage = GetStage(level)) return stage;
    Log::Wrn(std::string("[Offline Income] ") + lookup + ": no storage stage " + std::to_string(level) +
             " in '" + name + "' (" + std::to_string(StageCount()) + " stages)");
    // The empty list is handled first, as clamp needs an upper bound no lower than 0. With three
    // stages, level 7 reads stage 2 and level -1 reads stage 0.
    if (stages.empty()) return nullptr;
    return &stages[static_cast<size_t>(std::clamp(level, 0, StageCount() - 1))];
}

Price OfflineIncomeConfig::GetPrice(int level) const {
    const Stage* stage = NearestStage(level, "GetPrice");
    return stage ? stage->price : Price{};
}

int OfflineIncomeConfig::GetStorageCapacityInSeconds(int level) const {
    const Stage* stage = NearestStage(level, "GetStorageCapacityInSeconds");
    return stage ? stage->capacityInSeconds : 0;
}

bool OfflineIncomeConfig::Validate(const MasterConfig&, std::string& error) const {
    // error is overwritten on success too, so whatever text the caller had in it is lost.
    error = FirstProblem(*this);
    return error.empty();
}

void OfflineIncomeConfig::DescribeFields(FieldVisitor& fields) {
    ScriptableConfig::DescribeFields(fields);
    fields("txtButtonBoost", txtButtonBoost);
    fields("amountFormat", amountFormat);
    fields("txtHeader", txtHeader);
    fields("txtDescription", txtDescription);
    fields("adMultiplier", adMultiplier);
    fields("minTimeOfflineToShowPopup", minTimeOfflineToShowPopup);
    fields("priceAmountPerPay", priceAmountPerPay);
    fields("isEnabled", isEnabled);
    fields("stages", stages);
}

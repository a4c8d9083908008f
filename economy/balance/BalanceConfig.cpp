/*
 * Computes prices, affordable levels and income-scaled rewards from the balance data, and checks
 * that data. Upgrade prices form a geometric series, which AffordableLevels solves backwards to
 * turn a budget into a number of levels. The DescribeFields methods tie the nested records to
 * their names in the content. Validate refuses values the formulas can't work with, such as a
 * cycle time of 0 or a price multiplier below 1, so the formulas rely on it and don't test for
 * these themselves.
 */
#include "economy/balance/BalanceConfig.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <unordered_set>
#include <utility>

#include "core/Log.h"
#include "core/NumberUtils.h"
#include "core/config/Fields.h"
#include "core/config/MasterConfig.h"
#include "core/items/ItemConfig.h"
#include "core/items/Rounding.h"
#include "core/rewards/ProgressConfigs.h"
#include "economy/Economy.h"
#include "economy/modifiers/Mod.h"

std::string BalanceConfig::GeneratorWrapper::IPS() const {
    // The income is rounded to a whole number before it is formatted, so a building earning 0.4
    // per second counts as 0 here.
    return NumberUtils::ToPrice(RoundHalfToEven(productionPerCycle / productionTime));
}

// Level 0 costs upgradePriceAmount itself. With an amount of 100 and a multiplier of 1.1, level 2
// costs 100 × 1.21 = 121.
double BalanceConfig::GeneratorWrapper::BaseUpgradePrice(int level) const {
    return RoundHalfToEven(upgradePriceAmount * std::pow(upgradePriceMultiplier, level));
}

// The price of several levels in a row, starting at level: amount × m^level × (m^levels − 1) / (m
// − 1). For 100, 1.1 and three levels from 0 this is 100 + 110 + 121 = 331. Only the total is
// rounded, so it can differ from the sum of single prices: with 2 and 1.2, four levels cost 2 + 2
// + 3 + 3 = 10 one by one, but 10.736 rounds to 11 together.
double BalanceConfig::GeneratorWrapper::BaseUpgradePrice(int level, int levels) const {
    if (levels <= 0) return 0;
    // Takes the single-level path, so that both overloads give exactly the same price for one
    // level.
    if (levels == 1) return BaseUpgradePrice(level);
    // With a multiplier of 1 the series below would be 0 / 0. All levels then cost the same.
    if (upgradePriceMultiplier == 1) return RoundHalfToEven(upgradePriceAmount * levels);
    // expm1 and log1p keep a multiplier just above 1 exact where m ^ n − 1 would cancel.
    const double growth = std::log1p(upgradePriceMultiplier - 1);
    const double series = std::expm1(levels * growth) / (upgradePriceMultiplier - 1);
    return RoundHalfToEven(upgradePriceAmount * std::pow(upgradePriceMultiplier, level) * series);
}

// Finds the largest number of levels, up to most, whose rounded cost fits the budget. The
// logarithm gives an estimate, and the two loops correct it against the real cost. With 100, 1.1,
// level 0, factor 1 and a budget of 350, the estimate is 3.15, so 3; four levels would cost 464
// and three cost 331, so the answer is 3.
int BalanceConfig::GeneratorWrapper::AffordableLevels(int level, double budget, double priceFactor,
                                                      int most) const {
    // Written as a negation so that a NaN budget is turned away along with a negative one.
    if (most <= 0 || !(budget >= 0)) return 0;
    // The factor is applied after rounding, so the cost itself need not be a whole number.
    const auto cost = [&](int levels) { return BaseUpgradePrice(level, levels) * priceFactor; };
    // A first price of 0 would be a division by zero below. Free levels are all affordable, so the
    // answer is then most.
    if (!(upgradePriceAmount > 0) || !(priceFactor > 0)) return cost(most) <= budget ? most : 0;
    // The series solved for the number of levels; rounding can put the answer one off either way.
    const double first = upgradePriceAmount * std::pow(upgradePriceMultiplier, level) * priceFactor;
    const double estimate = upgradePriceMultiplier == 1
                                ? budget / first
                                : std::log1p(budget * (upgradePriceMultiplier - 1) / first) /
                                      std::log1p(upgradePriceMultiplier - 1);
    // The clamp has to come before the cast, because converting a double outside the range of int
    // is undefined. An estimate that isn't finite starts at most, and the second loop walks down
    // from there.
    int levels = std::isfinite(estimate)
                     ? static_cast<int>(std::clamp(std::floor(estimate), 0.0, double(most)))
                     : most;
    while (levels < most && cost(levels + 1) <= budget) ++levels;
    while (levels > 0 && cost(levels) > budget) --levels;
    return levels;
}

// Some seconds' worth of income, taken without the profit boost: 50 per second and a multiplier of
// 60 give 3000. The floor of 1 keeps the reward above zero for a player who earns nothing yet.
double BalanceConfig::NPCIdeaWrapper::BaseAmount() const {
    return std::max(Economy::EarningPerSecond(true) * baseIPSMultiplier, 1.0);
}

double BalanceConfig::NPCIdeaWrapper::RewardAmount() const {
    return std::max(BaseAmount() * rewardAmountMultiplier, 1.0);
}

double BalanceConfig::NPCIdeaWrapper::RewardAdAmount() const {
    return std::max(BaseAmount() * rewardAmountAdMultiplier, 1.0);
}

const BalanceConfig::GeneratorWrapper* BalanceConfig::Generator(uint64_t generatorId) const {
    std::size_t slot = 0;
    return Generator(generatorId, slot);
}

// The slot is both a hint and a result: the record there is tried first, and after a search it
// holds the position found. A caller that keeps it between calls skips the search. When there is
// no record, it is left unchanged. The returned pointer leads into generators and ends with any
// change to that vector.
const BalanceConfig::GeneratorWrapper* BalanceConfig::Generator(uint64_t generatorId,
                                                                std::size_t& slot) const {
    // Bounds and id are both checked, so an outdated slot only costs a search and never gives
    // another building's record.
    if (slot < generators.size() && generators[slot].id == generatorId) return &generators[slot];
    const auto found = std::find_if(generators.begin(), generators.end(),
                                    [&](const GeneratorWrapper& record) { return record.id == generatorId; });
    if (found != generators.end()) {
        slot = static_cast<std::size_t>(found - generators.begin());
        return &*found;
    }
    Log::Wrn(name + ": no balance record for building " + std::to_string(generatorId));
    return nullptr;
}

// The strings are the member names in the content. Changing one cuts its field off from the
// content already written, even if the C++ member keeps its name.
void BalanceConfig::PrestigeWrapper::DescribeFields(FieldVisitor& fields) {
    fields("superPrestigeMultiplier", superPrestigeMultiplier);
    fields("superPrestigePrice", superPrestigePrice);
    fields("baseMultiplier", baseMultiplier);
    fields("multiplierIncrement", multiplierIncrement);
    fields("prestigueThresholdScaling", prestigueThresholdScaling);
    fields("maxMultiplier", maxMultiplier);
    fields("thresholds", thresholds);
}

void BalanceConfig::GeneratorWrapper::DescribeFields(FieldVisitor& fields) {
    fields("id", id);
    fields("buyPriceAmount", buyPriceAmount);
    fields("upgradePriceAmount", upgradePriceAmount);
    fields("upgradePriceMultiplier", upgradePriceMultiplier);
    fields("productionPerCycle", productionPerCycle);
    fields("productionTime", productionTime);
    // IPS is computed whenever the fields are described, so it stands after the production values
    // it depends on.
    fields.Derived("IPS", IPS());
}

void BalanceConfig::ExpeditionWrapper::DescribeFields(FieldVisitor& fields) {
    fields("resetCurrency", resetCurrency);
    fields("resetPrice", resetPrice);
    fields("hcSkipMaxPrice", hcSkipMaxPrice);
    fields("hcMinutePrice", hcMinutePrice);
    fields("adSkipDuration", adSkipDuration);
    fields("crewAmount", crewAmount);
    fields("dockLevelThresholds", dockLevelThresholds);
}

void BalanceConfig::NPCIdeaWrapper::DescribeFields(FieldVisitor& fields) {
    fields("rewardCurrency", rewardCurrency);
    fields("baseIPSMultiplier", baseIPSMultiplier);
    fields("rewardAmountMultiplier", rewardAmountMultiplier);
    fields("rewardAmountAdMultiplier", rewardAmountAdMultiplier);
    fields("minSecondsAfterGameStart", minSecondsAfterGameStart);
    fields("minSecondsBetweenRewards", minSecondsBetweenRewards);
}

void BalanceConfig::DescribeFields(FieldVisitor& fields) {
    // The base class's fields come first, so they lead in the written order.
    ScriptableConfig::DescribeFields(fields);
    fields("prestige", prestige);
    fields("generators", generators);
    fields("generatorThresholds", generatorThresholds);
    fields("expeditions", expeditions);
    fields("npcIdea", npcIdea);
}

namespace {

// Builds the path of a value for messages: generators, 2 and id give generators[2].id.
std::string At(std::string_view list, std::size_t index, std::string_view field) {
    return std::string(list) + "[" + std::to_string(index) + "]." + std::string(field);
}

// A number as a designer wrote it: 0.9, -2, 100.
std::string Number(double value) {
    // A stream shows six significant digits by default, so 1234567 appears as 1.23457e+06. The
    // text is meant for messages, not for storing.
    std::ostringstream text;
    text << value;
    return text.str();
}

// Returns false in all cases, so a check can set its message and fail in one statement.
bool Refuse(std::string& error, std::string text) {
    error = std::move(text);
    return false;
}

// Checks each record by itself, then that every building in the content has one. The message names
// the first problem found.
bool ValidGenerators(const std::vector<BalanceConfig::GeneratorWrapper>& generators,
                     const MasterConfig& content, std::string& error) {
    std::unordered_set<uint64_t> balanced;
    for (std::size_t i = 0; i < generators.size(); ++i) {
        const auto& record = generators[i];
        // Look-ups by id stop at the first match, so a second record for the same building would
        // have no effect.
        if (!balanced.insert(record.id).second) {
            return Refuse(error, At("generators", i, "id") + ": building " + std::to_string(record.id) +
                                     " already has a balance record");
        }
        // The cycle time is a divisor in the income. The negated comparison also catches NaN,
        // which a test for <= 0 would let through.
        if (!(record.productionTime > 0) || !std::isfinite(record.productionTime)) {
            return Refuse(error, At("generators", i, "productionTime") +
                                     ": the cycle time must be above 0, found " +
                                     Number(record.productionTime));
        }
        // AffordableLevels needs this: from 1 upwards its logarithm is defined and the cost
        // doesn't fall as levels are added. Exactly 1 is allowed and means a constant price.
        if (!(record.upgradePriceMultiplier >= 1)) {
            return Refuse(error, At("generators", i, "upgradePriceMultiplier") +
                                     ": upgrades can't get cheaper, found " +
                                     Number(record.upgradePriceMultiplier));
        }
        const std::pair<std::string_view, double> amounts[] = {
            {"buyPriceAmount", record.buyPriceAmount},
            {"upgradePriceAmount", record.upgradePriceAmount},
            {"productionPerCycle", record.productionPerCycle}};
        for (const auto& [field, amount] : amounts) {
            // Zero is accepted, so a building may be free to buy or upgrade.
            if (!(amount >= 0) || !std::isfinite(amount)) {
                return Refuse(error,
                              At("generators", i, field) + ": must be 0 or more, found " + Number(amount));
            }
        }
    }
    for (const ScriptableConfig* config : content.configs) {
        if (dynamic_cast<const GeneratorConfig*>(config) && !balanced.contains(config->id)) {
            return Refuse(error, "generators: building " + std::to_string(config->id) + " (" + config->name +
                                     ") has no balance record");
        }
    }
    return true;
}

// Needs at least two thresholds in ascending order of level. Equal levels may follow each other:
// 10, 10, 25 passes, while 10, 25, 20 is refused at index 2.
bool ValidThresholds(const std::vector<LevelThreshold>& thresholds, std::string& error) {
    if (thresholds.size() < 2) {
        return Refuse(error, "generatorThresholds: at least two thresholds are needed, found " +
                                 std::to_string(thresholds.size()));
    }
    for (std::size_t i = 0; i < thresholds.size(); ++i) {
        const LevelThreshold& threshold = thresholds[i];
        if (threshold.level < 1) {
            return Refuse(error, At("generatorThresholds", i, "level") + ": levels start at 1, found " +
                                     std::to_string(threshold.level));
        }
        if (i > 0 && threshold.level < thresholds[i - 1].level) {
            return Refuse(error, At("generatorThresholds", i, "level") + ": level " +
                                     std::to_string(threshold.level) + " comes after level " +
                                     std::to_string(thresholds[i - 1].level) +
                                     "; the list must be ascending");
        }
        const bool isTime = threshold.type == LevelThreshold::Type::Time;
        // Only time thresholds have an upper limit, since they shorten the cycle. For the others
        // HUGE_VAL makes the same comparison hold for large bonuses, and NaN fails it in both
        // cases.
        const double most = isTime ? Mod::kMaxReductionPct : HUGE_VAL;
        if (!(threshold.multiplier >= 0 && threshold.multiplier <= most)) {
            return Refuse(error,
                          At("generatorThresholds", i, "multiplier") + ": " +
                              (isTime ? "a cycle can be cut by 0 to 95 %" : "a bonus can't be negative") +
                              ", found " + Number(threshold.multiplier));
        }
    }
    return true;
}

// A currency a price or a reward is paid in: unset (0), or an item of the content.
bool ValidCurrency(std::string_view field, uint64_t id, const MasterConfig& content, std::string& error) {
    if (id == 0) return true;
    const auto found = content.dConfigs.find(id);
    // The cast makes sure the id belongs to an item: the id of a building, say, exists in the
    // content but is refused.
    if (found != content.dConfigs.end() && dynamic_cast<const ItemConfig*>(found->second)) return true;
    return Refuse(error, std::string(field) + ": " + std::to_string(id) + " is not the id of an item");
}

}  // namespace

// Adds the building id of each record to the base class's list, under the same path that Validate
// uses in its messages.
std::vector<ScriptableConfig::IdentityField> BalanceConfig::Identity() const {
    std::vector<IdentityField> identity = ScriptableConfig::Identity();
    for (std::size_t i = 0; i < generators.size(); ++i)
        identity.push_back({At("generators", i, "id"), generators[i].id});
    return identity;
}

// The checks run in this order and stop at the first failure, so error holds a single message.
// When all pass, error is left untouched.
bool BalanceConfig::Validate(const MasterConfig& content, std::string& error) const {
    if (!ValidGenerators(generators, content, error) || !ValidThresholds(generatorThresholds, error) ||
        !ValidCurrency("expeditions.resetCurrency", expeditions.resetCurrency, content, error) ||
        !ValidCurrency("npcIdea.rewardCurrency", npcIdea.rewardCurrency, content, error))
        return false;
    if (prestige.thresholds.empty()) {
        return Refuse(error,
                      "prestige.thresholds: every island needs the points of its prestige, found none");
    }
    return true;
}

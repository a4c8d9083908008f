/*
 * Works out a building's prices, affordable levels, threshold progress and production from its
 * level and the balance loaded at the moment of the call. Upgrade prices start from the balance
 * record and pass through ModManager, while income and cycle time pass through two multiplier
 * objects that are made on demand and belong to the record. Without a balance the prices and the
 * base of production are 0 and there are no thresholds.
 */
#include "economy/generators/Generator.h"

#include <algorithm>
#include <vector>

#include "core/App.h"
#include "economy/modifiers/ModManager.h"

namespace {

// Describes no fields, which is what makes the derived entries at the end empty.
struct NothingSaved {
    void DescribeFields(FieldVisitor&) {}
};

const std::vector<LevelThreshold>& Thresholds() {
    static const std::vector<LevelThreshold> none;
    return App::balance ? App::balance->generatorThresholds : none;
}

}  // namespace

const BalanceConfig::GeneratorWrapper* Generator::Balance() const {
    // The slot goes in by reference as the hint for the next lookup, which is why it is mutable in
    // a const method.
    return App::balance ? App::balance->Generator(id, balanceSlot_) : nullptr;
}

Price Generator::GetBuyPrice() const {
    const GeneratorConfig* config = Config();
    return {config ? config->buyPriceConfig : ConfigRef<ItemConfig>{},
            Balance() ? Balance()->buyPriceAmount : 0};
}

Price Generator::GetUpgradePrice() const {
    return GetUpgradePrice(1);
}

Price Generator::GetUpgradePrice(int levels) const {
    const GeneratorConfig* config = Config();
    const double amount = Balance() ? Balance()->BaseUpgradePrice(level, levels) : 0;
    // The building's own price modifiers are not part of the upgrade price.
    return {config ? config->currency : ConfigRef<ItemConfig>{},
            ModManager::Apply(amount, ModType::AllBuildingsPrice)};
}

int Generator::LevelsToBuy(UpgradeAmount amount, double budget) const {
    const int left = MAX_LEVEL - level;
    if (left <= 0) return 0;
    // At level 995 an amount of 10 gives 5, the levels left up to 1000; the budget plays no part
    // here.
    if (amount != UpgradeAmount::Max) return std::min(LevelCount(amount), left);
    const BalanceConfig::GeneratorWrapper* balance = Balance();
    if (!balance) return 1;
    // The modifiers are percentages, the same factor on any amount: the one of a level's price.
    const double base = balance->BaseUpgradePrice(level);
    // A base of 200 that the modifiers turn into 150 gives 0.75; a base of 0 cannot be divided by,
    // so it takes factor 1.
    const double factor = base > 0 ? ModManager::Apply(base, ModType::AllBuildingsPrice) / base : 1;
    return std::max(balance->AffordableLevels(level, budget, factor, left), 1);
}

int Generator::GetSubLevel() const {
    const std::vector<LevelThreshold>& thresholds = Thresholds();
    return static_cast<int>(
        std::count_if(thresholds.begin(), thresholds.end(),
                      [this](const LevelThreshold& threshold) { return threshold.level <= level; }));
}

Generator::SubLevelInfo Generator::GetSubLevelInfo() const {
    const std::vector<LevelThreshold>& thresholds = Thresholds();
    const int count = static_cast<int>(thresholds.size());
    if (count < 2) return {};
    // With thresholds 10, 25 and 50, level 15 gives index 1 and progress (15 - 10) / (25 - 10),
    // about 0.33. Level 40 has reached two thresholds but the index stays at 1, so progress
    // becomes 30 / 15 = 2.
    const int index = std::clamp(GetSubLevel(), 0, count - 2);
    const float from = index > 0 ? static_cast<float>(thresholds[index - 1].level) : 0.0f;
    const float to = static_cast<float>(thresholds[index].level);
    return {index, (static_cast<float>(level) - from) / (to - from)};
}

bool Generator::IsBonusLevel(LevelThreshold::Type type, const Generator& generator) {
    const std::vector<LevelThreshold>& thresholds = Thresholds();
    // The level must match exactly: a threshold at 25 counts at level 25 and no longer at 26.
    return std::any_of(thresholds.begin(), thresholds.end(), [&](const LevelThreshold& threshold) {
        return threshold.level == generator.level && threshold.type == type;
    });
}

double Generator::IncomePerCycle() {
    // Grows linearly with the level before the multipliers: 5 per cycle at level 20 gives 100.
    return ProductionMultiplier().Apply(Balance() ? Balance()->productionPerCycle * level : 0);
}

float Generator::ProductionTime() {
    const float cycle =
        static_cast<float>(TimeMultiplier().Apply(Balance() ? Balance()->productionTime : 0.0f));
    // The production component divides by this time, so the floor also keeps the divisor above
    // zero.
    return std::max(cycle, MIN_PRODUCTION_TIME);
}

GeneratorTimeMultiplier& Generator::TimeMultiplier() {
    if (!timeMultiplier_) timeMultiplier_ = std::make_unique<GeneratorTimeMultiplier>(*this);
    return *timeMultiplier_;
}

GeneratorProductionMultiplier& Generator::ProductionMultiplier() {
    if (!productionMultiplier_)
        productionMultiplier_ = std::make_unique<GeneratorProductionMultiplier>(*this);
    return *productionMultiplier_;
}

void Generator::DescribeFields(FieldVisitor& fields) {
    BaseData::DescribeFields(fields);
    fields("level", level);
    fields("timer", timer);
    fields("isBought", isBought);
    fields("hasAutoStorage", hasAutoStorage);
    // The multipliers keep nothing between runs; the file shows each as an empty object.
    fields.Derived("TimeMultiplier", NothingSaved{});
    fields.Derived("ProductionMultiplier", NothingSaved{});
}

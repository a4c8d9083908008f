#pragma once

#include <cstddef>
#include <memory>

#include "core/data/BaseData.h"
#include "core/items/Price.h"
#include "economy/balance/BalanceConfig.h"
#include "economy/generators/GeneratorConfig.h"
#include "economy/generators/UpgradeAmount.h"
#include "economy/modifiers/Multiplier.h"

// The player's record of one building: its level, where its production cycle stands, whether it is built and
// whether it stores its cycles by itself.
class Generator : public BaseData<GeneratorConfig>, public MultipliedBuilding {
public:
    static constexpr int MAX_LEVEL = 1000;

    int level = 1;
    // Seconds into the current cycle, as the production component last left it.
    float timer = 0;
    bool isBought = false;
    bool hasAutoStorage = false;

    // The building's balance record as the balance holds it now (remote values may have retuned it);
    // nullptr when the balance lists none.
    const BalanceConfig::GeneratorWrapper* Balance() const;

    Price GetBuyPrice() const;
    // The current level's price, rounded half to even, then the price modifiers of all buildings.
    Price GetUpgradePrice() const;
    // The price of the next `levels` levels bought at once (BalanceConfig's closed form), then the modifiers.
    Price GetUpgradePrice(int levels) const;
    // The levels the amount buys from this level: 1, 10 or 100, fewer where the last level comes first; for
    // Max as many as the budget pays for, and 1 when it pays for none (so a price can always be shown).
    int LevelsToBuy(UpgradeAmount amount, double budget) const;
    // How many level thresholds the building has reached.
    int GetSubLevel() const;
    struct SubLevelInfo {
        int index = 0;
        // Past the second-last threshold it grows beyond 1: the last threshold is never the target.
        float progress = 0;
    };
    SubLevelInfo GetSubLevelInfo() const;
    // Whether the building's level is a threshold level of that kind.
    static bool IsBonusLevel(LevelThreshold::Type type, const Generator& generator);

    // Production per cycle at this level and the cycle time (never under MIN_PRODUCTION_TIME), after every
    // multiplier; both are computed once per frame.
    double IncomePerCycle();
    float ProductionTime();
    static constexpr float MIN_PRODUCTION_TIME = 0.25f;

    // Made on first use and kept with the record.
    GeneratorTimeMultiplier& TimeMultiplier();
    GeneratorProductionMultiplier& ProductionMultiplier();

    uint64_t GeneratorId() const override { return id; }
    int Level() const override { return level; }

    void DescribeFields(FieldVisitor& fields) override;

private:
    std::unique_ptr<GeneratorTimeMultiplier> timeMultiplier_;
    std::unique_ptr<GeneratorProductionMultiplier> productionMultiplier_;
    // Where the balance list held this building's record at the last look.
    mutable std::size_t balanceSlot_ = 0;
};

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/config/ScriptableConfig.h"
#include "economy/balance/LevelThreshold.h"

// Every tuning number of the economy in one place: what each building costs and produces, the level
// thresholds, the prestige curve, the expedition and dock numbers and the villagers' idea rewards.
class BalanceConfig : public ScriptableConfig {
public:
    // The prestige curve.
    struct PrestigeWrapper {
        double superPrestigeMultiplier = 0;
        double superPrestigePrice = 0;
        double baseMultiplier = 0;
        double multiplierIncrement = 0;
        double prestigueThresholdScaling = 0;
        double maxMultiplier = 0;
        // Points required for the prestige of each island, entry level − 1.
        std::vector<double> thresholds;

        void DescribeFields(FieldVisitor& fields);
    };

    // The prices and production of one building.
    struct GeneratorWrapper {
        uint64_t id = 0;
        double buyPriceAmount = 0;
        double upgradePriceAmount = 0;
        double upgradePriceMultiplier = 0;
        double productionPerCycle = 0;
        float productionTime = 0;

        // Income per second at level 1 as a whole number in price text, for designers.
        std::string IPS() const;
        // The upgrade price from this level, before modifiers: amount × multiplier ^ level, rounded half to
        // even.
        double BaseUpgradePrice(int level) const;
        // The price of the `levels` levels from `level` on, before modifiers, from the geometric series in
        // closed form: amount × multiplier ^ level × (multiplier ^ levels − 1) / (multiplier − 1), rounded
        // half to even once. It differs from the sum of the levels' rounded prices by at most half a coin
        // per level.
        double BaseUpgradePrice(int level, int levels) const;
        // The most levels from `level` on, up to `most`, whose base price times `priceFactor` (the price
        // modifiers) is within the budget; solved from the closed form, not level by level.
        int AffordableLevels(int level, double budget, double priceFactor, int most) const;

        void DescribeFields(FieldVisitor& fields);
    };

    struct ExpeditionWrapper {
        uint64_t resetCurrency = 0;
        double resetPrice = 0;
        double hcSkipMaxPrice = 100;
        double hcMinutePrice = 0;
        int adSkipDuration = 0;
        // Crew limit per dock level, entry level − 1.
        std::vector<int> crewAmount;
        // Experience needed per dock level, entry level − 1.
        std::vector<double> dockLevelThresholds;

        void DescribeFields(FieldVisitor& fields);
    };

    // What a villager's idea pays.
    struct NPCIdeaWrapper {
        uint64_t rewardCurrency = 0;
        double baseIPSMultiplier = 0;
        double rewardAmountMultiplier = 0;
        double rewardAmountAdMultiplier = 0;
        int minSecondsAfterGameStart = 0;
        int minSecondsBetweenRewards = 0;

        // Seconds of income without the profit boost, at least 1.
        double BaseAmount() const;
        double RewardAmount() const;
        double RewardAdAmount() const;

        void DescribeFields(FieldVisitor& fields);
    };

    PrestigeWrapper prestige;
    std::vector<GeneratorWrapper> generators;
    // Ascending by level, at least two.
    std::vector<LevelThreshold> generatorThresholds;
    ExpeditionWrapper expeditions;
    NPCIdeaWrapper npcIdea;

    // The building's record; nullptr with a warning when the building has none. `slot` is where the caller's
    // last lookup found it: checked by id first, so a list that changed since is simply searched again.
    const GeneratorWrapper* Generator(uint64_t generatorId) const;
    const GeneratorWrapper* Generator(uint64_t generatorId, std::size_t& slot) const;

    // Each building finds its balance record by the building's id, so a record's id is part of the identity.
    std::vector<IdentityField> Identity() const override;
    void DescribeFields(FieldVisitor& fields) override;
    bool Validate(const MasterConfig& content, std::string& error) const override;
};

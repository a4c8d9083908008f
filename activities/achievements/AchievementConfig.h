#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/config/ScriptableConfig.h"
#include "core/rewards/Reward.h"

// A lifetime goal with rising thresholds: each threshold reached lets the player claim the reward once more.
class AchievementConfig : public ScriptableConfig {
public:
    // What is counted. Stored as its number.
    enum class Type : int32_t {
        AnimalsFound = 0,
        ChestsFound = 1,
        MonsterKilled = 2,
        InvestmentsMade = 3,
        ExpeditionsCompleted = 4,
        ResearchDone = 5,
        // Upgrades that bring a building above the achievement's count.
        GeneratorUpgraded = 6,
    };

    std::string title;
    std::string icon;
    Type type = Type::AnimalsFound;
    // Granted on each claim.
    std::unique_ptr<Reward> reward;
    // Rising counts; entry i is the threshold of level i.
    std::vector<int> thresholds;

    void DescribeFields(FieldVisitor& fields) override;
    bool Validate(const MasterConfig& content, std::string& error) const override;
};

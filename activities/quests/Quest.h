#pragma once

#include <cstdint>

#include "activities/quests/QuestConfig.h"
#include "core/data/BaseData.h"

// Where one daily quest is today. Stored as its number.
enum class QuestState : int32_t {
    InProgress = 0,
    // The target is reached and the reward waits.
    RewardsToClaim = 1,
    // Claimed today.
    Completed = 2,
};

// The player's count of one daily quest today.
class Quest : public BaseData<QuestConfig> {
public:
    QuestState state = QuestState::InProgress;
    double currentValue = 0;

    double TargetValue() const;
    double CurrentValue() const { return currentValue; }
    // The share of the target counted; 0 without a configuration.
    float Progress() const;
    bool RequirementMet() const { return currentValue >= TargetValue(); }

    // Counts one event: nothing once the target is reached, until the next day.
    void Increase();

    void DescribeFields(FieldVisitor& fields) override;
};

#pragma once

#include <optional>

#include "activities/achievements/AchievementConfig.h"
#include "core/data/BaseData.h"

// The player's lifetime count toward one achievement and how many of its thresholds they have claimed.
class Achievement : public BaseData<AchievementConfig> {
public:
    // Counted since the game was first played; never lowered.
    int count = 0;
    // Claims made: the index of the current threshold.
    int level = 0;

    // The threshold to reach next; nothing once every threshold is claimed (or without a configuration).
    std::optional<int> CurrentThreshold() const;
    // The threshold claimed last; 0 before the first claim.
    int LastThreshold() const;
    // Every threshold is claimed: the achievement shows as complete and asks for nothing more.
    bool IsMaxed() const { return !CurrentThreshold(); }
    // Between the last threshold and the current one, 0 … past 1; 1 once maxed.
    float Progress() const;
    bool CanBeClaimed() const;

    void DescribeFields(FieldVisitor& fields) override;
};

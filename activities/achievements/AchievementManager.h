#pragma once

#include <cstdint>
#include <vector>

#include "activities/achievements/Achievement.h"
#include "core/data/DataHolder.h"
#include "engine/Signal.h"

// The player's achievements: counts what happens on the bus for the whole run and pays a claim for each
// threshold reached.
class AchievementManager : public DataHolder<Achievement, AchievementConfig> {
public:
    AchievementManager();

    // Counts one event for every achievement of that type. A building upgrade counts only for achievements
    // whose count is below the building's new level.
    void Count(AchievementConfig::Type type, int generatorLevel = 0);
    // Moves a reached achievement to its next threshold and pays its reward.
    void Claim(uint64_t id);
    bool AnyToClaim() const;

private:
    void OnGeneratorUpgraded(uint64_t generatorId);

    std::vector<engine::Subscription> subscriptions_;
};

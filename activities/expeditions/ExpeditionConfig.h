#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/config/ScriptableConfig.h"
#include "core/rewards/RequirementsList.h"
#include "core/rewards/Reward.h"

// One expedition a ship can sail once a day: how long it takes at speed 1, what the docks learn from it, what
// it brings home and when the player first hears of it.
class ExpeditionConfig : public ScriptableConfig {
public:
    // Shown in the list and sent with analytics.
    std::string title;
    std::string icon;
    // Seconds for a ship of speed 1.
    int duration = 0;
    // Each claim gives the docks twice this much experience.
    double experience = 0;
    std::vector<std::unique_ptr<Reward>> rewards;
    // What opens the expedition, usually reaching an island; an empty list: open from the start.
    RequirementsList requirements;

    bool IsUnlocked() const { return requirements.AreMet(); }

    // Claims every reward in list order, each the way it is authored to show.
    void ClaimRewards() const;

    void DescribeFields(FieldVisitor& fields) override;
    bool Validate(const MasterConfig& content, std::string& error) const override;
};

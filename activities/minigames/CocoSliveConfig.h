#pragma once

#include "activities/minigames/MiniGamesConfig.h"

// The coconut slice: its length, the payout per point as a share of the income per second in normal and in
// boosted play, and how the coconuts are thrown.
class CocoSliveConfig : public MiniGamesConfig {
public:
    float normalIpsPerPointPct = 0;
    float adIpsPerPointPct = 0;
    int duration = 10;
    // Seconds between two throws, drawn uniformly between these.
    float minDelay = 0.1f;
    float maxDelay = 1;
    // Launch speed along the spawn point's up direction, in playfield units per second.
    float startForce = 2000;

    void DescribeFields(FieldVisitor& fields) override;
    bool Validate(const MasterConfig& content, std::string& error) const override;
};

#pragma once

#include "core/config/ScriptableConfig.h"

// The tuning of the swipe combo: quick collections in a row raise a multiplier on what is collected, which
// decays again once the collecting stops.
class SwipeComboConfig : public ScriptableConfig {
public:
    // Seconds between two collections that start a combo.
    float activationThreshold = 0.3f;
    // Seconds without a collection after which the multiplier decays.
    float deactivationThreshold = 1;
    // Added to the multiplier per collection.
    float gain = 0.01f;
    // Decay of the multiplier per second.
    float decreaseSpeed = 0.4f;
    // The ceiling before modifiers.
    float maxMultiplier = 2;

    void DescribeFields(FieldVisitor& fields) override;
};

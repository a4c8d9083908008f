#pragma once

#include <vector>

#include "presentation/ui/Indicator.h"

// The red dot on the offline storage button: today's instalment toward the next storage stage can be paid.
// It looks again on every storage change and on the heartbeat, so the dot comes back as soon as the wait
// for the next instalment is over.
class OfflineStorageIndicator : public Indicator {
protected:
    bool ShouldShow() const override;
    void Subscribe(std::vector<engine::Subscription>& subscriptions) override;
};

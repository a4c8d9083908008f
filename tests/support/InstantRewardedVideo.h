#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "services/ads/RewardedVideo.h"

// A rewarded-video service for tests: every video ends at once, watched to the end unless told to be skipped.
class InstantRewardedVideo : public RewardedVideo {
public:
    bool skipEveryVideo = false;
    // The placements asked for, in order.
    std::vector<std::string> placements;

    void Show(std::string_view placement, std::function<void()> onCompleted,
              std::function<void()> onSkipped) override {
        placements.emplace_back(placement);
        const auto& action = skipEveryVideo ? onSkipped : onCompleted;
        if (action) action();
    }
};

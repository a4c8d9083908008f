#pragma once

#include <functional>
#include <memory>
#include <string_view>

// Shows rewarded videos. Only a video watched to the end runs the completion action; a skipped or failed one
// runs the skip action (when there is one) and grants nothing. Until an ad network is installed there is no
// service at all, and nothing that needs a video is ever granted.
class RewardedVideo {
public:
    virtual ~RewardedVideo() = default;

    virtual void Show(std::string_view placement, std::function<void()> onCompleted,
                      std::function<void()> onSkipped) = 0;

    // The installed service; nullptr while none is.
    static RewardedVideo* Current();
    static void Install(std::unique_ptr<RewardedVideo> service);
};

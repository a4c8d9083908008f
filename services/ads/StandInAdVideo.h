#pragma once

#include "core/MonoBase.h"
#include "engine/Object.h"
#include "engine/Signal.h"
#include "services/ads/AdNetwork.h"

namespace engine {
class Text;
}

// The stand-in network's video: a full-screen overlay on a canvas of its own, above the whole game, with a
// countdown and a close button. Watching until the countdown ends earns the reward; the close button ends
// the video, early or not.
class StandInAdVideo : public MonoBase {
public:
    // Builds the overlay as the last root object of the active scene, so it draws and takes fingers first.
    static StandInAdVideo& Play(float seconds, RewardedAd::Callbacks callbacks);

    float SecondsLeft() const { return secondsLeft_; }
    bool IsRewarded() const { return rewarded_; }
    // What the close button and the back key do.
    void Close();

protected:
    void Update() override;

private:
    void ShowCountdown();

    RewardedAd::Callbacks callbacks_;
    float secondsLeft_ = 0;
    bool rewarded_ = false;
    bool closed_ = false;
    engine::Ref<engine::Text> countdown_;
    engine::Subscription closeClicked_;
    engine::Subscription back_;
};

#pragma once

#include <memory>
#include <string>

#include "services/ads/AdNetwork.h"

// Our own ad network, standing in for a real one: a load finishes after a short delay of real time, the
// video is a full-screen overlay with a countdown (StandInAdVideo), and loads or shows can be set to fail so
// that the game's retries and refusals run for real. How it behaves comes from the deployment's AdsConfig
// when it starts. It reports on the main thread.
class StandInAdNetwork : public AdNetwork {
public:
    float loadSeconds = 2;
    float videoSeconds = 15;
    // How many of the next loads fail.
    int failNextLoads = 0;
    // Whether every show fails.
    bool failShows = false;

    bool IsInitialized() const { return initialized_; }
    // Loads started so far, failed or not.
    int LoadsStarted() const { return loadsStarted_; }

    void Initialize(const AdNetworkSetup& setup) override;
    std::unique_ptr<RewardedAd> CreateRewardedAd(std::string_view adUnitId,
                                                 RewardedAd::Callbacks callbacks) override;

private:
    friend class StandInRewardedAd;

    bool initialized_ = false;
    int loadsStarted_ = 0;
};

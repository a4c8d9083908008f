#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

// What the game needs of a rewarded-video ad network: set it up once, then create, load and show one
// rewarded ad at a time. The network may call back on any thread.
struct AdNetworkSetup {
    std::string applicationId;
    std::string testDeviceId;
    // Videos play without the game's sound.
    bool muted = true;
    // Consent handed to the mediation networks.
    bool mediationConsent = true;
};

struct AdRequest {
    // Empty: no test device.
    std::string testDeviceId;
};

// One rewarded video: loading, loaded, shown. After Load exactly one of loaded and failedToLoad follows;
// after Show either failedToShow, or userEarnedReward (when watched far enough) and closed.
class RewardedAd {
public:
    struct Callbacks {
        std::function<void()> loaded;
        std::function<void(const std::string& reason)> failedToLoad;
        std::function<void(const std::string& reason)> failedToShow;
        std::function<void()> userEarnedReward;
        std::function<void()> closed;
    };

    virtual ~RewardedAd() = default;
    virtual void Load(const AdRequest& request) = 0;
    // True once loaded and until shown.
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
    // The class name of the mediation adapter that served the video; empty when none is known.
    virtual std::string MediationAdapterClassName() const = 0;
};

// The ad network itself.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;
    virtual void Initialize(const AdNetworkSetup& setup) = 0;
    // A new ad object per load; destroying it drops the callbacks of its pending load.
    virtual std::unique_ptr<RewardedAd> CreateRewardedAd(std::string_view adUnitId,
                                                         RewardedAd::Callbacks callbacks) = 0;
};

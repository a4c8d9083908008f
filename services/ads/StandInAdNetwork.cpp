/*
 * Simulates a rewarded-video network with timers and settings. Initialize copies the behaviour
 * from AdsConfig, and each ad then reads it through a reference to the network, so the network
 * must outlive its ads. An ad waits out its load, reports success or failure, and on Show hands
 * its callbacks to StandInAdVideo, which reports the reward and the closing.
 */
#include "services/ads/StandInAdNetwork.h"

#include <utility>

#include "core/App.h"
#include "core/Log.h"
#include "core/config/ConfigManager.h"
#include "engine/routine/Routine.h"
#include "services/ads/AdsConfig.h"
#include "services/ads/StandInAdVideo.h"

// One video of the stand-in network. Its pending load ends with it.
class StandInRewardedAd : public RewardedAd {
public:
    StandInRewardedAd(StandInAdNetwork& network, Callbacks callbacks)
        : network_(network), callbacks_(std::move(callbacks)) {}
    // The load routine works on this object's members, so it must not run on after the ad is gone.
    ~StandInRewardedAd() override { loading_.Stop(); }

    void Load(const AdRequest&) override {
        // A repeated call while loading or loaded does nothing and is not counted.
        if (loading_.IsRunning() || loaded_) return;
        ++network_.loadsStarted_;
        loading_ = engine::StartRoutine(FinishLoad(network_.loadSeconds));
    }

    bool IsLoaded() const override { return loaded_; }

    void Show() override {
        if (!loaded_ || network_.failShows) {
            if (callbacks_.failedToShow)
                callbacks_.failedToShow(loaded_ ? "the video could not start" : "not loaded");
            return;
        }
        // One load pays for one show; showing again needs a new Load. A refused show leaves the ad
        // loaded.
        loaded_ = false;
        // The video gets its own copy of the callbacks, so it can still report after this ad has
        // been destroyed, as happens when the next ad is fetched on the reward.
        StandInAdVideo::Play(network_.videoSeconds, callbacks_);
    }

    std::string MediationAdapterClassName() const override { return "StandInAdapter"; }

private:
    engine::Routine FinishLoad(float seconds) {
        co_await engine::WaitRealSeconds{seconds};
        // The failure is used up when a load finishes, not when it starts. With failNextLoads at
        // 2, the first two loads to finish report "no fill" and the third succeeds.
        if (network_.failNextLoads > 0) {
            --network_.failNextLoads;
            if (callbacks_.failedToLoad) callbacks_.failedToLoad("no fill");
            co_return;
        }
        // Set before the callback, so a listener that asks IsLoaded gets true.
        loaded_ = true;
        if (callbacks_.loaded) callbacks_.loaded();
    }

    StandInAdNetwork& network_;
    Callbacks callbacks_;
    engine::RoutineHandle loading_;
    bool loaded_ = false;
};

void StandInAdNetwork::Initialize(const AdNetworkSetup& setup) {
    initialized_ = true;
    // Without a config the values already set on the network stay in force.
    if (const AdsConfig* settings = App::Configs ? App::Configs->Get<AdsConfig>() : nullptr) {
        loadSeconds = settings->standInLoadSeconds;
        videoSeconds = settings->standInVideoSeconds;
        failNextLoads = settings->standInFailedLoads;
        failShows = settings->standInFailShows;
    }
    Log::Msg("[Ads] Stand-in network started for application '" + setup.applicationId + "'" +
             (setup.testDeviceId.empty() ? "" : ", test device '" + setup.testDeviceId + "'"));
}

std::unique_ptr<RewardedAd> StandInAdNetwork::CreateRewardedAd(std::string_view adUnitId,
                                                               RewardedAd::Callbacks callbacks) {
    Log::Msg("[Ads] Stand-in video for ad unit '" + std::string(adUnitId) + "'");
    return std::make_unique<StandInRewardedAd>(*this, std::move(callbacks));
}

/*
 * Keeps a rewarded video loaded and carries each outcome back to whoever asked for it. Once
 * consent is given, StartNetwork initializes the network and Fetch requests the first ad.
 * WatchRewarded stores the caller's two actions and shows the ad, and the network's callbacks come
 * back through the main-thread queue to the On... handlers. Those handlers use up the stored
 * actions and request the next ad. One placement and one pair of actions are held at a time.
 */
#include "services/ads/AdWrapper.h"

#include <string>
#include <utility>

#include "core/App.h"
#include "core/Events.h"
#include "core/Log.h"
#include "core/Player.h"
#include "core/ThreadDispatcher.h"
#include "core/config/ConfigManager.h"
#include "services/ads/AdNetwork.h"
#include "services/ads/AdsConfig.h"
#include "services/ads/RewardedVideo.h"
#include "services/analytics/AnalConsts.h"
#include "services/consent/GDRPConsent.h"

namespace {

// The game's callers reach the wrapper through the rewarded-video service.
class AdWrapperVideos : public RewardedVideo {
public:
    void Show(std::string_view placement, std::function<void()> onCompleted,
              std::function<void()> onSkipped) override {
        // The two interfaces take the actions in opposite order: completion first here, skip first
        // in WatchRewarded. Both have the same type, so the compiler would not notice a swap.
        AdWrapper::WatchRewarded(placement, std::move(onSkipped), std::move(onCompleted));
    }
};

// Network callbacks may come from any thread: each one only queues its handler for the main thread, where
// it runs if the wrapper still lives.
std::function<void()> OnMainThread(engine::Ref<AdWrapper> wrapper, std::function<void(AdWrapper&)> handler) {
    // The reference is resolved when the queued handler runs, not when the network calls, because
    // the wrapper may be destroyed in between.
    return [wrapper, handler] {
        ThreadDispatcher::Enqueue([wrapper, handler] {
            if (AdWrapper* live = wrapper.Get()) handler(*live);
        });
    };
}

}  // namespace

AdWrapper::AdWrapper() = default;

AdWrapper::AdWrapper(std::unique_ptr<AdNetwork> network) : network_(std::move(network)) {}

AdWrapper::~AdWrapper() = default;

void AdWrapper::Awake() {
    if (GDRPConsent::Value()) {
        StartNetwork();
        return;
    }
    // The ad network hears of this player only once the privacy terms are accepted.
    engine::StartRoutine(*this, StartNetworkOnConsent());
}

engine::Routine AdWrapper::StartNetworkOnConsent() {
    co_await engine::WaitUntil{[] { return GDRPConsent::Value(); }};
    StartNetwork();
}

void AdWrapper::StartNetwork() {
    // Without a config the start goes on with empty ids. Later uses of settings_ must therefore
    // check for null.
    settings_ = App::Configs ? App::Configs->Get<AdsConfig>() : nullptr;
    if (!settings_) Log::Wrn("[Ads] No AdsConfig is loaded: the ad network runs without its ids");
    // Returns before started_ is set and the service is installed, so IsAdReady stays false for
    // this wrapper.
    if (!network_) {
        Log::Wrn("[Ads] No ad network is linked: no rewarded video will be shown");
        return;
    }
    AdNetworkSetup setup;
    if (settings_) {
        setup.applicationId = settings_->applicationId;
        setup.testDeviceId = settings_->testDeviceId;
    }
    network_->Initialize(setup);
    started_ = this;
    // A service installed before the wrapper (a test's) keeps its place.
    if (!RewardedVideo::Current()) RewardedVideo::Install(std::make_unique<AdWrapperVideos>());
    Fetch();
}

void AdWrapper::OnDestroy() {
    // Removes the service only if it is the one from this file; a service installed by someone
    // else stays. The cast gives null when none is installed.
    if (dynamic_cast<AdWrapperVideos*>(RewardedVideo::Current())) RewardedVideo::Install(nullptr);
    rewardedAd_.reset();
    Singleton::OnDestroy();
}

bool AdWrapper::IsAdReady() {
    const AdWrapper* wrapper = started_.Get();
    return wrapper && wrapper->rewardedAd_ && wrapper->rewardedAd_->IsLoaded();
}

void AdWrapper::WatchRewarded(std::string_view place, std::function<void()> onSkip,
                              std::function<void()> onComplete) {
    // This check also covers the two dereferences that follow: a ready ad means that started_
    // refers to a living wrapper and that its rewardedAd_ exists.
    if (!IsAdReady()) return;
    started_->Show(place, std::move(onSkip), std::move(onComplete));
}

void AdWrapper::Show(std::string_view placement, std::function<void()> onSkip,
                     std::function<void()> onComplete) {
    // Placement and actions are stored before the ad is shown, because the network may report from
    // another thread as soon as Show is called.
    place = placement;
    onSkip_ = std::move(onSkip);
    onComplete_ = std::move(onComplete);
    rewardedAd_->Show();
}

void AdWrapper::Fetch() {
    // An ad that is still loaded, for example after a failed show, is kept and not loaded anew.
    if (!IsAdReady()) CreateRewarded();
}

void AdWrapper::CreateRewarded() {
    if (!network_) return;
    const engine::Ref<AdWrapper> self(this);
    RewardedAd::Callbacks callbacks{
        .loaded = OnMainThread(self, [](AdWrapper& wrapper) { wrapper.OnLoaded(); }),
        .failedToLoad =
            [self](const std::string& reason) {
                // The reason is copied into the handler, since the network's string may be gone
                // when the queue runs. The trailing call queues the handler at once.
                OnMainThread(self, [reason](AdWrapper& wrapper) { wrapper.OnFailedToLoad(reason); })();
            },
        .failedToShow =
            [self](const std::string& reason) {
                OnMainThread(self, [reason](AdWrapper& wrapper) { wrapper.OnFailedToShow(reason); })();
            },
        .userEarnedReward = OnMainThread(self, [](AdWrapper& wrapper) { wrapper.OnUserEarnedReward(); }),
        .closed = OnMainThread(self, [](AdWrapper& wrapper) { wrapper.OnClosed(); }),
    };
    // Assigning the new ad destroys the previous one, which drops any load it still had pending.
    rewardedAd_ =
        network_->CreateRewardedAd(settings_ ? settings_->AdUnitId() : std::string(), std::move(callbacks));
    rewardedAd_->Load(AdRequest{settings_ ? settings_->testDeviceId : std::string()});
}

void AdWrapper::OnLoaded() {
    Events::OnAdStatusChanged.Raise();
}

void AdWrapper::OnFailedToLoad(const std::string& reason) {
    Log::Wrn("[Ads] A rewarded video failed to load: " + reason);
    // Failures one to five each start another load 10 seconds later; the sixth returns here. The
    // count covers the whole run, not a single ad.
    if (failLoadCounter >= MAX_LOAD_RETRIES) return;
    ++failLoadCounter;
    engine::StartRoutine(*this, LoadAgainLater());
}

engine::Routine AdWrapper::LoadAgainLater() {
    // Real seconds, so a changed game time scale does not stretch or shorten the wait.
    co_await engine::WaitRealSeconds{LOAD_RETRY_SECONDS};
    CreateRewarded();
}

void AdWrapper::OnFailedToShow(const std::string& reason) {
    Log::Wrn("[Ads] The rewarded video for '" + place + "' could not be shown: " + reason);
    place.clear();
    // Taken out before the call, so one failed show runs the skip action at most once.
    if (auto skip = std::exchange(onSkip_, nullptr)) skip();
    onComplete_ = nullptr;
    Fetch();
}

void AdWrapper::OnUserEarnedReward() {
    if (App::Player) ++App::Player->adsWatched;
    // The report needs both the placement and the ad that was shown, so it comes before place is
    // cleared and before Fetch replaces the ad.
    AnalConsts::RewardedAd(place, rewardedAd_ ? rewardedAd_->MediationAdapterClassName() : "");
    place.clear();
    onSkip_ = nullptr;
    // Taken out first: the reward is paid once, even if the network reports it twice.
    if (auto complete = std::exchange(onComplete_, nullptr)) complete();
    Events::OnAdStatusChanged.Raise();
    Events::OnAdCompleted.Raise();
    Fetch();
}

void AdWrapper::OnClosed() {
    Events::OnAdStatusChanged.Raise();
    CreateRewarded();
}

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/Singleton.h"
#include "engine/Object.h"
#include "engine/routine/Routine.h"

class AdNetwork;
class AdsConfig;
class RewardedAd;

// The one door to rewarded videos: keeps one video loaded from the ad network, shows it for a placement,
// hands the outcome back to the caller on the main thread, counts and reports watched videos, and announces
// every change of availability (Events::OnAdStatusChanged) and every reward (Events::OnAdCompleted).
// While it lives it is the game's RewardedVideo service, unless another one was installed before it.
class AdWrapper : public Singleton<AdWrapper> {
public:
    static constexpr int MAX_LOAD_RETRIES = 5;
    static constexpr double LOAD_RETRY_SECONDS = 10;

    // The network starts when the wrapper wakes; the settings come from the content's AdsConfig. A wrapper
    // made without a network shows nothing.
    AdWrapper();
    explicit AdWrapper(std::unique_ptr<AdNetwork> network);
    ~AdWrapper() override;

    // The current caller's placement; emptied once its result has been delivered.
    std::string place;
    // Load failures retried so far in this run.
    int failLoadCounter = 0;

    // Whether a loaded video waits to be shown.
    static bool IsAdReady();
    // Shows the loaded video for the placement. Without one nothing happens and neither action runs; a video
    // that cannot be shown runs onSkip; a video watched to its reward runs onComplete, once.
    static void WatchRewarded(std::string_view place, std::function<void()> onSkip,
                              std::function<void()> onComplete);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void StartNetwork();
    engine::Routine StartNetworkOnConsent();
    void Fetch();
    void CreateRewarded();
    void Show(std::string_view placement, std::function<void()> onSkip, std::function<void()> onComplete);

    void OnLoaded();
    void OnFailedToLoad(const std::string& reason);
    void OnFailedToShow(const std::string& reason);
    void OnUserEarnedReward();
    void OnClosed();
    engine::Routine LoadAgainLater();

    // The wrapper whose network has started; asking for videos before that finds none.
    static inline engine::Ref<AdWrapper> started_;

    std::unique_ptr<AdNetwork> network_;
    const AdsConfig* settings_ = nullptr;
    std::unique_ptr<RewardedAd> rewardedAd_;
    std::function<void()> onSkip_;
    std::function<void()> onComplete_;
};

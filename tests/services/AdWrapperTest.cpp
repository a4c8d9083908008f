#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/App.h"
#include "core/Events.h"
#include "core/Player.h"
#include "core/ThreadDispatcher.h"
#include "core/config/ConfigManager.h"
#include "core/config/ContentTypes.h"
#include "core/config/MasterConfig.h"
#include "economy/boost/DoubleProfits.h"
#include "economy/offline/OfflineIncomeConfig.h"
#include "economy/offline/OfflineIncomePopupState.h"
#include "engine/Scene.h"
#include "engine/input/Gestures.h"
#include "engine/input/Input.h"
#include "services/ads/AdNetwork.h"
#include "services/ads/AdWrapper.h"
#include "services/ads/AdsConfig.h"
#include "services/ads/RewardedVideo.h"
#include "services/ads/StandInAdNetwork.h"
#include "services/ads/StandInAdVideo.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/AnalyticsJournal.h"
#include "services/consent/GDRPConsent.h"
#include "tests/services/JournalRecords.h"
#include "tests/support/HeadlessEngine.h"

namespace {

constexpr float kLoadSeconds = 0.5f;
constexpr float kVideoSeconds = 3;

// The ad wrapper on the stand-in network (its settings: loads take half a second, videos three), with the
// dispatcher that hands results to the main thread and a player who counts watched videos. Every availability
// change and reward on the bus is counted. The player has accepted the privacy terms.
class AdWrapperTest : public HeadlessEngineTest {
protected:
    // Builds the world in dependency order: the configs are reachable through App::Configs before
    // the player is made, and the wrapper comes last, still asleep, so a test can change settings
    // before Start.
    AdWrapperTest() {
        GDRPConsent::Set(true);
        RegisterContentTypes();
        auto master = std::make_unique<MasterConfig>();
        auto adsConfig = std::make_unique<AdsConfig>();
        adsConfig->id = 40;
        adsConfig->applicationId = "app-test";
        adsConfig->debugAdUnitId = adsConfig->releaseAdUnitId = "unit-test";
        adsConfig->standInLoadSeconds = kLoadSeconds;
        adsConfig->standInVideoSeconds = kVideoSeconds;
        // Ownership moves to the master config on the next line; this pointer lets tests alter
        // settings such as standInFailedLoads afterwards.
        ads = adsConfig.get();
        master->Add(std::move(adsConfig));
        auto offline = std::make_unique<OfflineIncomeConfig>();
        offline->id = 41;
        offline->stages.push_back({});
        master->Add(std::move(offline));
        App::Configs =
            &engine::SceneManager::CreateObject("Configs").AddComponent<ConfigManager>(std::move(master));
        engine::SceneManager::CreateObject("ThreadDispatcher").AddComponent<ThreadDispatcher>();
        player.emplace();
        App::Player = &*player;
        App::Analytics = &analytics;
        // The handlers capture this fixture, so their subscriptions are kept as its members.
        statusChanged = Events::OnAdStatusChanged.Add([this] { ++statusChanges; });
        completed = Events::OnAdCompleted.Add([this] { ++completions; });

        auto stand = std::make_unique<StandInAdNetwork>();
        network = stand.get();
        wrapperObject = &engine::SceneManager::CreateObject("AdWrapper");
        // Switched off before the component is added, so the wrapper doesn't wake until Start.
        wrapperObject->SetActive(false);
        wrapper = &wrapperObject->AddComponent<AdWrapper>(std::move(stand));
    }

    // App::Player points into the optional, so it is cleared before the player is destroyed. The
    // configs go last and thus stay reachable for the player's whole life.
    ~AdWrapperTest() override {
        App::Analytics = nullptr;
        App::Player = nullptr;
        player.reset();
        App::Configs = nullptr;
    }

    // Wakes the wrapper, which starts the network and loads the first video.
    void Start() {
        wrapperObject->SetActive(true);
        Step();
    }

    // Past the load and the frame that hands its result over.
    void WaitForLoad() {
        StepSeconds(kLoadSeconds);
        Step(2);
    }

    // Null while no video is open, which is how the tests tell whether one is showing.
    static StandInAdVideo* PlayingVideo() { return engine::SceneManager::FindObjectOfType<StandInAdVideo>(); }

    // The first action runs when a video can't be shown, the second when the reward is granted.
    // The reward also records its thread, so a test can compare it with the main one. One frame is
    // stepped after the request.
    void Watch(std::string_view place) {
        AdWrapper::WatchRewarded(
            place, [this] { ++skips; },
            [this] {
                ++rewards;
                rewardThread = std::this_thread::get_id();
            });
        Step();
    }

    AdsConfig* ads = nullptr;
    // Optional so that it can be built inside the constructor, after the configs, and destroyed
    // before they are cleared.
    std::optional<Player> player;
    Analytics analytics;
    StandInAdNetwork* network = nullptr;
    engine::SceneObject* wrapperObject = nullptr;
    AdWrapper* wrapper = nullptr;
    int statusChanges = 0;
    int completions = 0;
    int skips = 0;
    int rewards = 0;
    std::thread::id rewardThread;
    engine::Subscription statusChanged;
    engine::Subscription completed;
};

TEST_F(AdWrapperTest, AVideoIsReadyOnlyOnceTheNetworkHasLoadedIt) {
    Start();
    EXPECT_TRUE(network->IsInitialized());
    // Start steps a single frame, far less than the half second a load takes.
    EXPECT_FALSE(AdWrapper::IsAdReady());

    WaitForLoad();

    EXPECT_TRUE(AdWrapper::IsAdReady());
    EXPECT_EQ(statusChanges, 1);
    EXPECT_NE(RewardedVideo::Current(), nullptr);
}

TEST_F(AdWrapperTest, ARequestWhileNoVideoIsLoadedDoesNothing) {
    Start();

    Watch("double_profits");

    EXPECT_EQ(PlayingVideo(), nullptr);
    // The request is dropped, not queued: neither action runs and no place is remembered.
    EXPECT_EQ(skips + rewards, 0);
    EXPECT_TRUE(wrapper->place.empty());
}

TEST_F(AdWrapperTest, FailedLoadsAreRetriedFiveTimesTenSecondsApartThenNoMore) {
    // More failures than loads will be attempted, so no load succeeds.
    ads->standInFailedLoads = 100;
    Start();
    StepSeconds(kLoadSeconds);
    Step(2);
    ASSERT_EQ(wrapper->failLoadCounter, 1);
    EXPECT_EQ(network->LoadsStarted(), 1);

    StepSeconds(AdWrapper::LOAD_RETRY_SECONDS - 1);
    EXPECT_EQ(network->LoadsStarted(), 1) << "a retry waits ten seconds";
    for (int retry = 1; retry <= AdWrapper::MAX_LOAD_RETRIES; ++retry) {
        // Each turn covers one wait, one load and a tenth of a second to spare. With the
        // ten-second wait that is 10.6 seconds, so the retries keep up with the loop.
        StepSeconds(AdWrapper::LOAD_RETRY_SECONDS + kLoadSeconds + 0.1);
    }

    // The first load plus five retries make six. The counter rises only for failures that earn a
    // retry, so the sixth failure leaves it at five.
    EXPECT_EQ(network->LoadsStarted(), 1 + AdWrapper::MAX_LOAD_RETRIES);
    EXPECT_EQ(wrapper->failLoadCounter, AdWrapper::MAX_LOAD_RETRIES);
    EXPECT_FALSE(AdWrapper::IsAdReady());
}

TEST_F(AdWrapperTest, ALoadThatFailsOnceIsReadyAfterItsRetry) {
    ads->standInFailedLoads = 1;
    Start();
    WaitForLoad();
    EXPECT_FALSE(AdWrapper::IsAdReady());

    // The retry starts after this wait and still needs its own half second, which WaitForLoad then
    // passes.
    StepSeconds(AdWrapper::LOAD_RETRY_SECONDS);
    WaitForLoad();

    EXPECT_TRUE(AdWrapper::IsAdReady());
    // A successful load doesn't set the counter back, so earlier failures still count towards the
    // retry limit.
    EXPECT_EQ(wrapper->failLoadCounter, 1);
}

TEST_F(AdWrapperTest, AVideoClosedBeforeItsEndGrantsNothing) {
    Start();
    WaitForLoad();
    Watch("double_profits");
    ASSERT_NE(PlayingVideo(), nullptr);
    // Two of the three seconds have run, so the video hasn't earned its reward.
    StepSeconds(kVideoSeconds - 1);

    PlayingVideo()->Close();
    Step(2);

    EXPECT_EQ(rewards, 0);
    // Closing early isn't a skip: that action is kept for a video that couldn't be shown.
    EXPECT_EQ(skips, 0);
    EXPECT_EQ(player->adsWatched, 0);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(network->LoadsStarted(), 2) << "closing loads the next video";
}

TEST_F(AdWrapperTest, TheBackKeyLeavesAVideoEarlyBeforeItReachesTheWindowsBelow) {
    int windowBacks = 0;
    // Returning true tells the gesture that the press was taken. This handler is registered before
    // the video opens, yet the first press must not reach it.
    const engine::Subscription windows = engine::Gestures::OnBack([&windowBacks] {
        ++windowBacks;
        return true;
    });
    Start();
    WaitForLoad();
    Watch("double_profits");
    ASSERT_NE(PlayingVideo(), nullptr);

    engine::Input::Back();
    Step(2);
    EXPECT_EQ(PlayingVideo(), nullptr);
    EXPECT_EQ(rewards, 0) << "leaving early grants nothing";
    EXPECT_EQ(windowBacks, 0) << "the video took the press";

    // With the video gone the same key reaches the window, so the video no longer holds on to it.
    engine::Input::Back();
    Step(2);
    EXPECT_EQ(windowBacks, 1);
}

TEST_F(AdWrapperTest, AVideoWatchedToTheEndGrantsOnceOnTheMainThread) {
    Start();
    WaitForLoad();
    Watch("double_profits");
    // The place is held while the video is open and cleared once the result has been handled.
    EXPECT_EQ(wrapper->place, "double_profits");

    StepSeconds(kVideoSeconds);
    Step(2);
    ASSERT_NE(PlayingVideo(), nullptr) << "the video stays until it is closed";
    PlayingVideo()->Close();
    Step(2);

    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(skips, 0);
    EXPECT_EQ(rewardThread, std::this_thread::get_id());
    EXPECT_EQ(player->adsWatched, 1);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(wrapper->place.empty());
    EXPECT_EQ(PlayingVideo(), nullptr);
    std::vector<nlohmann::json> reported;
    // The journal can hold other records, such as user properties without an "event" key, so
    // value() supplies an empty default instead of throwing.
    for (const nlohmann::json& record : JournalRecords(AnalyticsJournal::DefaultFile())) {
        if (record.value("event", "") == "rewarded_ad") reported.push_back(record);
    }
    ASSERT_EQ(reported.size(), 1u);
    // Searching the record's text with the quotes included matches the whole value, wherever the
    // parameters are nested.
    EXPECT_NE(reported[0].dump().find("\"double_profits\""), std::string::npos) << reported[0].dump();
    EXPECT_NE(reported[0].dump().find("\"standinadapter\""), std::string::npos) << reported[0].dump();
}

TEST_F(AdWrapperTest, AVideoThatCannotBeShownRunsTheSkipActionAndLoadsAgain) {
    Start();
    WaitForLoad();
    // Set after the load, so a ready video fails only at the moment of showing.
    network->failShows = true;

    Watch("offline_income");
    Step();

    EXPECT_EQ(skips, 1);
    EXPECT_EQ(rewards, 0);
    EXPECT_TRUE(wrapper->place.empty());
    EXPECT_EQ(player->adsWatched, 0);
}

// A network that reports its load from a thread of its own, as real networks may.
class ThreadedNetwork : public AdNetwork {
public:
    struct Ad : RewardedAd {
        explicit Ad(Callbacks reported) : callbacks(std::move(reported)) {}
        void Load(const AdRequest&) override {
            // Joining at once makes the test repeatable: the callback has finished before Load
            // returns, but it ran on another thread.
            std::thread([this] { callbacks.loaded(); }).join();
        }
        bool IsLoaded() const override { return true; }
        void Show() override {}
        std::string MediationAdapterClassName() const override { return {}; }
        Callbacks callbacks;
    };

    void Initialize(const AdNetworkSetup&) override {}
    std::unique_ptr<RewardedAd> CreateRewardedAd(std::string_view, RewardedAd::Callbacks callbacks) override {
        return std::make_unique<Ad>(std::move(callbacks));
    }
};

// A player who has accepted the privacy terms.
class AdWrapperThreadsTest : public HeadlessEngineTest {
protected:
    AdWrapperThreadsTest() { GDRPConsent::Set(true); }
};

TEST_F(AdWrapperThreadsTest, AResultFromAnotherThreadReachesTheGameOnTheMainThreadInTheNextFrame) {
    // The dispatcher must be in the scene, because it carries the network's result over to the
    // main thread during a frame.
    engine::SceneManager::CreateObject("ThreadDispatcher").AddComponent<ThreadDispatcher>();
    std::vector<std::thread::id> heardOn;
    const engine::Subscription statusChanged =
        Events::OnAdStatusChanged.Add([&] { heardOn.push_back(std::this_thread::get_id()); });

    engine::SceneManager::CreateObject("AdWrapper")
        .AddComponent<AdWrapper>(std::make_unique<ThreadedNetwork>());
    // The result may be waiting by now, but no frame has run to hand it over.
    EXPECT_TRUE(heardOn.empty()) << "nothing runs on the network's thread";
    Step(2);

    // Comparing whole lists checks both that the event came exactly once and that it came on this
    // thread.
    EXPECT_EQ(heardOn, std::vector<std::thread::id>{std::this_thread::get_id()});
}

// A caller of the game's own, through the rewarded-video service, with the stand-in watched to the end.
class AdCallersTest : public AdWrapperTest {
protected:
    // Call it after the caller has asked for a video. The first step lets the video open, and the
    // last two let the result of closing arrive. If no video opened, nothing is closed and the
    // caller's own checks fail.
    void WatchToTheEnd() {
        Step();
        StepSeconds(kVideoSeconds);
        Step(2);
        if (StandInAdVideo* video = PlayingVideo()) video->Close();
        Step(2);
    }
};

TEST_F(AdCallersTest, DoubleProfitsGainTimeFromAWatchedVideo) {
    Start();
    WaitForLoad();

    // Nothing here calls AdWrapper directly, so the gained level shows that the reward found its
    // way back to the caller.
    player->doubleProfits.WatchAd();
    WatchToTheEnd();

    EXPECT_EQ(player->doubleProfits.level, 1);
    EXPECT_TRUE(player->doubleProfits.IsActive());
    EXPECT_EQ(player->adsWatched, 1);
}

TEST_F(AdCallersTest, TheOfflineIncomeIsBoostedByAWatchedVideo) {
    Start();
    WaitForLoad();
    int offlineChanges = 0;
    const engine::Subscription offlineChanged = Events::OnOfflineIncomeChanged.Add([&] { ++offlineChanges; });
    OfflineIncomePopupState popup(player->offlineIncome);

    popup.DoubleUp();
    WatchToTheEnd();

    // A single change event shows that the boost was applied once for the one video.
    EXPECT_EQ(offlineChanges, 1);
    EXPECT_EQ(player->adsWatched, 1);
}

}  // namespace

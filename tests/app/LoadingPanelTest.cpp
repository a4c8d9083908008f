/*
 * Plays the program's start headlessly, from the loading screen through consent, the analytics
 * check and the scene loads to the end of the island's intro. Start registers the gameplay scene
 * with freshly loaded content and loads the first scene; the tests then step frames and look at
 * the panel, the loaded scenes, the shield and the logs. A flag set by the level-animation event
 * marks the end of the intro and stops many of the loops. The analytics tests add a local server
 * as collector and hold back its answer until they choose to release it.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/App.h"
#include "core/Events.h"
#include "core/GM.h"
#include "core/SoundPlayer.h"
#include "core/WindowControl.h"
#include "core/config/ContentLoader.h"
#include "core/config/ContentTypes.h"
#include "core/rewards/PlayerProgress.h"
#include "economy/PlayerEconomy.h"
#include "economy/modifiers/EconomyInputs.h"
#include "engine/DataFolder.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/loading/LoadingPanel.h"
#include "presentation/loading/LoadingShield.h"
#include "presentation/scenes/GameplayScene.h"
#include "presentation/scenes/StartupScenes.h"
#include "presentation/ui/MButton.h"
#include "presentation/world/WorldManager.h"
#include "services/analytics/AnalyticsStartupCheck.h"
#include "services/consent/GDRPConsent.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/LocalHttpServer.h"

namespace {

// The program's start as a player meets it: the loading screen first, the gameplay scene behind it.
class LoadingPanelTest : public HeadlessEngineTest {
protected:
    // These settings are global and outlive the test's engine, so they are put back here for the
    // next test.
    ~LoadingPanelTest() override {
        GM::IsLoadingPanelSkipped = true;
        EconomyInputs::Install(nullptr);
        PlayerProgress::Install(nullptr);
    }

    void Start(bool throughTheLoadingScreen = true) {
        RegisterContentTypes();
        ContentLoadResult content = ContentLoader::LoadFolder(ContentLoader::DefaultFolder());
        ASSERT_EQ(content.error, "");
        // The content can only be moved, and the shared pointer around it keeps the lambda
        // copyable. The first build of the scene takes the content away, so each Start loads and
        // registers it afresh.
        auto shared = std::make_shared<std::unique_ptr<MasterConfig>>(std::move(content.master));
        engine::SceneManager::Register(std::string(GameplayScene::kName), [shared](engine::Scene& scene) {
            GameplayScene::Build(scene, std::move(*shared));
        });
        InstallPlayerEconomy();
        LoadingPanel::Register();
        // True even for a start through the loading screen; the first-start test checks that it
        // has become false by the end.
        GM::IsLoadingPanelSkipped = true;
        // Subscribed before the first scene is loaded, so the event can't come too early to be
        // noticed.
        introOver_ = Events::OnLevelAnimationComplete.Add([this] { introOver = true; });
        engine::SceneManager::Load(throughTheLoadingScreen ? LoadingPanel::kSceneName : GameplayScene::kName);
        Step();
    }

    // The program is closed and opened again on the same data folder.
    void Restart() {
        engine->Shutdown();
        engine = std::make_unique<engine::Engine>(std::make_unique<engine::HeadlessBackend>());
        // The flag is still true after a finished first run and would end the next wait before its
        // first frame.
        introOver = false;
        Start();
    }

    // Looked up anew on each call, because the panel goes away with its scene and a stored pointer
    // would dangle. Null means that the loading screen is gone or was not loaded.
    static LoadingPanel* Panel() { return engine::SceneManager::FindObjectOfType<LoadingPanel>(); }
    // Gives false when the panel or its popup is missing, so it can be polled after the loading
    // screen has gone.
    static bool ConsentShown() {
        const LoadingPanel* panel = Panel();
        return panel && panel->gdrpPopup && panel->gdrpPopup->ActiveInHierarchy();
    }
    // Presses and lifts in separate frames, as a real finger does. The point is taken once, before
    // the press, so the release lands on the same spot even if the button moves in between.
    void TapOn(const MButton* button) {
        ASSERT_NE(button, nullptr);
        const engine::Vec2 at = button->GetComponent<engine::RectTransform>()->ScreenRect().Center();
        engine::Input::FingerDown(1, at);
        Step();
        engine::Input::FingerUp(1, at);
        Step();
    }
    // Existence is asked first because file_size throws on a missing file. An empty journal counts
    // as nothing recorded.
    static bool AnythingRecorded() {
        const auto journal = engine::DataFolder::Path() / "analytics.jsonl";
        return std::filesystem::exists(journal) && std::filesystem::file_size(journal) > 0;
    }
    // Counts 60 frames to the second and then gives up, so a start that hangs returns false
    // instead of blocking: 20 seconds allow 1200 frames.
    bool RunUntilIntroIsOver(int seconds) {
        for (int frame = 0; frame < seconds * 60 && !introOver; ++frame) Step();
        return introOver;
    }

    // The names of the scenes loaded now, in load order.
    static std::vector<std::string> LoadedScenes() {
        std::vector<std::string> names;
        for (const engine::Scene* scene : engine::SceneManager::Loaded()) {
            if (scene->Name() != engine::SceneManager::kPersistentSceneName) names.push_back(scene->Name());
        }
        return names;
    }
    // Plays frames until the intro is over, noting each scene in the order it first appeared.
    std::vector<std::string> ScenesAsTheyCome(int seconds) {
        std::vector<std::string> order;
        // The names are read before each step, so the scene already loaded at the call comes
        // first. A scene that first appears in the very frame that ends the intro is not noted.
        for (int frame = 0; frame < seconds * 60 && !introOver; ++frame) {
            for (const std::string& name : LoadedScenes()) {
                if (std::find(order.begin(), order.end(), name) == order.end()) order.push_back(name);
            }
            Step();
        }
        return order;
    }
    // Climbs to the topmost parent. A hit test gives a nested graphic, and comparing roots tells
    // which screen it belongs to.
    static const engine::SceneObject& RootOf(const engine::SceneObject& object) {
        const engine::SceneObject* root = &object;
        while (root->Parent()) root = root->Parent();
        return *root;
    }
    static const LoadingShield* Shield() { return engine::SceneManager::FindObjectOfType<LoadingShield>(); }
    static bool ShieldUp() { return Shield() && Shield()->IsUp(); }
    // The shield is what a finger at the point would touch.
    static bool ShieldTakes(engine::Vec2 point) {
        // A point that touches nothing gives false, just as a missing shield does.
        const engine::Graphic* touched = engine::PointerRouter::GraphicAt(point);
        return Shield() && touched && &RootOf(touched->Owner()) == &Shield()->Owner();
    }

    bool introOver = false;

private:
    engine::Subscription introOver_;
};

TEST_F(LoadingPanelTest, AFirstStartWaitsForConsentAndRecordsNothingBeforeIt) {
    GDRPConsent::Set(false);
    Start();
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Panel()->txtVersion->text.find('v'), 0u) << "the version shows on the loading screen";
    // The question comes after the fade and then a delay of its own; the 0.2 seconds are a margin.
    StepSeconds(LoadingPanel::kFadeSeconds + LoadingPanel::kConsentDelaySeconds + 0.2);
    ASSERT_TRUE(ConsentShown());

    // Declining only hides the question until the next frame; the game waits.
    TapOn(Panel()->btnDecline.Get());
    EXPECT_TRUE(ConsentShown());
    StepSeconds(10);
    EXPECT_TRUE(ConsentShown());
    EXPECT_FALSE(engine::SceneManager::IsLoaded(GameplayScene::kName));
    // No player exists yet, as the game behind the screen has not been built.
    EXPECT_EQ(App::Player, nullptr);
    EXPECT_FALSE(AnythingRecorded()) << "an analytics line was written before consent";
    EXPECT_FALSE(logs.Contains("[Ads]")) << "the ad network was asked before consent";
    EXPECT_FALSE(GDRPConsent::Value());

    TapOn(Panel()->btnAccept.Get());
    EXPECT_TRUE(GDRPConsent::Value());
    ASSERT_TRUE(RunUntilIntroIsOver(20));
    EXPECT_FALSE(GM::IsLoadingPanelSkipped);
    EXPECT_EQ(Panel(), nullptr) << "the loading screen is gone once the island shows";
    EXPECT_FALSE(engine::SceneManager::IsLoaded(LoadingPanel::kSceneName));
    ASSERT_NE(App::Player, nullptr);
    EXPECT_TRUE(AnythingRecorded());
    EXPECT_TRUE(logs.Contains("[Ads]"));
}

TEST_F(LoadingPanelTest, TheScreenFadesInBeforeTheLoadingStartsAndOutBeforeTheIslandShows) {
    GDRPConsent::Set(true);
    Start();
    // Looks the panel up at each call, so it may be called only while the panel exists.
    const auto alpha = [] { return Panel()->GetComponent<engine::CanvasGroup>()->alpha; };
    EXPECT_LT(alpha(), 0.1f) << "the screen comes in from nothing, from its very first frame";
    EXPECT_FALSE(engine::SceneManager::IsLoaded(GameplayScene::kName));
    StepSeconds(LoadingPanel::kFadeSeconds + 0.1);
    EXPECT_FLOAT_EQ(alpha(), 1);

    float lastSeen = 1;
    for (int frame = 0; frame < 20 * 60 && Panel(); ++frame) {
        // Read before the step, because the step may remove the panel. What remains at the end is
        // the alpha with which the panel entered its last frame.
        lastSeen = alpha();
        Step();
    }
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_LT(lastSeen, 0.1f) << "the screen faded out before it went";
}

TEST_F(LoadingPanelTest, AQuestionDeclinedIsAskedAgainAndOneAcceptedNeverAgain) {
    GDRPConsent::Set(false);
    Start();
    StepSeconds(LoadingPanel::kFadeSeconds + LoadingPanel::kConsentDelaySeconds + 0.2);
    ASSERT_TRUE(ConsentShown());
    TapOn(Panel()->btnDecline.Get());

    Restart();
    StepSeconds(LoadingPanel::kFadeSeconds + LoadingPanel::kConsentDelaySeconds + 0.2);
    ASSERT_TRUE(ConsentShown()) << "a player who declined is asked again";
    TapOn(Panel()->btnAccept.Get());
    ASSERT_TRUE(RunUntilIntroIsOver(20));

    Restart();
    bool asked = false;
    for (int frame = 0; frame < 20 * 60 && !introOver; ++frame) {
        // Looked for in each frame up to the end of the intro, since a single look could miss a
        // question that shows briefly.
        asked = asked || ConsentShown();
        Step();
    }
    EXPECT_TRUE(introOver);
    EXPECT_FALSE(asked) << "a player who accepted is not asked again";
}

TEST_F(LoadingPanelTest, TheBarFillsWhileTheGameLoadsBehindIt) {
    GDRPConsent::Set(true);
    Start();
    float last = Panel()->Progress();
    EXPECT_EQ(last, 0);
    bool growing = true;
    while (Panel() && !introOver) {
        const float now = Panel()->Progress();
        // Growing here means never falling: equal readings in a row are allowed.
        growing = growing && now >= last;
        last = now;
        Step();
        // A loading that hangs leaves the loop after 30 seconds of game time instead of blocking
        // the test run.
        if (engine::Time::GameTime() > 30) break;
    }
    EXPECT_TRUE(growing);
    EXPECT_FLOAT_EQ(last, 1) << "the bar is full before the screen goes";
    EXPECT_TRUE(RunUntilIntroIsOver(10));
}

TEST_F(LoadingPanelTest, TheScenesComeInTheirOrderAndTheLoadingScreenStaysOnTopUntilItGoes) {
    GDRPConsent::Set(true);
    Start();
    bool screenOnTop = true;
    bool fingersTaken = true;
    std::vector<std::string> order;
    for (int frame = 0; frame < 30 * 60 && Panel(); ++frame) {
        for (const std::string& name : LoadedScenes()) {
            if (std::find(order.begin(), order.end(), name) == order.end()) order.push_back(name);
        }
        // Until the gameplay scene is loaded there is no interface of its to compete with the
        // screen. Both flags are joined with &&, so a single bad frame keeps them false to the
        // end.
        if (engine::SceneManager::IsLoaded(GameplayScene::kName)) {
            screenOnTop = screenOnTop && engine::Canvas::RootsInDrawingOrder().back() == &Panel()->Owner();
            const engine::Graphic* touched = engine::PointerRouter::GraphicAt({540, 1700});
            fingersTaken = fingersTaken && touched && &RootOf(touched->Owner()) == &Panel()->Owner();
        }
        Step();
    }
    ASSERT_EQ(Panel(), nullptr) << "the loading screen never went";
    const std::vector<std::string> expected = {
        std::string(LoadingPanel::kSceneName), std::string(startup_scenes::kLoading),
        std::string(startup_scenes::kCover), std::string(GameplayScene::kName), "level_01"};
    EXPECT_EQ(order, expected);
    EXPECT_TRUE(screenOnTop) << "the gameplay scene's interface drew over the loading screen";
    EXPECT_TRUE(fingersTaken) << "a finger on the loading screen reached the game behind it";
    EXPECT_FALSE(engine::SceneManager::IsLoaded(LoadingPanel::kSceneName));
    EXPECT_TRUE(RunUntilIntroIsOver(10));
    // The same order without its first entry: the loading panel's scene goes, and the other four
    // stay.
    const std::vector<std::string> running = {std::string(startup_scenes::kLoading),
                                              std::string(startup_scenes::kCover),
                                              std::string(GameplayScene::kName), "level_01"};
    EXPECT_EQ(LoadedScenes(), running) << "the scenes of the run";
}

TEST_F(LoadingPanelTest, TheWindowsBuiltDuringTheLoadingAreClosedAgainWhenTheIslandShows) {
    // The start without the loading screen gives the list to compare with. The second start, on
    // the same data folder, must end with the same windows in the same order.
    Start(false);
    ASSERT_TRUE(RunUntilIntroIsOver(10));
    const std::vector<WindowID> withoutTheScreen = App::Windows->GetOpenedWindows();

    GDRPConsent::Set(true);
    Restart();
    ASSERT_TRUE(RunUntilIntroIsOver(20));
    EXPECT_EQ(App::Windows->GetOpenedWindows(), withoutTheScreen);
}

TEST_F(LoadingPanelTest, WithoutTheLoadingScreenTheGameplaySceneBringsTheSameScenes) {
    Start(false);
    const std::vector<std::string> order = ScenesAsTheyCome(10);
    ASSERT_TRUE(introOver);
    EXPECT_TRUE(GM::IsLoadingPanelSkipped);
    // Started directly, the gameplay scene comes first and the two start-up scenes follow it;
    // through the loading screen they come before it.
    const std::vector<std::string> expected = {std::string(GameplayScene::kName),
                                               std::string(startup_scenes::kLoading),
                                               std::string(startup_scenes::kCover), "level_01"};
    EXPECT_EQ(order, expected);
    EXPECT_EQ(Panel(), nullptr);
}

TEST_F(LoadingPanelTest, TheShieldTakesEveryFingerWhileTheWorldChangesAndNoneOnceTheIslandShows) {
    Start(false);
    const engine::Vec2 island{540, 900};
    bool takenDuringTheIntro = true;
    while (!introOver && engine::Time::GameTime() < 10) {
        // The shield is expected from the moment this scene is loaded, so earlier frames are not
        // held against it.
        if (engine::SceneManager::IsLoaded(startup_scenes::kLoading))
            takenDuringTheIntro = takenDuringTheIntro && ShieldTakes(island);
        Step();
    }
    ASSERT_TRUE(introOver);
    EXPECT_TRUE(takenDuringTheIntro);
    Step();
    EXPECT_FALSE(ShieldUp());
    EXPECT_FALSE(ShieldTakes(island)) << "the shield still takes fingers after the intro";

    GM::Instance()->WorldManager()->Prestige(false);
    // Waits until just past the delay for hiding the interface, by which time the shield must be
    // up.
    StepSeconds(WorldManager::kInterfaceHideDelaySeconds + 0.1);
    EXPECT_TRUE(ShieldTakes(island)) << "a prestige's clouds let fingers through";
    // The prestige's intro sets the same flag, so the first intro's value has to be cleared before
    // waiting again.
    introOver = false;
    ASSERT_TRUE(RunUntilIntroIsOver(20));
    Step();
    EXPECT_FALSE(ShieldUp());
}

// A sound player that only notes what it was asked, and whether the game had muted it.
class NotingSoundPlayer final : public SoundPlayer {
public:
    struct Asked {
        std::string entry;
        bool muted;
    };
    // Stores the mute state at the moment of the call, so a later unmute doesn't change what was
    // noted earlier.
    void Play(std::string_view entryName) override { asked.push_back({std::string(entryName), muted}); }
    // Music and ambience go through Play as well, which puts all requests into one list in the
    // order of the calls.
    void PlayMusic(std::string_view entryName, float) override { Play(entryName); }
    void PlayAmbient(std::string_view entryName, float) override { Play(entryName); }
    void Mute(bool mute) override {
        muted = mute;
        mutes.push_back(mute);
    }
    bool muted = false;
    std::vector<Asked> asked;
    std::vector<bool> mutes;
};

TEST_F(LoadingPanelTest, NoSoundIsHeardWhileTheWindowsAreBuiltAndTheIntroIsTheFirstHeard) {
    GDRPConsent::Set(true);
    Start();
    NotingSoundPlayer sounds;
    // Stops at the first frame that has the gameplay scene, so that the noting player is in place
    // for the sounds that follow.
    for (int frame = 0; frame < 20 * 60 && !engine::SceneManager::IsLoaded(GameplayScene::kName); ++frame)
        Step();
    ASSERT_TRUE(engine::SceneManager::IsLoaded(GameplayScene::kName));
    ASSERT_NE(App::Audio, nullptr);
    App::Audio = &sounds;
    const bool over = RunUntilIntroIsOver(20);
    // Put back before the assertion: a failed ASSERT returns at once, and App::Audio would be left
    // pointing at a destroyed local object.
    App::Audio = AudioManager::Instance();
    ASSERT_TRUE(over);

    // Exactly one mute followed by one unmute; a second pair would fail here.
    EXPECT_EQ(sounds.mutes, (std::vector<bool>{true, false}));
    const auto firstHeard = std::find_if(sounds.asked.begin(), sounds.asked.end(),
                                         [](const auto& asked) { return !asked.muted; });
    ASSERT_NE(firstHeard, sounds.asked.end());
    EXPECT_EQ(firstHeard->entry, "worldIntro");
    // A distance of 0 would mean that nothing was asked for while muted, and the test would have
    // shown nothing about muting.
    EXPECT_GT(firstHeard - sounds.asked.begin(), 0) << "the windows were built without asking for a sound";
}

// The analytics service's start-up check against a collector of our own on 127.0.0.1.
class LoadingAnalyticsTest : public LoadingPanelTest {
protected:
    LoadingAnalyticsTest() {
        collector.Get("/collect", [this](const LocalHttpServer::Request&) {
            // Set before the wait, so a test can see that the request has arrived while its answer
            // is still held back.
            asked = true;
            answer.wait();
            return LocalHttpServer::Response{405, "", "text/plain"};
        });
        collector.RespondToPost("/collect", {200, "", "text/plain"});
        GDRPConsent::Set(true);
    }
    ~LoadingAnalyticsTest() override {
        // Released first, because the collector is the last member and so the first destroyed,
        // while its handler may still be waiting for the answer. The variable belongs to the
        // process and would otherwise reach later tests.
        Release();
        unsetenv("PELLORAN_ANALYTICS_COLLECTOR");
    }
    void UseCollector(const std::string& address) {
        setenv("PELLORAN_ANALYTICS_COLLECTOR", address.c_str(), 1);
    }
    void Release() {
        // A promise throws when it is set twice, and both a test and the destructor may call this.
        if (!released) answerNow.set_value();
        released = true;
    }
    // Runs frames, each after a moment on the machine's clock, until the condition holds; false after ten
    // seconds. The collector's answer reaches the game in a frame.
    bool StepUntil(const std::function<bool()>& condition) {
        for (int wait = 0; wait < 1000 && !condition(); ++wait) {
            Step();
            // 1000 waits of 10 milliseconds make up the ten seconds. Asking again after the step
            // saves the sleep once the condition holds.
            if (!condition()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return condition();
    }
    bool CheckAnswered() {
        // The pointers are looked up again for each try; a missing panel or check counts as not
        // answered.
        return StepUntil(
            [] { return Panel() && Panel()->AnalyticsCheck() && Panel()->AnalyticsCheck()->Answered(); });
    }
    void StepUntilTheCheckBegins() {
        for (int frame = 0; frame < 10 * 60 && !(Panel() && Panel()->AnalyticsCheck()); ++frame) Step();
        ASSERT_TRUE(Panel() && Panel()->AnalyticsCheck());
    }

    std::promise<void> answerNow;
    std::shared_future<void> answer = answerNow.get_future().share();
    bool released = false;
    // Atomic because the server's handler sets it while the test's own thread reads it.
    std::atomic<bool> asked = false;
    LocalHttpServer collector;
};

TEST_F(LoadingAnalyticsTest, TheLoadingWaitsForTheCollectorsAnswer) {
    UseCollector(collector.Url("/collect"));
    Start();
    StepUntilTheCheckBegins();
    ASSERT_TRUE(StepUntil([this] { return asked.load(); })) << "the collector was never asked";
    // Half the allowed wait shows that the loading is held back, without reaching the limit at
    // which it would go on anyway. The request is awaited first, since stepped seconds can pass
    // faster than real ones.
    StepSeconds(LoadingPanel::kAnalyticsWaitSeconds / 2);
    EXPECT_FALSE(Panel()->analyticsReady);
    EXPECT_FALSE(engine::SceneManager::IsLoaded(GameplayScene::kName))
        << "the game went on without the answer";

    Release();
    ASSERT_TRUE(CheckAnswered());
    // The collector answers 405, a refusal, and still counts as available.
    EXPECT_EQ(Panel()->AnalyticsCheck()->Result(), AnalyticsStartupCheck::Status::Available)
        << "any answer shows the collector is there";
    // Gives the panel frames in which to take up the result.
    Step(2);
    EXPECT_TRUE(Panel()->analyticsReady);
    EXPECT_TRUE(RunUntilIntroIsOver(20));
    EXPECT_FALSE(logs.Contains(engine::log::Level::Error, "[Loading]"));
    EXPECT_EQ(collector.Requests().front().method, "GET");
}

TEST_F(LoadingAnalyticsTest, ADeadNetworkNeverKeepsThePlayerFromTheIsland) {
    struct Case {
        const char* name;
        bool collectorListens;
        const char* logged;
    };
    for (const Case& dead : {Case{"a collector that never answers", true, "did not answer"},
                             Case{"nobody at the address", false, "collector unreachable"}}) {
        SCOPED_TRACE(dead.name);
        LocalHttpServer gone;
        const std::string address = dead.collectorListens ? collector.Url("/collect") : gone.Url("/collect");
        // Stopping the server after taking its address leaves a URL with nobody listening behind
        // it.
        gone.Stop();
        UseCollector(address);
        // Cleared for each case, so that the second can't pass on an error logged by the first.
        logs.Clear();
        Restart();
        StepUntilTheCheckBegins();
        // The silent collector is never released during the test, so no answer can be awaited
        // there; the loading has to go on by its own time limit.
        if (!dead.collectorListens) {
            ASSERT_TRUE(CheckAnswered());
        }
        ASSERT_TRUE(RunUntilIntroIsOver(30)) << "the loading waited for ever";
        EXPECT_TRUE(logs.Contains(engine::log::Level::Error, dead.logged));
    }
}

}  // namespace

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/App.h"
#include "core/Events.h"
#include "core/GM.h"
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
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "presentation/loading/LoadingPanel.h"
#include "presentation/scenes/GameplayScene.h"
#include "presentation/ui/MButton.h"
#include "services/consent/GDRPConsent.h"
#include "tests/support/HeadlessEngine.h"

namespace {

// The program's start as a player meets it: the loading screen first, the gameplay scene behind it.
class LoadingPanelTest : public HeadlessEngineTest {
protected:
    ~LoadingPanelTest() override {
        GM::IsLoadingPanelSkipped = true;
        EconomyInputs::Install(nullptr);
        PlayerProgress::Install(nullptr);
    }

    void Start() {
        RegisterContentTypes();
        ContentLoadResult content = ContentLoader::LoadFolder(ContentLoader::DefaultFolder());
        ASSERT_EQ(content.error, "");
        auto shared = std::make_shared<std::unique_ptr<MasterConfig>>(std::move(content.master));
        engine::SceneManager::Register(std::string(GameplayScene::kName), [shared](engine::Scene& scene) {
            GameplayScene::Build(scene, std::move(*shared));
        });
        InstallPlayerEconomy();
        LoadingPanel::Register();
        GM::IsLoadingPanelSkipped = true;
        introOver_ = Events::OnLevelAnimationComplete.Add([this] { introOver = true; });
        engine::SceneManager::Load(LoadingPanel::kSceneName);
        Step();
    }

    // The program is closed and opened again on the same data folder.
    void Restart() {
        engine->Shutdown();
        engine = std::make_unique<engine::Engine>(std::make_unique<engine::HeadlessBackend>());
        introOver = false;
        Start();
    }

    static LoadingPanel* Panel() { return engine::SceneManager::FindObjectOfType<LoadingPanel>(); }
    static bool ConsentShown() {
        const LoadingPanel* panel = Panel();
        return panel && panel->gdrpPopup && panel->gdrpPopup->ActiveInHierarchy();
    }
    void TapOn(const MButton* button) {
        ASSERT_NE(button, nullptr);
        const engine::Vec2 at = button->GetComponent<engine::RectTransform>()->ScreenRect().Center();
        engine::Input::FingerDown(1, at);
        Step();
        engine::Input::FingerUp(1, at);
        Step();
    }
    static bool AnythingRecorded() {
        const auto journal = engine::DataFolder::Path() / "analytics.jsonl";
        return std::filesystem::exists(journal) && std::filesystem::file_size(journal) > 0;
    }
    bool RunUntilIntroIsOver(int seconds) {
        for (int frame = 0; frame < seconds * 60 && !introOver; ++frame) Step();
        return introOver;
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
    StepSeconds(LoadingPanel::kFadeSeconds + LoadingPanel::kConsentDelaySeconds + 0.2);
    ASSERT_TRUE(ConsentShown());

    // Declining only hides the question until the next frame; the game waits.
    TapOn(Panel()->btnDecline.Get());
    EXPECT_TRUE(ConsentShown());
    StepSeconds(10);
    EXPECT_TRUE(ConsentShown());
    EXPECT_FALSE(engine::SceneManager::IsLoaded(GameplayScene::kName));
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
    const auto alpha = [] { return Panel()->GetComponent<engine::CanvasGroup>()->alpha; };
    EXPECT_LT(alpha(), 0.1f) << "the screen comes in from nothing, from its very first frame";
    EXPECT_FALSE(engine::SceneManager::IsLoaded(GameplayScene::kName));
    StepSeconds(LoadingPanel::kFadeSeconds + 0.1);
    EXPECT_FLOAT_EQ(alpha(), 1);

    float lastSeen = 1;
    for (int frame = 0; frame < 20 * 60 && Panel(); ++frame) {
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
        growing = growing && now >= last;
        last = now;
        Step();
        if (engine::Time::GameTime() > 30) break;
    }
    EXPECT_TRUE(growing);
    EXPECT_FLOAT_EQ(last, 1) << "the bar is full before the screen goes";
    EXPECT_TRUE(RunUntilIntroIsOver(10));
}

}  // namespace

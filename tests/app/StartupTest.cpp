/*
 * Starts the game in two ways and checks the state that start-up, pausing and quitting leave
 * behind. The fixture registers the gameplay scene with a builder and loads it under a headless
 * engine, after which the tests reach the player, timers and windows through static App members.
 * The later tests call the program's entry function with command-line arguments and judge it by
 * its exit code, its save file and the seconds it announced. Analytics are read back from the file
 * in the data folder, one JSON object per line.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/Program.h"
#include "core/App.h"
#include "core/Events.h"
#include "core/GM.h"
#include "core/Player.h"
#include "core/SaveManager.h"
#include "core/TimersManager.h"
#include "core/config/ContentLoader.h"
#include "core/config/ContentTypes.h"
#include "core/config/MasterConfig.h"
#include "core/items/Inventory.h"
#include "core/items/ItemConfig.h"
#include "core/rewards/PlayerProgress.h"
#include "economy/Economy.h"
#include "economy/PlayerEconomy.h"
#include "economy/generators/GeneratorComponent.h"
#include "economy/generators/GeneratorsManager.h"
#include "economy/modifiers/EconomyInputs.h"
#include "engine/Application.h"
#include "engine/DataFolder.h"
#include "engine/Scene.h"
#include "presentation/scenes/GameplayScene.h"
#include "presentation/windows/WindowManager.h"
#include "services/analytics/AnalConsts.h"
#include "services/consent/GDRPConsent.h"
#include "tests/support/HeadlessEngine.h"

namespace {

// Gives an empty list when the file does not exist, because the first read fails at once; the
// consent test relies on that. A line that is not JSON throws and fails the test.
std::vector<nlohmann::json> AnalyticsEvents() {
    std::vector<nlohmann::json> events;
    std::ifstream file(engine::DataFolder::Path() / "analytics.jsonl");
    for (std::string line; std::getline(file, line);) events.push_back(nlohmann::json::parse(line));
    return events;
}

class StartupTest : public HeadlessEngineTest {
protected:
    // A player who has accepted the privacy terms, unless the test says otherwise.
    void StartGame(bool consented = true) {
        // Set before the scene is loaded, because the first analytics event is recorded during the
        // load and depends on the answer.
        GDRPConsent::Set(consented);
        // Registering just stores the builder under the scene's name; the load below looks it up
        // by that name. The configuration is an empty one, so these tests do not depend on the
        // shipped content.
        engine::SceneManager::Register(std::string(GameplayScene::kName), [](engine::Scene& scene) {
            GameplayScene::Build(scene, std::make_unique<MasterConfig>());
        });
        engine::SceneManager::Load(GameplayScene::kName);
    }
};

TEST_F(StartupTest, ANewPlayerExistsBeforeTheFirstAnalyticsEvent) {
    StartGame();
    ASSERT_NE(App::Player, nullptr);
    ASSERT_NE(App::Timers, nullptr);
    ASSERT_NE(App::Configs, nullptr);
    ASSERT_NE(App::Windows, nullptr);
    EXPECT_EQ(App::Player->saveVersion, engine::Application::Version());
    EXPECT_TRUE(engine::Application::ScreenNeverSleeps());
    EXPECT_EQ(engine::Application::TargetFrameRate(), 60);
    const auto events = AnalyticsEvents();
    ASSERT_FALSE(events.empty());
    // The order matters here, not just the presence: nothing may be recorded ahead of this event.
    EXPECT_EQ(events.front()["event"], "app_started");
    EXPECT_EQ(events.front()["parameters"][0]["name"], "prestige_level");
    // The event carries the player's prestige level, so the player has to exist when it is sent. A
    // new player starts at 1.
    EXPECT_EQ(events.front()["parameters"][0]["value"], 1);
}

// Started without the loading screen (as the developer tools do), a player who has not accepted the privacy
// terms is still not recorded; the answer counts from the moment it is given.
TEST_F(StartupTest, NothingIsRecordedOfAPlayerBeforeTheyAcceptThePrivacyTerms) {
    StartGame(false);
    // Two seconds of frames, so that events sent after the start would show up as well.
    Step(120);
    AnalConsts::TutorialStepCompleted(0);
    EXPECT_TRUE(AnalyticsEvents().empty()) << "app_started or a step was recorded without consent";

    GDRPConsent::Set(true);
    AnalConsts::TutorialStepCompleted(0);
    const auto events = AnalyticsEvents();
    // Exactly one: what happened before consent is dropped, not held back and written later.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events.front()["event"], std::string(AnalConsts::TUTORIAL_COMPLETE));
}

TEST_F(StartupTest, PauseAnnouncesBothWaysAndResumingDoesNothingMore) {
    StartGame();
    std::vector<bool> announced;
    auto listening = Events::OnAppPaused.Add([&](bool paused) { announced.push_back(paused); });
    engine->SetPaused(true);
    // Pausing twice in a row is announced twice, as the expected list shows, so a listener has to
    // cope with a repeated true.
    engine->SetPaused(true);
    engine->SetPaused(false);
    EXPECT_EQ(announced, (std::vector<bool>{true, true, false}));
}

TEST_F(StartupTest, ForgettingTheResetMomentRaisesTheDailyResetOnceOnTheNextRead) {
    StartGame();
    // This first read happens before anyone listens, so a reset that it may raise for the new
    // player is not counted below.
    App::Player->GlobalResetTimestamp();
    int resets = 0;
    auto listening = Events::OnGlobalReset.Add([&] { ++resets; });
    App::UpdatePlayerResetTime();
    // The first read after the moment was forgotten raises the event and settles a new moment; the
    // second finds it settled and stays quiet.
    App::Player->GlobalResetTimestamp();
    App::Player->GlobalResetTimestamp();
    EXPECT_EQ(resets, 1);
}

TEST_F(StartupTest, QuittingClearsTheServicesWithTheScene) {
    StartGame();
    engine->Shutdown();
    EXPECT_EQ(App::Player, nullptr);
    EXPECT_EQ(App::Timers, nullptr);
    EXPECT_EQ(App::Windows, nullptr);
}

TEST_F(StartupTest, TheShippedIslandProducesAndABuildingIsCollectedIntoTheCoins) {
    // Class names in the content files must be registered before the folder is read, since an
    // unknown class is a load error.
    RegisterContentTypes();
    ContentLoadResult content = ContentLoader::LoadFolder(ContentLoader::DefaultFolder());
    ASSERT_EQ(content.error, "");
    // A lambda that captured the unique_ptr itself could not be copied, so a shared_ptr carries
    // it. The builder moves the content out, so it can build the scene with it just once.
    auto shared = std::make_shared<std::unique_ptr<MasterConfig>>(std::move(content.master));
    engine::SceneManager::Register(std::string(GameplayScene::kName), [shared](engine::Scene& scene) {
        GameplayScene::Build(scene, std::move(*shared));
    });
    InstallPlayerEconomy();
    engine::SceneManager::Load(GameplayScene::kName);
    Step(10);
    GeneratorsManager& generators = App::Player->generators;
    ASSERT_EQ(generators.GetAllComponents().size(), 8u) << "every building of the first island produces";

    GeneratorComponent* first = generators.GetAllComponents().front();
    const uint64_t firstId = first->Config()->id;
    ASSERT_TRUE(generators.Buy(firstId));
    // Half a second beyond the production time, so that a full cycle is surely done when the
    // building is collected.
    StepSeconds(first->ProductionTime() + 0.5);
    const double coinsBefore = App::Player->inventory.GetAmount(GM::Instance()->SoftCurrencyConfig()->id);
    first->TryCollect();
    const double coinsAfter = App::Player->inventory.GetAmount(GM::Instance()->SoftCurrencyConfig()->id);
    EXPECT_GT(coinsAfter, coinsBefore);
    // Holds only if the amount has no fraction, since nearbyint rounds to a whole number.
    EXPECT_EQ(coinsAfter, std::nearbyint(coinsAfter)) << "a visible credit is a whole number";
    EXPECT_GT(Economy::EarningPerSecond(false), 0);
    // Static installs outlast the test body, so both are emptied before another test runs.
    EconomyInputs::Install(nullptr);
    PlayerProgress::Install(nullptr);
}

TEST(Program, HeadlessRunOfSixHundredFramesBeatsTenSeconds) {
    int seconds = 0;
    auto listening = Events::OnEverySecond.Add([&] { ++seconds; });
    EXPECT_EQ(RunProgram({"--headless", "--frames", "600"}), 0);
    // 600 frames at 60 a second are 10 seconds, with the event raised once for each.
    EXPECT_EQ(seconds, 10);
}

TEST(Program, AHeadlessRunWritesTheSaveFileWhenItQuits) {
    // Removes a file left by an earlier run, so the one found below must come from this run.
    // Nothing happens if there is none.
    std::filesystem::remove(SaveManager::FilePath());
    EXPECT_EQ(RunProgram({"--headless", "--frames", "30"}), 0);
    std::ifstream file(SaveManager::FilePath());
    ASSERT_TRUE(file) << "no save file after quitting";
    // The extra parentheses around the first iterator keep this from being read as a function
    // declaration.
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::string error;
    EXPECT_NE(SaveManager::ReadPlayer(text, error), nullptr) << error;
}

TEST(Program, BadArgumentsExitWithTwo) {
    // 2 stands for bad arguments and 1, in the next test, for content that fails to load.
    EXPECT_EQ(RunProgram({"--frames", "many"}), 2);
}

TEST(Program, ContentThatDoesNotLoadStopsStartUp) {
    const auto folder = engine::DataFolder::Path() / "broken-content";
    std::filesystem::create_directories(folder);
    // The text breaks off inside the list, so it cannot be parsed. The temporary stream closes
    // here, before the program reads the folder.
    std::ofstream(folder / "items.json") << "{\"configs\": [";
    setenv("PELLORAN_CONTENT_DIR", folder.c_str(), 1);
    EXPECT_EQ(RunProgram({"--headless", "--frames", "1"}), 1);
    unsetenv("PELLORAN_CONTENT_DIR");
}

}  // namespace

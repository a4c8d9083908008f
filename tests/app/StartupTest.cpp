#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/Program.h"
#include "core/App.h"
#include "core/Events.h"
#include "core/Player.h"
#include "core/SaveManager.h"
#include "core/TimersManager.h"
#include "core/config/MasterConfig.h"
#include "engine/Application.h"
#include "engine/DataFolder.h"
#include "engine/Scene.h"
#include "presentation/scenes/GameplayScene.h"
#include "presentation/windows/WindowManager.h"
#include "tests/support/HeadlessEngine.h"

namespace {

std::vector<nlohmann::json> AnalyticsEvents() {
    std::vector<nlohmann::json> events;
    std::ifstream file(engine::DataFolder::Path() / "analytics.jsonl");
    for (std::string line; std::getline(file, line);) events.push_back(nlohmann::json::parse(line));
    return events;
}

class StartupTest : public HeadlessEngineTest {
protected:
    void StartGame() {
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
    EXPECT_EQ(events.front()["event"], "app_started");
    EXPECT_EQ(events.front()["parameters"][0]["name"], "prestige_level");
    EXPECT_EQ(events.front()["parameters"][0]["value"], 1);
}

TEST_F(StartupTest, PauseAnnouncesBothWaysAndResumingDoesNothingMore) {
    StartGame();
    std::vector<bool> announced;
    auto listening = Events::OnAppPaused.Add([&](bool paused) { announced.push_back(paused); });
    engine->SetPaused(true);
    engine->SetPaused(true);
    engine->SetPaused(false);
    EXPECT_EQ(announced, (std::vector<bool>{true, true, false}));
}

TEST_F(StartupTest, ForgettingTheResetMomentRaisesTheDailyResetOnceOnTheNextRead) {
    StartGame();
    App::Player->GlobalResetTimestamp();
    int resets = 0;
    auto listening = Events::OnGlobalReset.Add([&] { ++resets; });
    App::UpdatePlayerResetTime();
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

TEST(Program, HeadlessRunOfSixHundredFramesBeatsTenSeconds) {
    int seconds = 0;
    auto listening = Events::OnEverySecond.Add([&] { ++seconds; });
    EXPECT_EQ(RunProgram({"--headless", "--frames", "600"}), 0);
    EXPECT_EQ(seconds, 10);
}

TEST(Program, AHeadlessRunWritesTheSaveFileWhenItQuits) {
    std::filesystem::remove(SaveManager::FilePath());
    EXPECT_EQ(RunProgram({"--headless", "--frames", "30"}), 0);
    std::ifstream file(SaveManager::FilePath());
    ASSERT_TRUE(file) << "no save file after quitting";
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::string error;
    EXPECT_NE(SaveManager::ReadPlayer(text, error), nullptr) << error;
}

TEST(Program, BadArgumentsExitWithTwo) {
    EXPECT_EQ(RunProgram({"--frames", "many"}), 2);
}

TEST(Program, ContentThatDoesNotLoadStopsStartUp) {
    const auto folder = engine::DataFolder::Path() / "broken-content";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "items.json") << "{\"configs\": [";
    setenv("PELLORAN_CONTENT_DIR", folder.c_str(), 1);
    EXPECT_EQ(RunProgram({"--headless", "--frames", "1"}), 1);
    unsetenv("PELLORAN_CONTENT_DIR");
}

}  // namespace

/*
 * Plays short scenario scripts against the game and checks what they leave behind. The first group
 * of tests parses a script, hands its steps to a player component on an island scene, advances a
 * fixed number of frames, and then looks at buildings, coins, logs and recorded shots. The second
 * group runs the whole program instead: the script goes into a file, an environment variable names
 * that file, and the outcome is read from the exit code, the log and the save file.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "app/Program.h"
#include "app/ScenarioPlayer.h"
#include "app/ScenarioScript.h"
#include "core/SaveManager.h"
#include "engine/DataFolder.h"
#include "engine/input/Gestures.h"
#include "tests/presentation/BuildingIsland.h"

namespace {

// The first island under the gameplay scene's camera and interface, with a scenario playing on it.
class ScenarioPlayerTest : public BuildingIslandTest {
protected:
    // A failed assertion in here leaves only this helper, not the test that called it. The
    // parser's file name, "test.txt", is just a label: the text comes straight from the argument.
    void Play(std::string_view text) {
        ScenarioScript script = ParseScenario(text, "test.txt");
        ASSERT_EQ(script.error, "");
        auto& scenario = engine::SceneManager::CreateObject("Scenario").AddComponent<ScenarioPlayer>();
        scenario.steps = std::move(script.steps);
        scenario.takeShot = [this](const std::string& name) { shots.push_back(name); };
    }

    // Names handed to the shot callback, in the order they were taken, so a test can check a shot
    // without a picture file.
    std::vector<std::string> shots;
};

TEST_F(ScenarioPlayerTest, TappingTheFirstBuildingBuysItThroughTheFingerQueue) {
    Play("tap building 1\n");
    Step(4);

    EXPECT_TRUE(Building(kFishingHut).IsBuild());
    EXPECT_EQ(Coins(), 15) << "the hut's price, 10, paid from the starting 25";
}

TEST_F(ScenarioPlayerTest, TheBuyButtonIsFoundByItsBuildingsTitle) {
    // The title has a space in it, so what follows "buy" is taken to the end of the line as one
    // name.
    Play("tap buy Fishing hut\n");
    Step(4);

    EXPECT_TRUE(Building(kFishingHut).IsBuild());
}

TEST_F(ScenarioPlayerTest, EachTapOnTheUpgradePanelUpgradesTheBuildingOnce) {
    Play("tap building 1\nwait 2\nopen BuildingUpgrade\nwait 30\ntap upgrade 1\nwait 2\ntap upgrade 1\n");
    // The three waits use 2 + 30 + 2 = 34 frames, which leaves 10 for the four taps and the window
    // opening. Buying gives level 1 and the two upgrade taps make it 3.
    Step(44);

    EXPECT_EQ(player->generators.GetData(kFishingHut)->level, 3);
}

TEST_F(ScenarioPlayerTest, ASwipeOverABuildingCollectsItOnce) {
    GeneratorComponent& hut = BuiltWithProduction(kFishingHut, 5);
    const double before = Coins();
    int collects = 0;
    hut.onCollected.push_back([&](double) { ++collects; });

    Play("swipe building 1 12\n");
    // The swipe lasts 12 frames, so 16 cover it with a few to spare. The finger stays down over
    // several frames, yet the callback may count one collection.
    Step(16);

    EXPECT_EQ(collects, 1);
    EXPECT_EQ(hut.ProducedAmount(), 0);
    EXPECT_GT(Coins(), before);
}

TEST_F(ScenarioPlayerTest, BackPressesTheBackKeyOnceThroughTheInputQueue) {
    int backs = 0;
    const engine::Subscription back = engine::Gestures::OnBack([&backs] {
        ++backs;
        return true;
    });

    // The long wait keeps the scenario unfinished during the 4 stepped frames. Without it the
    // scenario's own end would request the quit, and the check below could not tell that from the
    // back key.
    Play("back\nwait 30\n");
    Step(4);

    EXPECT_EQ(backs, 1);
    EXPECT_FALSE(engine->QuitRequested()) << "the back key closes windows; it never ends the game";
}

TEST_F(ScenarioPlayerTest, TheShotIsTakenOnceTheStepsBeforeItAreDone) {
    Play("wait 5\nshot island\n");
    // 3 frames fall inside the wait of 5, so no shot yet; the 4 more below make 7, which is past
    // it.
    Step(3);
    EXPECT_TRUE(shots.empty());

    Step(4);
    EXPECT_EQ(shots, std::vector<std::string>{"island"});
}

TEST_F(ScenarioPlayerTest, AStepThatFindsNothingIsSkippedWithAWarningAndTheRestPlays) {
    // The number is too large for a 64-bit integer, so it has to come out as an unknown building
    // rather than break the lookup. The second step fails because no step opened the upgrade
    // panel.
    Play("tap building 99999999999999999999999\ntap upgrade 1\nshot after\n");
    Step(4);

    EXPECT_TRUE(logs.Contains(engine::log::Level::Warning,
                              "Line 1: the island has no building '99999999999999999999999'"));
    EXPECT_TRUE(logs.Contains(engine::log::Level::Warning, "Line 2: the upgrade panel of '1' is not shown"));
    EXPECT_EQ(shots, std::vector<std::string>{"after"});
}

TEST_F(ScenarioPlayerTest, TheGameQuitsAfterTheLastStep) {
    Play("wait 3\n");
    // 2 frames are still within the wait of 3; by the fifth the scenario is over.
    Step(2);
    EXPECT_FALSE(engine->QuitRequested());

    Step(3);
    EXPECT_TRUE(engine->QuitRequested());
}

// Hears the application going to the background and coming back, as every component does.
class PauseListener : public engine::Component {
public:
    std::vector<bool> pauses;

protected:
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
};

TEST_F(ScenarioPlayerTest, ATimeAwayPausesTheGameWhileTheClockMovesOn) {
    const auto& listener = engine::SceneManager::CreateObject("Listener").AddComponent<PauseListener>();
    // Read before the scenario is created, so the difference below holds the whole jump.
    const double before = engine::clock::Current().UnixSeconds();

    Play("away 2h\n");
    Step(4);

    EXPECT_EQ(listener.pauses, (std::vector<bool>{true, false}));
    // 2h is 2 × 3600 = 7200 seconds. The tolerance of 1 leaves room for the time that the stepped
    // frames add themselves.
    EXPECT_NEAR(engine::clock::Current().UnixSeconds() - before, 7200, 1);
}

// The program itself, headless, with PELLORAN_SCENARIO naming a file of the data folder.
class ScenarioProgramTest : public ::testing::Test {
protected:
    // The first two buildings' records in the save file.
    static constexpr const char* kFishingHut = "638400000000003001";
    // Kept as text because the save file uses the ids as JSON object keys.
    static constexpr const char* kCoconutGrove = "638400000000003002";

    // The environment belongs to the whole process, so a value left behind would reach the tests
    // that run afterwards.
    ~ScenarioProgramTest() override { unsetenv("PELLORAN_SCENARIO"); }

    void Write(std::string_view text) {
        const auto file = engine::DataFolder::Path() / "scenario.txt";
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the program opens the file.
        std::ofstream(file) << text;
        setenv("PELLORAN_SCENARIO", file.c_str(), 1);
    }

    LogCapture logs;
};

TEST_F(ScenarioProgramTest, ABadScenarioIsReportedByItsLineAndTheGamePlaysWithoutIt) {
    Write("wait 2\nswipe building\n");

    EXPECT_EQ(RunProgram({"--headless", "--frames", "2"}), 0);
    EXPECT_TRUE(logs.Contains(engine::log::Level::Error, "scenario.txt:2: 'swipe' takes"));
}

TEST_F(ScenarioProgramTest, TheFirstBuildingIsBoughtAfterTheIntroAndTheGameQuitsWhenTheScenarioEnds) {
    Write("wait intro\ntap building 1\nwait 2\n");
    int seconds = 0;
    const engine::Subscription counting = Events::OnEverySecond.Add([&] { ++seconds; });

    // At 60 frames a second, 3600 frames would be 60 seconds, so a count below 60 shows that the
    // scenario ended the run.
    EXPECT_EQ(RunProgram({"--headless", "--frames", "3600"}), 0);

    EXPECT_LT(seconds, 60) << "the scenario ended the run long before its frame limit";
    std::ifstream file(SaveManager::FilePath());
    // With the last argument false, broken JSON gives a discarded value instead of an exception,
    // and the assertion below can report it.
    const nlohmann::json save = nlohmann::json::parse(file, nullptr, false);
    ASSERT_FALSE(save.is_discarded()) << "no readable save file";
    const nlohmann::json& buildings = save.at("generators").at("data");
    EXPECT_EQ(buildings.at(kFishingHut).at("isBought"), true);
    EXPECT_EQ(buildings.at(kCoconutGrove).at("isBought"), false) << "only the tapped building is bought";
}

}  // namespace

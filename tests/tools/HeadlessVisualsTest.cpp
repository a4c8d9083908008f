#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/App.h"
#include "core/MRnd.h"
#include "core/Player.h"
#include "core/config/Fields.h"
#include "core/save/SaveText.h"
#include "engine/Scene.h"
#include "presentation/buildings/UIClaimGenerator.h"
#include "tests/tools/SimulatedGame.h"
#include "tools/Simulator.h"

namespace {

using Visuals = engine::HeadlessBackend::Visuals;

constexpr int kMinutes = 6;
constexpr int kFramesPerMinute = 60 * 60;

// One seeded simulated play of the whole game, its frames either doing the window's visual work or
// skipping it as a headless run does.
class ScriptedPlay : public SimulatedGameTest {
public:
    explicit ScriptedPlay(Visuals visuals)
        : SimulatedGameTest(visuals), testFolder_(std::getenv("PELLORAN_DATA_DIR")) {}
    ~ScriptedPlay() override { setenv("PELLORAN_DATA_DIR", testFolder_.c_str(), 1); }
    void TestBody() override {}

    // The player's record, as its save file would hold it, after every simulated minute. Each play starts a
    // new player in a data folder of its own.
    std::vector<std::string> RecordEveryMinute(const std::string& folderName) {
        const std::filesystem::path folder = std::filesystem::path(testFolder_) / folderName;
        std::filesystem::create_directories(folder);
        setenv("PELLORAN_DATA_DIR", folder.c_str(), 1);
        MRnd::Seed(3);
        StartGame();
        simulator().collectMiniRewards = true;
        simulator().StartSimulation();
        std::vector<std::string> records;
        for (int minute = 0; minute < kMinutes; ++minute) {
            Step(kFramesPerMinute);
            records.push_back(save::ToText(field::SlotOf(*App::Player)));
        }
        ringsFilled = 0;
        for (UIClaimGenerator* bubble : engine::SceneManager::FindObjectsOfType<UIClaimGenerator>())
            ringsFilled += bubble->RingProgress() > 0 ? 1 : 0;
        return records;
    }

    int ringsFilled = 0;

private:
    std::string testFolder_;
};

TEST(HeadlessVisualsTest, AHeadlessPlayKeepsTheRecordOfTheWindowsPlayMinuteByMinuteWithoutItsVisualWork) {
    std::vector<std::string> headless;
    int headlessBubbles = 0;
    {
        ScriptedPlay play(Visuals::Skipped);
        headless = play.RecordEveryMinute("headless");
        headlessBubbles = play.ringsFilled;
    }
    std::vector<std::string> window;
    int windowBubbles = 0;
    {
        ScriptedPlay play(Visuals::AsInWindow);
        window = play.RecordEveryMinute("window");
        windowBubbles = play.ringsFilled;
    }

    ASSERT_EQ(headless.size(), window.size());
    for (std::size_t minute = 0; minute < headless.size(); ++minute)
        EXPECT_EQ(headless[minute], window[minute]) << "the records part after minute " << minute + 1;
    EXPECT_NE(headless.front(), headless.back()) << "the play moves the record on";
    EXPECT_GT(windowBubbles, 0) << "the window's bubbles fill their rings";
    EXPECT_EQ(headlessBubbles, 0) << "a headless run leaves the bubbles alone";
}

}  // namespace

/*
 * Exercises the developer tools: the debug panel, the simulator panel, the warning about the daily
 * reset and the volume rows. The panel fixture enables the tools before a test calls StartGame,
 * and the panels are then looked up by type, even when hidden. Tests call the panels' methods
 * directly and read the outcome from events, the player, the log or a recording sound device.
 * SaveManager::isClearingData is shared by the whole process, so a test that ends with it set puts
 * it back to false.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <ostream>

#include "core/App.h"
#include "core/Events.h"
#include "core/IntExtensions.h"
#include "core/Player.h"
#include "core/SaveManager.h"
#include "core/audio/AudioEntry.h"
#include "core/config/ConfigManager.h"
#include "economy/generators/GeneratorConfig.h"
#include "engine/Application.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/SoundFolder.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "presentation/audio/AudioManager.h"
#include "tests/support/RecordingAudio.h"
#include "tests/tools/SimulatedGame.h"
#include "tools/Simulator.h"
#include "tools/debug/DebugAudioRows.h"
#include "tools/debug/DebugPanel.h"
#include "tools/debug/SimulatorPanel.h"
#include "tools/debug/TimeDebugger.h"

namespace {

class DebugPanelTest : public SimulatedGameTest {
protected:
    // Has to come before StartGame: without developer tools the game is expected to have no panel
    // to find.
    DebugPanelTest() { engine::Application::EnableDeveloperTools(true); }

    // Passing true includes inactive objects, which is needed because the panel starts hidden.
    // Usable only after StartGame, since the result is dereferenced unchecked.
    DebugPanel& panel() { return *engine::SceneManager::FindObjectOfType<DebugPanel>(true); }
    double Coins() const { return App::Player->inventory.GetAmount(kCoins); }
};

TEST_F(DebugPanelTest, BuildAllBuysAndRaisesEveryBuildingToTheLastLevelOnceEachForFree) {
    StartGame();
    // Events are counted per building, so the test tells one jump to the last level, a single
    // upgrade event, from a climb that reports every level.
    std::map<uint64_t, int> bought;
    std::map<uint64_t, int> upgraded;
    auto buying = Events::OnGeneratorBought.Add([&](uint64_t id) { ++bought[id]; });
    auto upgrading = Events::OnGeneratorUpgraded.Add([&](uint64_t id) { ++upgraded[id]; });
    const double coinsBefore = Coins();

    panel().BuildAll();

    const auto buildings = App::Configs->GetAll<GeneratorConfig>();
    ASSERT_FALSE(buildings.empty());
    for (const GeneratorConfig* building : buildings) {
        // Indexing gives 0 for a building that raised no event, so a skipped one fails here as 0
        // against 1.
        EXPECT_EQ(bought[building->id], 1) << building->title;
        EXPECT_EQ(upgraded[building->id], 1) << building->title;
        EXPECT_EQ(App::Player->generators.GetData(building->id)->level, Generator::MAX_LEVEL)
            << building->title;
    }
    EXPECT_EQ(Coins(), coinsBefore);
}

TEST_F(DebugPanelTest, PrestigeGivesThePointsTheIslandAsksFor) {
    StartGame();
    // Makes sure the points are really missing at first; otherwise the check after Prestige would
    // prove nothing.
    ASSERT_FALSE(App::Player->prestige.AreCriteriaMet());
    panel().Prestige();
    EXPECT_TRUE(App::Player->prestige.AreCriteriaMet());
}

TEST_F(DebugPanelTest, ToggleShowsAndHidesThePanelInADevelopmentBuild) {
    StartGame();
    ASSERT_FALSE(panel().GameObject().ActiveSelf());
    panel().Toggle();
    EXPECT_TRUE(panel().GameObject().ActiveSelf());
    panel().Toggle();
    EXPECT_FALSE(panel().GameObject().ActiveSelf());
}

TEST_F(SimulatedGameTest, APlayersRunHasNoDeveloperToolsUnlessAskedFor) {
    StartGame();
    EXPECT_EQ(engine::SceneManager::FindObjectOfType<DebugPanel>(true), nullptr);
    EXPECT_EQ(engine::SceneManager::FindObjectOfType<SimulatorPanel>(true), nullptr);
}

TEST_F(DebugPanelTest, ClearingTheDataAsksForASecondTapAndClosingThePanelTakesTheQuestionBack) {
    StartGame();
    panel().Toggle();
    // Finds the button by its wording, in either capitalisation, because the caption changes with
    // the question. The fallback text makes a missing button show up plainly in the failed
    // comparison.
    const auto caption = [] {
        for (engine::Text* text : engine::SceneManager::FindObjectsOfType<engine::Text>(true)) {
            if (text->text.find("clear data") != std::string::npos ||
                text->text.find("Clear data") != std::string::npos)
                return text->text;
        }
        return std::string("(no clear-data button)");
    };

    // The first call only puts the question; a second one in a row would confirm it.
    panel().ClearDataWhenConfirmed();
    EXPECT_FALSE(SaveManager::isClearingData) << "one tap clears nothing";
    EXPECT_EQ(caption(), DebugPanel::kConfirmCaption);

    // Closes the panel and opens it again, after which the next call counts as a first tap once
    // more.
    panel().Toggle();
    panel().Toggle();
    EXPECT_EQ(caption(), DebugPanel::kClearDataCaption);
    panel().ClearDataWhenConfirmed();
    EXPECT_FALSE(SaveManager::isClearingData) << "the question was taken back when the panel closed";

    // The call before this one asked again and the panel stayed open, so this one confirms.
    panel().ClearDataWhenConfirmed();
    EXPECT_TRUE(SaveManager::isClearingData);
    SaveManager::isClearingData = false;
}

TEST_F(DebugPanelTest, TheSimulatorPanelRunsOnlyWhenAskedAndThenOnACopyOfThePlayer) {
    StartGame();
    auto& panel = *engine::SceneManager::FindObjectOfType<SimulatorPanel>(true);
    panel.Toggle();
    // Two frames pass so that a run started by merely opening the panel would have begun by now.
    Step(2);
    ASSERT_FALSE(simulator().IsRunning()) << "opening the panel starts nothing";

    panel.StartRun();
    Step();

    EXPECT_TRUE(simulator().IsRunning());
    // The flag is expected to be set during a run, as it keeps the simulated progress out of the
    // player's save. The save file checked next has to exist already, holding the real player.
    EXPECT_TRUE(SaveManager::isClearingData) << "nothing of the run reaches the save";
    EXPECT_TRUE(std::filesystem::exists(SaveManager::FilePath())) << "the player was saved before the run";
    panel.StopRun();
    SaveManager::isClearingData = false;
}

// One moment of the local day, in seconds since local midnight, and the seconds from it to the
// next four o'clock. The scenario also serves as the test's name.
struct ResetCase {
    const char* scenario;
    int localSecondsOfDay;
    int secondsToReset;
};

// GoogleTest finds this overload by its name and uses it to print the parameter, instead of
// dumping the struct's bytes.
void PrintTo(const ResetCase& resetCase, std::ostream* out) {
    *out << resetCase.scenario;
}

// Needs only the manual clock and the captured log, so no game is started.
class TimeDebuggerTest : public HeadlessEngineTest, public ::testing::WithParamInterface<ResetCase> {};

TEST_P(TimeDebuggerTest, WarnsWithTheTimeUntilTheNextFourOClock) {
    clock.SetLocalOffset(-5 * 3600);
    clock.Advance(0.02);
    // The base is a multiple of 86,400 and so a midnight in UTC. Adding five hours cancels the
    // local offset of minus five: for AtFour it is 09:00 UTC and 04:00 local time, which shows
    // that the reset follows local time.
    clock.SetUnixSeconds(1'699'920'000 + GetParam().localSecondsOfDay + 5 * 3600);

    TimeDebugger::Mid1(0);

    EXPECT_TRUE(logs.Contains(engine::log::Level::Warning, IntExtensions::Time(GetParam().secondsToReset)));
}

// Before four the reset is still to come today: from 3:00 it is one hour. At exactly four it is a
// full day away, not zero, and from 22:00 it is six hours, across midnight.
INSTANTIATE_TEST_SUITE_P(Cases, TimeDebuggerTest,
                         ::testing::Values(ResetCase{"BeforeFour", 3 * 3600, 3600},
                                           ResetCase{"AtFour", 4 * 3600, 24 * 3600},
                                           ResetCase{"Evening", 22 * 3600, 6 * 3600}),
                         [](const auto& test) { return std::string(test.param.scenario); });

// The sound rows, heard through a recording device that holds the built sounds.
class DebugAudioRowsTest : public DebugPanelTest {
protected:
    // The clips are loaded before StartGame, so the device already knows the game's sounds when
    // the first one is asked for.
    DebugAudioRowsTest() { device.LoadClips(engine::SoundFolder()); }

    RecordingAudio device;
};

TEST_F(DebugAudioRowsTest, EverySoundHasARowWhoseSliderSetsItsVolumeWhereItPlays) {
    StartGame();
    panel().Toggle();
    Step();
    auto* rows = engine::SceneManager::FindObjectOfType<DebugAudioRows>(true);
    ASSERT_NE(rows, nullptr);
    std::vector<engine::Slider*> sliders;
    rows->audioContent->GetComponentsInChildren(sliders, true);
    const std::vector<AudioEntry*> entries = App::Configs->GetAll<AudioEntry>();
    ASSERT_EQ(sliders.size(), entries.size());
    // The sliders come in the same order as the entries, and the rest of the test relies on that
    // to find a sound's row by its index.
    for (std::size_t i = 0; i < entries.size(); ++i) EXPECT_FLOAT_EQ(sliders[i]->Value(), entries[i]->volume);

    const auto click = std::ranges::find(entries, std::string("buttonClick"), &AudioEntry::name);
    ASSERT_NE(click, entries.end());
    // Played before its slider moves, so there is a sounding voice for the new volume to reach. No
    // frame passes in between, so the click is still the last one-shot recorded.
    AudioManager::Instance()->PlaySFX(*click);
    const std::size_t row = static_cast<std::size_t>(click - entries.begin());
    sliders[row]->SetValue(0.2f);

    EXPECT_FLOAT_EQ((*click)->volume, 0.2f);
    EXPECT_FLOAT_EQ(device.OneShots().back().volume, 0.2f);
    std::vector<engine::Text*> labels;
    rows->audioContent->GetComponentsInChildren(labels, true);
    // Moving the slider also rewrites the row's label, with the volume to two decimals.
    EXPECT_NE(std::ranges::find(labels, std::string("buttonClick - 0.20"), &engine::Text::text),
              labels.end());

    const auto music = std::ranges::find(entries, std::string("musicTrack_01"), &AudioEntry::name);
    ASSERT_NE(music, entries.end());
    sliders[static_cast<std::size_t>(music - entries.begin())]->SetValue(0.1f);
    // 90 frames let the fade finish. The level read next is fade times volume, so it is 0.1 only
    // when the fade stands at 1, and at() throws if the track cannot be heard.
    StepSeconds(1.5);
    EXPECT_NEAR(device.AudibleLoops(engine::AudioGroup::Music).at((*music)->clips.front()), 0.1f, 1e-4);
}

}  // namespace

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "core/App.h"
#include "core/Epoch.h"
#include "core/Events.h"
#include "core/IntExtensions.h"
#include "core/Player.h"
#include "core/rewards/StateRequirements.h"
#include "engine/DataFolder.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "services/ads/StandInAdVideo.h"
#include "tests/support/InstantRewardedVideo.h"
#include "tests/tools/SimulatedGame.h"
#include "tools/Simulator.h"
#include "tools/simulator/PurchasePolicy.h"

namespace {

constexpr int kDay = 86400;

using SimulatorTest = SimulatedGameTest;

TEST_F(SimulatorTest, WhileRunningTheGameClockIsTheSimulatedOneAndStoppingHandsItBack) {
    StartGame();
    simulator().simulationSpeed = 10;
    const Timestamp realStart = Epoch::Timestamp();

    simulator().StartSimulation();
    StepSeconds(1);
    clock.Advance(3600);  // an hour of real time means nothing to the simulated clock
    const Timestamp simulatedAfterOneSecond = Epoch::Timestamp();
    const float scaleWhileRunning = engine::Time::TimeScale();
    simulator().StopSimulation();
    clock.Advance(0.02);

    EXPECT_EQ(scaleWhileRunning, 10);
    EXPECT_EQ(simulatedAfterOneSecond, realStart + 10);
    EXPECT_FALSE(Simulator::active);
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_EQ(Epoch::Timestamp(), static_cast<int>(clock.UnixSeconds()));
}

TEST_F(SimulatorTest, ARunOnANewPlayerCompletesTheTutorialFirst) {
    StartGame();
    ASSERT_FALSE(App::Player->tutorial.IsCompleted());
    simulator().StartSimulation();
    EXPECT_TRUE(App::Player->tutorial.IsCompleted());
}

TEST_F(SimulatorTest, TheDailyResetFollowsTheSimulatedTimeOfDay) {
    clock.SetLocalOffset(3600);
    clock.Advance(0.02);
    clock.SetUnixSeconds(1'699'920'000 + 3 * 3600 + 59 * 60 - 3600);  // 03:59 local
    StartGame();
    simulator().StartSimulation();
    Epoch::ForceUpdateGlobalResetTime();
    const int64_t untilResetAtStart = Epoch::GlobalResetTimestamp() - Simulator::timeStamp;

    simulator().SkipDay();                                 // the same time of day, a simulated day later
    clock.SetUnixSeconds(clock.UnixSeconds() + 8 * 3600);  // while real time is near noon
    clock.Advance(0.02);
    Epoch::ForceUpdateGlobalResetTime();

    EXPECT_LE(untilResetAtStart, 60);
    EXPECT_EQ(Epoch::GlobalResetTimestamp() - Simulator::timeStamp, untilResetAtStart);
}

// After each play period the game goes away for a day: paused, the clock moved, resumed, so the offline
// income pays the day (up to the storage) as it would for a player, and the save is written on the way.
TEST_F(SimulatorTest, APlayPeriodEndsWithADayAwayPaidAsOfflineIncome) {
    StartGame();
    simulator().sessionDuration = 1;
    std::vector<bool> pauses;
    double waitingOnReturn = 0;
    auto listening = Events::OnAppPaused.Add([&](bool paused) {
        pauses.push_back(paused);
        if (!paused) waitingOnReturn = App::Player->offlineIncome.TotalAmountProducedOffline();
    });
    simulator().StartSimulation();
    const Timestamp start = Simulator::timeStamp;

    StepSeconds(61);

    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    EXPECT_GE(Simulator::timeStamp - start, kDay + 60);
    EXPECT_TRUE(logs.Contains("Time offline: (" + IntExtensions::Time(kDay) + ")"));
    EXPECT_GT(waitingOnReturn, 0);
    EXPECT_EQ(App::Player->offlineIncome.TotalAmountProducedOffline(), 0)
        << "the loop took the popup's amount";
    EXPECT_TRUE(std::filesystem::exists(engine::DataFolder::Path() / "sv.data"));
}

// Every free gift of the day is a video watched; a run with ads takes one a pass until the ladder is climbed.
TEST_F(SimulatorTest, WithAdsTheFreeGemsOfTheDayAreTakenOneVideoAtATime) {
    StartGame();
    auto videos = std::make_unique<InstantRewardedVideo>();
    InstantRewardedVideo& watched = *videos;
    RewardedVideo::Install(std::move(videos));
    Shop& shop = App::Player->shop;
    ASSERT_GT(shop.MaxFreeAdGems(), 0);

    simulator().useAds = true;
    simulator().StartSimulation();
    StepSeconds(5);

    EXPECT_EQ(shop.usedAdGems, shop.MaxFreeAdGems());
    EXPECT_EQ(std::ranges::count(watched.placements, "add_hc_for_ad"), shop.MaxFreeAdGems());
    RewardedVideo::Install(nullptr);
}

// The stand-in network's videos take their countdown; the simulated player closes each once it has paid.
TEST_F(SimulatorTest, WithAdsTheStandInNetworksVideosArePaidAndClosed) {
    StartGame();
    simulator().useAds = true;
    simulator().StartSimulation();

    StepSeconds(40);

    EXPECT_GE(App::Player->shop.usedAdGems, 2);
    EXPECT_LE(engine::SceneManager::FindObjectsOfType<StandInAdVideo>().size(), 1u)
        << "watched videos are closed";
}

// The new player's ship goes out on the shortest expedition, comes home on the claim and goes out on the
// next; quests that reach their targets are claimed on the way.
TEST_F(SimulatorTest, ShipsSailTheShortestExpeditionsFirstAndQuestsAreClaimed) {
    StartGame();
    simulator().simulationSpeed = 10;
    simulator().duration = 20 * 60;
    simulator().StartSimulation();

    RunUntilStopped(60 * 60 * 3);

    const auto byName = [](const char* name) {
        for (auto& [id, record] : App::Player->expeditions.data)
            if (record.Config() && record.Config()->name == name) return &record;
        return static_cast<Expedition*>(nullptr);
    };
    ASSERT_NE(byName("Expedition reef fishing"), nullptr);
    EXPECT_EQ(byName("Expedition reef fishing")->state, ExpeditionState::Completed);
    EXPECT_TRUE(byName("Expedition driftwood run")->IsRunning());
    int claimed = 0;
    for (auto& [id, quest] : App::Player->quests.data) {
        EXPECT_FALSE(quest.Progress() >= 1 && quest.state != QuestState::Completed) << "quest " << id;
        claimed += quest.state == QuestState::Completed;
    }
    EXPECT_GT(claimed, 0);
}

struct SaveUpCase {
    const char* scenario;
    int hutLevel;
    bool upgrades;
};

void PrintTo(const SaveUpCase& saveUpCase, std::ostream* out) {
    *out << saveUpCase.scenario;
}

class SimulatorSaveUpTest : public SimulatedGameTest, public ::testing::WithParamInterface<SaveUpCase> {};

// The grove costs 100: at level 1 the hut earns 1 a second (100 s away), at level 20 it earns 20 (5 s away).
TEST_P(SimulatorSaveUpTest, TheUpgradeStepSavesUpForABuildingUnderTenSecondsOfIncome) {
    StartGame();
    GeneratorsManager& generators = App::Player->generators;
    ASSERT_TRUE(generators.Buy(kFishingHut, true));
    for (int level = 1; level < GetParam().hutLevel; ++level) generators.Upgrade(kFishingHut, true);
    Step();  // the income of the new level is read on the next frame
    App::Player->inventory.AddItem(kCoins, 50);
    const int levelBefore = generators.GetData(kFishingHut)->level;

    const int upgrades = InOrderPolicy().UpgradeBuildings(generators);

    EXPECT_EQ(upgrades > 0, GetParam().upgrades);
    EXPECT_EQ(generators.GetData(kFishingHut)->level > levelBefore, GetParam().upgrades);
}

INSTANTIATE_TEST_SUITE_P(Cases, SimulatorSaveUpTest,
                         ::testing::Values(SaveUpCase{"GroveFarAway", 1, true},
                                           SaveUpCase{"GroveClose", 20, false}),
                         [](const auto& test) { return std::string(test.param.scenario); });

// A tiny first island: 20 000 points take the prestige, so a short run reaches the second island.
TEST_F(SimulatorTest, WithPrestigeOnAShortRunReachesTheSecondIsland) {
    Overwrite(kBalance,
              R"({"prestige": {"superPrestigeMultiplier": 2, "superPrestigePrice": 200, "baseMultiplier": 1.5,
                  "multiplierIncrement": 0.25, "prestigueThresholdScaling": 1, "maxMultiplier": 4,
                  "thresholds": [20000, 400000, 8000000]}})");
    StartGame();
    simulator().doPrestige = true;
    simulator().simulationSpeed = 2;
    auto secondIsland = std::make_shared<PrestigeLevelRequirement>();
    secondIsland->level = 2;
    simulator().requirement = secondIsland;

    simulator().StartSimulation();
    RunUntilStopped(60 * 60 * 5);

    EXPECT_EQ(App::Player->prestige.level, 2);
    EXPECT_TRUE(engine::SceneManager::IsLoaded("level_02"));
    const auto& log = simulator().prestigeProgress;
    EXPECT_TRUE(std::ranges::any_of(
        log, [](const std::string& line) { return line.starts_with("Prestige lvl: 2 | "); }));
    const auto& milestones = simulator().Record().Milestones();
    EXPECT_EQ(std::ranges::count(milestones, Milestone::Kind::Prestige, &Milestone::kind), 1);
    EXPECT_FALSE(simulator().isDuringPrestige);
}

TEST_F(SimulatorTest, ARunLimitedInSimulatedTimeStopsThereWithAProgressLineEachMinute) {
    StartGame();
    simulator().simulationSpeed = 10;
    simulator().duration = 300;
    simulator().StartSimulation();

    RunUntilStopped(60 * 60);

    EXPECT_EQ(simulator().ElapsedSeconds(), 300);
    const auto& log = simulator().prestigeProgress;
    EXPECT_EQ(std::ranges::count_if(
                  log, [](const std::string& line) { return line.find("Bought") == std::string::npos; }),
              5);
    EXPECT_EQ(simulator().Record().Samples().size(), 6u) << "a sample each minute and one at the end";
}

TEST(RunRecordTest, TheLongestWaitIsTheLongestStretchOfPlayBetweenTwoActions) {
    RunRecord record;
    for (int seconds : {0, 5, 20, 22}) record.NoteAction(seconds);
    record.NoteTimeAway(kDay);
    record.NoteAction(kDay + 30);
    EXPECT_EQ(record.LongestWait(), 15);
    EXPECT_EQ(record.LongestWaitStart(), 5);
}

TEST(RunRecordTest, EachIslandKeepsTheLongestWaitThatBeganInItsFirstHalfHour) {
    RunRecord record;
    // The first island: waits of 40 s and 80 s, then one a minute to its thirtieth minute and a wait of 10
    // minutes that begins only then.
    for (int seconds : {0, 40}) record.NoteAction(seconds);
    for (int seconds = 120; seconds <= RunRecord::kOpeningSeconds; seconds += 60) record.NoteAction(seconds);
    record.NoteAction(2400);
    // The second island from its prestige at 2500: waits of 20 s and 90 s, one a minute past its opening,
    // then a long one.
    record.AddMilestone(Milestone::Kind::Prestige, "2", 2500);
    for (int seconds : {2520, 2610}) record.NoteAction(seconds);
    for (int seconds = 2670; seconds <= 4350; seconds += 60) record.NoteAction(seconds);
    record.NoteAction(5000);

    EXPECT_EQ(record.OpeningWaits(), (std::vector<int>{80, 90}));
    EXPECT_EQ(record.LongestWait(), 650);
}

}  // namespace

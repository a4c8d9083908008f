#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/App.h"
#include "core/Player.h"
#include "core/SaveManager.h"
#include "economy/offline/OfflineProduction.h"
#include "engine/headless/HeadlessBackend.h"
#include "presentation/windows/WindowManager.h"
#include "tests/support/WholeGameTest.h"

namespace {

constexpr uint64_t kFishingHut = 638400000000003001;

// The player's own buildings, noting every absence the offline income counts.
class CountedAbsences : public OfflineProduction {
public:
    explicit CountedAbsences(std::vector<int>& counted) : counted_(counted) {}

    std::vector<BuildingIncome> CalculateProducedAmountInTime(int seconds) override {
        counted_.push_back(seconds);
        return OfflineProduction::CalculateProducedAmountInTime(seconds);
    }
    void SkipTime(int seconds) override {
        counted_.push_back(seconds);
        OfflineProduction::SkipTime(seconds);
    }

private:
    std::vector<int>& counted_;
};

// The whole game on the shipped content, quit and started again on one save file, the way a player opens
// and closes it. A player past the tutorial has a fishing hut.
class GameRestartTest : public WholeGameTest {
protected:
    GameRestartTest() {
        OfflineProduction::Install(std::make_unique<CountedAbsences>(counted_));
        App::Player->tutorial.CompleteAll();
        EXPECT_TRUE(App::Player->generators.Buy(kFishingHut, true));
        StepSeconds(5);
    }

    ~GameRestartTest() override {
        Quit();
        SaveManager::DeleteAll();
        OfflineProduction::Install(nullptr);
    }

    // The window is closed: the engine shuts down as it does when the program ends.
    void Quit() {
        if (!running_) return;
        engine->Shutdown();
        engine = std::make_unique<engine::Engine>(std::make_unique<engine::HeadlessBackend>());
        running_ = false;
    }

    // The process dies: nothing of the run is written after its last save.
    void Kill() {
        SaveManager::isClearingData = true;
        Quit();
        SaveManager::isClearingData = false;
    }

    // Starts the program again after `away` seconds and returns the absences it counted.
    std::vector<int> StartAfter(int away) {
        Quit();
        clock.Advance(away);
        counted_.clear();
        introSeconds_ = StartGame();
        running_ = true;
        return counted_;
    }

    // Starting includes the island's intro, which the clock counts too.
    int IntroSeconds() const { return introSeconds_; }

private:
    std::vector<int> counted_;
    bool running_ = true;
    int introSeconds_ = 0;
};

TEST_F(GameRestartTest, AnAbsenceIsPaidOnceHoweverOftenTheGameIsStartedAgain) {
    const std::vector<int> first = StartAfter(3600);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_GE(first[0], 3600);
    EXPECT_LE(first[0], 3600 + IntroSeconds());
    EXPECT_TRUE(App::Windows->IsOpened(WindowID::OfflineIncomePopup));

    for (int start = 2; start <= 3; ++start) {
        const std::vector<int> again = StartAfter(0);
        ASSERT_EQ(again.size(), 1u) << "start " << start;
        EXPECT_LE(again[0], IntroSeconds()) << "start " << start << " counted the hour again";
        EXPECT_FALSE(App::Windows->IsOpened(WindowID::OfflineIncomePopup)) << "start " << start;
    }
}

TEST_F(GameRestartTest, PlayBeforeAQuitIsNotCountedAsAbsence) {
    StepSeconds(600);
    const std::vector<int> counted = StartAfter(150);
    ASSERT_EQ(counted.size(), 1u);
    EXPECT_GE(counted[0], 150);
    EXPECT_LE(counted[0], 150 + IntroSeconds()) << "the ten minutes of play were counted as time away";
}

// The debug panel's "Clear data and quit" stops every save of its run; the game started after it saves again
// (the save files go first, so that its own write shows).
TEST_F(GameRestartTest, TheStartAfterClearingTheDataSavesAgain) {
    SaveManager::isClearingData = true;
    SaveManager::DeleteAll();

    StartAfter(60);
    Quit();

    EXPECT_TRUE(std::filesystem::exists(SaveManager::FilePath()));
}

TEST_F(GameRestartTest, AKilledGameCountsAtMostOneAutosaveIntervalExtra) {
    StepSeconds(20 * 60);
    Kill();
    const std::vector<int> counted = StartAfter(3600);
    ASSERT_EQ(counted.size(), 1u) << "the killed run's last autosave holds the player";
    EXPECT_GE(counted[0], 3600);
    EXPECT_LE(counted[0], 3600 + 30 + IntroSeconds());
}

}  // namespace

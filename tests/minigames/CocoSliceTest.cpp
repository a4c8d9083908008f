/*
 * Tests the coconut slicing game at three levels: the combo scoring alone, the scene played with
 * scripted fingers, and a whole run started from the island and paid out in coins. The scene tests
 * stop the spawner and throw their own coconuts, so that hits and points can be predicted. Throws
 * and swipes are given in playfield coordinates with y up, and Screen flips them for the input.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "activities/minigames/CocoSliceComponent.h"
#include "activities/minigames/CocoSliceGame.h"
#include "activities/minigames/CocoSliceScore.h"
#include "core/Events.h"
#include "engine/Time.h"
#include "presentation/minigames/MiniGameScenes.h"
#include "tests/minigames/MiniGamesFixture.h"

namespace {

struct ComboCase {
    const char* name;
    std::vector<double> sliceTimes;
    std::vector<int> gains;
    int lastCombo;

    // These names contain spaces, which GoogleTest does not allow in test names, so they appear
    // only through this printer.
    friend void PrintTo(const ComboCase& c, std::ostream* out) { *out << '"' << c.name << '"'; }
};

class CocoComboTest : public ::testing::TestWithParam<ComboCase> {};

TEST_P(CocoComboTest, QuickSlicesBuildTheComboAndASlowOneStartsAgain) {
    const ComboCase& c = GetParam();
    CocoSliceScore score;
    std::vector<int> gains;
    int total = 0;
    for (double time : c.sliceTimes) {
        // Hit depends on the time of the slice before it, so the times have to be passed in order.
        gains.push_back(score.Hit(time).gained);
        total += gains.back();
    }
    EXPECT_EQ(gains, c.gains);
    EXPECT_EQ(score.points, total);
    EXPECT_EQ(score.comboCounter, c.lastCombo);
}

// A slice pays 10 times the combo counter, and 10 while the counter is 0 or 1: five quick slices
// count 0, 1, 2, 3, 4 and pay 10, 10, 20, 30, 40. Gaps of 0.5 s keep the chain and 0.6 s breaks
// it. The last case shows that a slice early in the run is not taken as following another.
INSTANTIATE_TEST_SUITE_P(
    Chains, CocoComboTest,
    ::testing::Values(ComboCase{"three slices 0.3 s apart", {2, 2.3, 2.6}, {10, 10, 20}, 2},
                      ComboCase{"a long quick chain", {2, 2.5, 3, 3.5, 4}, {10, 10, 20, 30, 40}, 4},
                      ComboCase{"a slice 0.6 s later starts again", {2, 2.3, 2.6, 3.2}, {10, 10, 20, 10}, 0},
                      ComboCase{"the first slice of the run", {0.2}, {10}, 0}));

// The coconut scene on the 1080×1920 headless screen, where a playfield unit is a pixel and y points up.
class CocoSliceTest : public MiniGamesFixture {
protected:
    // The scenes are registered before one is loaded by name, and the component exists only after
    // that load.
    CocoSliceTest() {
        RegisterMiniGameScenes();
        engine::SceneManager::Load(CocoSliceGame::kSceneName);
        game = engine::SceneManager::FindObjectOfType<CocoSliceComponent>();
        // The test throws its own coconuts.
        game->StopSpawner();
        tokens.push_back(Events::OnCocoSliceHit.Add([this](engine::Vec3 at) { hits.push_back(at); }));
    }

    // Input has y pointing down, so playfield height 1000 becomes screen y 920.
    static engine::Vec2 Screen(engine::Vec2 playfield) { return {playfield.x, 1920 - playfield.y}; }

    // A coconut at rest at the point, about to fall.
    void Drop(engine::Vec2 at) {
        Coconut coconut;
        coconut.launchPosition = at;
        game->Throw(coconut);
    }

    // A finger across the screen at a playfield height, from one side to the other in one frame.
    void SwipeAcross(float height) {
        // The finger jumps from x 60 to 1020 in a single move, so a coconut in between is hit only
        // because the blade tests the whole segment and not just the finger's positions.
        engine::Input::FingerDown(1, Screen({60, height}));
        Step();
        engine::Input::FingerMove(1, Screen({1020, height}));
        Step();
        engine::Input::FingerUp(1, Screen({1020, height}));
        Step();
    }

    CocoSliceComponent* game = nullptr;
    std::vector<engine::Vec3> hits;
    // Declared after hits, so the subscriptions go before the vector their listener fills.
    std::vector<engine::Subscription> tokens;
};

TEST_F(CocoSliceTest, ASwipeAcrossTwoCoconutsSlicesBothAndBuildsTheCombo) {
    Drop({300, 1000});
    Drop({800, 1000});

    SwipeAcross(1000);

    // Two slices pay 10 + 10 and leave the counter at 1, which is not yet shown as a combo; each
    // coconut leaves two halves.
    EXPECT_EQ(hits.size(), 2u);
    EXPECT_TRUE(game->Coconuts().empty());
    EXPECT_EQ(game->Halves().size(), 4u);
    EXPECT_EQ(game->Points(), 20);
    EXPECT_EQ(game->Score().comboCounter, 1);
    EXPECT_FALSE(game->ComboShown());

    // A short pause that stays within the combo time, so the third slice raises the counter to 2
    // and pays 20, making 40.
    Step(10);
    Drop({540, 1000});
    SwipeAcross(1000);

    EXPECT_EQ(game->Points(), 40);
    EXPECT_TRUE(game->ComboShown());
    EXPECT_EQ(game->Score().comboCounter, 2);
}

TEST_F(CocoSliceTest, TheBladeMissesACoconutItsPathDoesNotCross) {
    Drop({540, 1400});

    SwipeAcross(900);

    EXPECT_TRUE(hits.empty());
    EXPECT_EQ(game->Coconuts().size(), 1u);
}

TEST_F(CocoSliceTest, AFingerHeldStillDoesNotSliceACoconutThatFliesIntoIt) {
    engine::Input::FingerDown(1, Screen({540, 1000}));
    Step();
    Coconut coconut;
    coconut.launchPosition = {540, 600};
    coconut.launchVelocity = {0, 1500};
    game->Throw(coconut);

    // Steps long enough for the coconut to fly up towards the finger. The finger does not move, so
    // it draws no path that could cut.
    Step(40);
    engine::Input::FingerUp(1, Screen({540, 1000}));
    Step();

    EXPECT_TRUE(hits.empty());
    EXPECT_EQ(game->Points(), 0);
}

TEST_F(CocoSliceTest, TheClockRunsOutThenTheEndFollowsASecondLater) {
    int ends = 0;
    game->Init(2, [&ends] { ++ends; });
    // Stopped again after Init, as in the fixture, so that only the clock is at work.
    game->StopSpawner();

    StepSeconds(1.3);
    // The display rounds to the nearest second: 0.7 s left reads "01s", and 0.4 s left reads "00s"
    // further down.
    EXPECT_EQ(game->TimerText(), "01s");
    StepSeconds(0.3);
    EXPECT_EQ(game->TimerText(), "00s");
    StepSeconds(0.5);
    // After 2.1 s the round is over but the callback has not run; it comes about a second later,
    // and once only.
    EXPECT_FALSE(game->IsPlaying());
    EXPECT_EQ(ends, 0);
    StepSeconds(1);
    EXPECT_EQ(ends, 1);
}

TEST_F(CocoSliceTest, TheIslandPaysTheScoreAtItsShareOfTheIncomeWhenThePlayerQuits) {
    auto* config = App::Configs->Get<CocoSliveConfig>();
    config->normalIpsPerPointPct = 2;
    income.perSecond = 50;
    // The fixture's own scene has to go first, so that the component found further down belongs to
    // the run StartGame begins.
    engine::SceneManager::Unload(CocoSliceGame::kSceneName);
    Step();
    auto& island = engine::SceneManager::CreateObject("Coconut slice").AddComponent<CocoSliceGame>();
    island.config = config;
    std::vector<uint64_t> ended;
    tokens.push_back(Events::OnMiniGameEnded.Add([&ended](uint64_t id) { ended.push_back(id); }));
    const double before = Coins();

    island.StartGame(false);
    StepSeconds(0.2);
    // The pointer set by the fixture died with the unloaded scene, so it is fetched anew before
    // Drop uses it.
    game = engine::SceneManager::FindObjectOfType<CocoSliceComponent>();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(game->IsPlaying());
    game->StopSpawner();
    Drop({300, 1000});
    Drop({800, 1000});
    SwipeAcross(1000);
    Step(10);
    Drop({540, 1000});
    SwipeAcross(1000);
    // The quit button, top right.
    Tap({950, 110});
    Step();

    EXPECT_EQ(ended, std::vector<uint64_t>{config->id});
    // Income of 50 a second times 2 percent is 1 coin a point, and the three slices make 10 + 10 +
    // 20 = 40 points, so 40 coins.
    EXPECT_DOUBLE_EQ(Coins() - before, 50.0 * 2 / 100 * 40);
    EXPECT_FALSE(engine::SceneManager::IsLoaded(CocoSliceGame::kSceneName));
}

}  // namespace

/*
 * Checks fishing on three levels: a bare FishingRound stepped with a fixed frame time, the fishing
 * scene played through screen taps, and FishingGame started from the island. The scene tests share
 * one fixture that loads the scene, hands the controller an end callback and counts its calls in
 * `ends`. A tap casts, the throw runs its time, and then a round exists that can be reeled until
 * the fish is caught. The last test drops the fixture's scene and lets FishingGame load its own,
 * so that the start and end events and the coin balance can be checked around it.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "activities/minigames/FishingConfig.h"
#include "activities/minigames/FishingController.h"
#include "activities/minigames/FishingGame.h"
#include "activities/minigames/FishingRound.h"
#include "core/Events.h"
#include "core/MRnd.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "presentation/minigames/MiniGameScenes.h"
#include "presentation/minigames/UIMiniGameResult.h"
#include "tests/minigames/MiniGamesFixture.h"
#include "tests/minigames/ReelByHand.h"

namespace {

// The bare rounds get 1/60 s per step, so 60 steps make about one second of round time.
constexpr float kFrame = 1.f / 60;

struct NeverCaughtCase {
    const char* name;
    bool holding;
    bool fishJumpsUp;

    friend void PrintTo(const NeverCaughtCase& c, std::ostream* out) { *out << '"' << c.name << '"'; }
};

class FishingNeverCaughtTest : public ::testing::TestWithParam<NeverCaughtCase> {};

// A fish that swims to the end of its track away from the band is never caught, and the band never leaves its
// reach of the track's ends.
TEST_P(FishingNeverCaughtTest, TheMeterDrainsAndNothingIsCaughtWhileTheBandStaysAwayFromTheFish) {
    const NeverCaughtCase& c = GetParam();
    FishingConfig config;
    FishingRound round(config, 0);
    // A fixed answer takes the place of the round's own choice of direction, so the case alone
    // decides where the fish goes. The lambda refers to the test parameter, which outlives the
    // round.
    round.jumpsUp = [&c] { return c.fishJumpsUp; };

    bool caught = false;
    // 3600 frames of 1/60 s are one minute of play.
    for (int frame = 0; frame < 60 * 60; ++frame) {
        // After a catch the short circuit stops stepping the round, so a single catch is
        // remembered until the check below the loop.
        caught = caught || round.Step(kFrame, c.holding);
        // An assertion instead of an expectation ends the test at the first bad frame, where up to
        // 3600 failures would be reported otherwise.
        ASSERT_GE(round.BandPosition(), FishingRound::kBandHalfWidth);
        ASSERT_LE(round.BandPosition(), 1 - FishingRound::kBandHalfWidth);
    }

    EXPECT_FALSE(caught);
    // The comparison is exact: the drained meter has to stop at zero, not run below it.
    EXPECT_EQ(round.Meter(), 0);
}

INSTANTIATE_TEST_SUITE_P(Rounds, FishingNeverCaughtTest,
                         ::testing::Values(NeverCaughtCase{"reel never held, the fish rises", false, true},
                                           NeverCaughtCase{"reel always held, the fish dives", true, false}));

TEST(FishingRoundTest, TheReelMovesTheBandSlowlyDuringTheFirstSecond) {
    FishingConfig config;
    FishingRound early(config, 0);
    FishingRound late(config, 0);
    // One round idles through its first second so that both can then be reeled for the same 30
    // frames, one inside the slow start and one after it.
    for (int frame = 0; frame < 60; ++frame) late.Step(kFrame, false);
    const float lateStart = late.BandTarget();

    for (int frame = 0; frame < 30; ++frame) {
        early.Step(kFrame, true);
        late.Step(kFrame, true);
    }

    // The idle second's target is subtracted, which leaves what the 30 held frames added.
    EXPECT_LT(early.BandTarget(), late.BandTarget() - lateStart);
}

// The fishing scene on the headless screen, played through its buttons.
class FishingTest : public MiniGamesFixture {
protected:
    // The same button casts and reels, so one point serves both.
    static constexpr engine::Vec2 kCastAndReel{540, 1620};
    FishingTest() {
        // A fixed seed gives the scene the same random numbers on every run.
        MRnd::Seed(11);
        engine::SceneManager::CreateObject("Results").AddComponent<UIMiniGameResult>();
        RegisterMiniGameScenes();
        engine::SceneManager::Load(FishingGame::kSceneName);
        controller = engine::SceneManager::FindObjectOfType<FishingController>();
        // The callback counts instead of setting a flag, so an end that comes twice would show as
        // 2.
        controller->Initialize([this] { ++ends; });
        Step();
    }

    // Casts and waits for the line to be out.
    void Cast() {
        Tap(kCastAndReel);
        // The extra 0.1 s carries the wait past the end of the throw; before that the controller
        // has no round.
        StepSeconds(FishingController::kThrowSeconds + 0.1);
    }

    FishingController* controller = nullptr;
    int ends = 0;
};

TEST_F(FishingTest, ACastDoesNothingUntilTheLineIsOut) {
    Tap(kCastAndReel);
    EXPECT_EQ(controller->CurrentMode(), FishingController::Mode::Throw);
    EXPECT_EQ(controller->Round(), nullptr);

    StepSeconds(FishingController::kThrowSeconds + 0.1);
    EXPECT_EQ(controller->CurrentMode(), FishingController::Mode::Attack);
    ASSERT_NE(controller->Round(), nullptr);
    // The round begins with the meter half full, and the tolerance allows for the few frames it
    // has already run.
    EXPECT_NEAR(controller->Round()->Meter(), 0.5f, 0.02f);
}

TEST_F(FishingTest, AReelHeldWhileTheBandIsBelowTheFishCatchesItAndTheClaimEndsTheGame) {
    Cast();
    // The helper gets the frame step as a callback, so the reel is worked in the same frames as
    // the taps.
    ReelByHand(*controller, kCastAndReel, [this] { Step(); });

    ASSERT_EQ(controller->CurrentMode(), FishingController::Mode::Catch);
    StepSeconds(0.3);
    // Time is slowed shortly after the catch and has to be back at exactly 1 two seconds later, or
    // the island would inherit the slow motion.
    EXPECT_LT(engine::Time::TimeScale(), 1);
    StepSeconds(2);
    EXPECT_EQ(engine::Time::TimeScale(), 1);

    // The claim card names the fish and pays nothing; its button ends the game.
    auto* card = engine::SceneManager::FindObjectOfType<UIMiniGameResultCard>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->headlineText->text, "You caught a " + controller->Fish()->name + "!");
    EXPECT_FALSE(card->amountText->Owner().ActiveSelf());
    // The catch alone must not end the game; the end callback waits for the card's button.
    EXPECT_EQ(ends, 0);
    // The point is read from the button's own rectangle, so the tap follows the card if its layout
    // changes.
    Tap(card->Owner().FindChild("Continue")->GetComponent<engine::RectTransform>()->ScreenRect().Center());
    EXPECT_EQ(ends, 1);
}

TEST_F(FishingTest, TheExitButtonLeavesBeforeTheCast) {
    Tap({130, 110});

    EXPECT_EQ(ends, 1);
}

TEST_F(FishingTest, TheIslandLeavesTheSceneAndCountsTheGameWithoutPayingAnything) {
    // The constructor has already loaded the scene. It has to go first, or the later IsLoaded
    // check would pass without FishingGame doing anything. The fixture's `controller` belongs to
    // the unloaded scene and must not be used from here on.
    engine::SceneManager::Unload(FishingGame::kSceneName);
    Step();
    auto& island = engine::SceneManager::CreateObject("Fishing").AddComponent<FishingGame>();
    island.config = App::Configs->Get<FishingConfig>();
    std::vector<uint64_t> started, ended;
    // Declared after the vectors its handlers write to, so it is destroyed before them.
    std::vector<engine::Subscription> tokens;
    tokens.push_back(Events::OnMiniGameStarted.Add([&started](uint64_t id) { started.push_back(id); }));
    tokens.push_back(Events::OnMiniGameEnded.Add([&ended](uint64_t id) { ended.push_back(id); }));
    const double before = Coins();

    island.StartGame();
    StepSeconds(0.2);
    ASSERT_TRUE(engine::SceneManager::IsLoaded(FishingGame::kSceneName));
    Tap({130, 110});
    Step();

    // Comparing whole lists checks the id and also that the event came exactly once.
    EXPECT_EQ(started, std::vector<uint64_t>{island.config.id});
    EXPECT_EQ(ended, std::vector<uint64_t>{island.config.id});
    EXPECT_FALSE(engine::SceneManager::IsLoaded(FishingGame::kSceneName));
    EXPECT_EQ(Coins(), before);
}

}  // namespace

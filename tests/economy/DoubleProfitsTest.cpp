/*
 * Checks the profit boost that rewarded videos extend. A watched video raises the level and moves
 * the end of the boost on, and a registered timer clears the level two hours after the latest
 * video. The fixture supplies a video service whose videos end at once and publishes its own timer
 * registry through App::Timers, and Wait moves time and ticks that registry. The restart tests set
 * level and end by hand and call Initialize, as both are what a save keeps.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/App.h"
#include "core/Epoch.h"
#include "core/Events.h"
#include "core/TimersManager.h"
#include "core/save/SaveText.h"
#include "economy/boost/DoubleProfits.h"
#include "tests/economy/EconomyTestInputs.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/InstantRewardedVideo.h"

namespace {

constexpr int kHour = 3600;

// A boost record with a timer registry ticked as App ticks it, and videos that end at once.
class DoubleProfitsTest : public HeadlessEngineTest {
protected:
    DoubleProfitsTest() {
        App::Timers = &timers;
        auto service = std::make_unique<InstantRewardedVideo>();
        // Taken before the move below empties service. The pointer is for use only while this
        // service stays installed.
        videos = service.get();
        RewardedVideo::Install(std::move(service));
        Step();
    }

    ~DoubleProfitsTest() override {
        // These are global slots that outlive the fixture, and App::Timers points at one of its
        // members, so they are cleared before the members are destroyed.
        RewardedVideo::Install(nullptr);
        EconomyInputs::Install(nullptr);
        App::Timers = nullptr;
    }

    // The order matters: the clock moves first, the frame then runs at the new time, and only
    // after that does the registry look for timers that are due.
    void Wait(int seconds) {
        clock.Advance(seconds);
        Step();
        timers.Update();
    }

    void Watch(int videoCount) {
        for (int i = 0; i < videoCount; ++i) boost.WatchAd();
    }

    TimersManager timers;
    InstantRewardedVideo* videos = nullptr;
    DoubleProfits boost;
};

struct Stack {
    const char* name;
    int secondsLeftBefore;
    int videos;
    int secondsLeftAfter;
};

void PrintTo(const Stack& stack, std::ostream* out) {
    *out << stack.name;
}

class DoubleProfitsStackTest : public DoubleProfitsTest, public ::testing::WithParamInterface<Stack> {};

TEST_P(DoubleProfitsStackTest, EachVideoAddsItsTimeUpToTwentyFourHours) {
    const Stack stack = GetParam();
    boost.endTimestamp = Epoch::TimestampFromDuration(stack.secondsLeftBefore);

    Watch(stack.videos);

    EXPECT_EQ(boost.SecondsLeft(), stack.secondsLeftAfter);
    EXPECT_EQ(boost.level, std::min(stack.videos, DoubleProfits::MAX_LEVEL));
}

// The first video adds 2 hours and the second 6, which makes 8; the third fills the day. With 23
// hours left, a first video would reach 25 and is cut to 24, while a boost with one hour left gets
// 1 + 2 + 6 = 9.
INSTANTIATE_TEST_SUITE_P(
    Stacks, DoubleProfitsStackTest,
    ::testing::Values(Stack{"OneVideo", 0, 1, 2 * kHour}, Stack{"TwoVideos", 0, 2, 8 * kHour},
                      Stack{"ThreeVideosMakeADay", 0, 3, 24 * kHour},
                      Stack{"AFourthVideoIsNotOffered", 0, 4, 24 * kHour},
                      Stack{"FirstVideoWithTwentyThreeHoursLeft", 23 * kHour, 1, 24 * kHour},
                      Stack{"SecondVideoOnARunningBoost", kHour, 2, 9 * kHour}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(DoubleProfitsTest, TwoHoursAfterTheLatestVideoTheStackStartsAgain) {
    Watch(3);
    int changes = 0;
    // Subscribed after the videos, so the single change counted is the reset.
    engine::Subscription counting = Events::OnDoubleProfitsChanged.Add([&changes] { ++changes; });

    Wait(DoubleProfits::STACK_RESET_SECONDS - 1);
    EXPECT_EQ(boost.level, 3);
    Wait(1);
    EXPECT_EQ(boost.level, 0);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(boost.SecondsLeft(), 22 * kHour);

    // The reset clears only the level: 22 of the 24 hours are left, and a video at level 0 adds
    // its 2 hours again.
    boost.WatchAd();
    EXPECT_EQ(boost.level, 1);
    EXPECT_EQ(boost.SecondsLeft(), 24 * kHour);
}

TEST_F(DoubleProfitsTest, EveryVideoMovesTheResetTwoHoursOn) {
    boost.WatchAd();
    Wait(kHour);
    boost.WatchAd();

    // This moment is 10,799 s after the first video, well past that video's own reset at 7,200 s,
    // so the level of 2 shows that the second video moved it.
    Wait(DoubleProfits::STACK_RESET_SECONDS - 1);
    EXPECT_EQ(boost.level, 2);
    Wait(1);
    EXPECT_EQ(boost.level, 0);
}

TEST_F(DoubleProfitsTest, AfterARestartTheStackResetsWhenAShortBoostEnds) {
    boost.level = 3;
    boost.endTimestamp = Epoch::TimestampFromDuration(30 * 60);

    // The timer is set to the earlier of the boost's end and two hours from now, here the end in
    // 30 minutes. With ten hours left, as in the next test, it is the two hours.
    boost.Initialize();

    ASSERT_NE(timers.Get(DoubleProfits::TIMER_ID), nullptr);
    EXPECT_EQ(timers.Get(DoubleProfits::TIMER_ID)->timestampEnd, boost.endTimestamp);
    Wait(30 * 60);
    EXPECT_EQ(boost.level, 0);
}

TEST_F(DoubleProfitsTest, AfterARestartALongBoostResetsTheStackTwoHoursLater) {
    boost.level = 2;
    boost.endTimestamp = Epoch::TimestampFromDuration(10 * kHour);

    boost.Initialize();

    ASSERT_NE(timers.Get(DoubleProfits::TIMER_ID), nullptr);
    EXPECT_EQ(timers.Get(DoubleProfits::TIMER_ID)->timestampEnd,
              Epoch::TimestampFromDuration(DoubleProfits::STACK_RESET_SECONDS));
}

TEST_F(DoubleProfitsTest, AfterARestartWithTheBoostOverTheStackIsEmpty) {
    boost.level = 2;
    boost.endTimestamp = Epoch::Timestamp() - 1;

    boost.Initialize();

    EXPECT_EQ(boost.level, 0);
    EXPECT_EQ(timers.Get(DoubleProfits::TIMER_ID), nullptr);
}

TEST_F(DoubleProfitsTest, TheMultiplierDoublesWhileActiveAndIsOneTheMomentTheBoostEnds) {
    boost.WatchAd();
    EXPECT_TRUE(boost.IsActive());
    EXPECT_EQ(boost.Multiplier(), 2);
    EXPECT_FLOAT_EQ(boost.Percentage(), 2.0f / 24);

    clock.Advance(2 * kHour);
    // The registry is not ticked here, so the boost must end by comparing times, without help from
    // a timer.
    Step();

    EXPECT_FALSE(boost.IsActive());
    EXPECT_EQ(boost.Multiplier(), 1);
}

TEST_F(DoubleProfitsTest, ModifiersRaiseTheFactorOfTwo) {
    TestEconomyInputs& inputs = TestEconomyInputs::Install();
    inputs.AddSkill(ModType::DoubleProfitsBonus, 25);
    inputs.AddResearch(ModType::DoubleProfitsBonus, 10, 2);

    boost.WatchAd();

    // The skill gives 1.25 and the research counts as two factors of 1.1, so the result is 2 x
    // 1.25 x 1.21 = 3.025.
    EXPECT_FLOAT_EQ(boost.Multiplier(), static_cast<float>(2 * 1.25 * 1.1 * 1.1));
}

TEST_F(DoubleProfitsTest, NoBoostWithoutAWatchedVideo) {
    int changes = 0;
    engine::Subscription counting = Events::OnDoubleProfitsChanged.Add([&changes] { ++changes; });

    // Two ways to get no reward are tried in turn: a video that is skipped, then no service
    // installed at all.
    videos->skipEveryVideo = true;
    boost.WatchAd();
    RewardedVideo::Install(nullptr);
    boost.WatchAd();

    EXPECT_EQ(boost.level, 0);
    EXPECT_FALSE(boost.IsActive());
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(timers.Get(DoubleProfits::TIMER_ID), nullptr);
    EXPECT_TRUE(logs.Contains("No rewarded videos are available"));
}

TEST_F(DoubleProfitsTest, TheSaveKeepsTheStackAndTheEndOfTheBoost) {
    Watch(2);

    DoubleProfits loaded;
    // The target is a fresh object, so matching values can only come from the text.
    ASSERT_EQ(save::FromText(save::ToText(field::SlotOf(boost)), field::SlotOf(loaded)).error, "");

    EXPECT_EQ(loaded.level, 2);
    EXPECT_EQ(loaded.endTimestamp, boost.endTimestamp);
}

TEST_F(DoubleProfitsTest, TheVideoIsAskedForWithItsPlacement) {
    boost.WatchAd();

    EXPECT_EQ(videos->placements, std::vector<std::string>{"double_profits"});
}

}  // namespace

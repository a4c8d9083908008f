/*
 * Checks the timer registry by moving a test clock, stepping engine frames and calling
 * TimersManager::Update after them. Timers go in through AddOrUpdate with callbacks that bump
 * counters, and the tests compare counters, timestamps and registration afterwards. Much of what
 * they pin down is order: a removal or an addition made between or during passes takes effect on a
 * later tick, while the start and the period of a timer stay as first set until it restarts. The
 * registry also carries a heartbeat timer of its own, which drives Events::OnEverySecond.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>

#include "core/Epoch.h"
#include "core/Events.h"
#include "core/TimersManager.h"
#include "engine/Time.h"
#include "tests/support/HeadlessEngine.h"

namespace {

// A registry ticked once per frame, as App ticks it, with counters for the callbacks of test timers.
class TimersTest : public HeadlessEngineTest {
protected:
    // Runs frames and ticks the registry after each.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Step();
            timers.Update();
        }
    }

    // Both callbacks capture the fixture, so all timers added here bump the same two counters, and
    // a test with several of them can't tell their calls apart.
    void AddCounted(uint64_t id, Timestamp endTimestamp, bool repeat) {
        timers.AddOrUpdate(
            id, endTimestamp, repeat, [this](Timer&) { ++perSecondCalls; }, [this] { ++endCalls; });
    }

    TimersManager timers;
    int perSecondCalls = 0;
    int endCalls = 0;
};

TEST_F(TimersTest, ANewTimerStartsNowAndLogsItsDuration) {
    const Timestamp now = Epoch::Timestamp();

    AddCounted(20, now + 90, false);

    const Timer* timer = timers.Get(20);
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->timestampStart, now);
    EXPECT_EQ(timer->totalDurationInSeconds, 90);
    EXPECT_EQ(timer->nextUpdateInSeconds, 0);
    EXPECT_EQ(timer->ToSeconds(), "90s");
    EXPECT_EQ(timer->ToString(), "01m:30s");
    EXPECT_TRUE(logs.Contains(engine::log::Level::Info, "New timer added, duration: 90s"));
    EXPECT_EQ(timers.Get(21), nullptr);
}

TEST_F(TimersTest, UpdatingATimerKeepsItsStartAndPeriod) {
    const Timestamp now = Epoch::Timestamp();
    AddCounted(20, now + 90, false);
    clock.Advance(10);

    // The new end is 40 s after the start, yet the start and the total of 90 stay as they were.
    // Duration() counts from the present instead: 10 s have passed, so 40 - 10 = 30 remain.
    AddCounted(20, Epoch::Timestamp() + 30, true);

    const Timer* timer = timers.Get(20);
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->timestampStart, now);
    EXPECT_EQ(timer->totalDurationInSeconds, 90);
    EXPECT_EQ(timer->Duration(), 30);
    EXPECT_TRUE(timer->repeat);
    EXPECT_TRUE(logs.Contains(engine::log::Level::Info, "Timer updated: 30s"));
}

TEST_F(TimersTest, RemovedThenAddedInTheSameFrameUpdatesAndIsRemovedByTheNextTick) {
    AddCounted(20, Epoch::Timestamp() + 90, false);
    // Remove only schedules the removal, so the id is still found until the next tick. Adding it
    // again moves the end to 60 s but doesn't cancel the removal, and the tick drops the timer all
    // the same.
    timers.Remove(20);
    AddCounted(20, Epoch::Timestamp() + 60, false);

    const bool presentBeforeTick = timers.HasTimer(20);
    const int durationBeforeTick = timers.Get(20)->Duration();
    Frames(1);

    EXPECT_TRUE(presentBeforeTick);
    EXPECT_EQ(durationBeforeTick, 60);
    EXPECT_FALSE(timers.HasTimer(20));
    EXPECT_TRUE(timers.oldTimers.empty());
}

TEST_F(TimersTest, RemovingAnUnknownIdIsHarmless) {
    timers.Remove(12345);
    Frames(1);

    EXPECT_TRUE(timers.HasTimer(TimersManager::HEARTBEAT_TIMER_ID));
    // The one entry left is the heartbeat, so the unknown id neither removed nor created anything.
    EXPECT_EQ(timers.data.size(), 1u);
}

struct PastEndCase {
    const char* name;
    bool repeat;
    int ticks;
    int expectedPerSecondCalls;
    int expectedEndCalls;
    bool expectedStillRegistered;

    // GoogleTest finds this by argument-dependent lookup and prints the case's name in failures
    // instead of its raw bytes.
    friend void PrintTo(const PastEndCase& c, std::ostream* out) { *out << c.name; }
};

class TimerPastEndTest : public TimersTest, public ::testing::WithParamInterface<PastEndCase> {};

// Ending in the past gives a period of 0: the per-second callback runs on the first tick and again with the
// end callback; a repeating one ends again on every tick.
TEST_P(TimerPastEndTest, ATimerEndingInThePastEndsOnItsFirstTick) {
    const PastEndCase& c = GetParam();
    AddCounted(30, Epoch::Timestamp() - 100, c.repeat);
    // Read before the ticks, because the one-shot timer is gone afterwards and Get returns null
    // for an id it doesn't hold.
    const int period = timers.Get(30)->totalDurationInSeconds;

    Frames(c.ticks);

    EXPECT_EQ(period, 0);
    EXPECT_EQ(perSecondCalls, c.expectedPerSecondCalls);
    EXPECT_EQ(endCalls, c.expectedEndCalls);
    EXPECT_EQ(timers.HasTimer(30), c.expectedStillRegistered);
}

// Over three ticks the one-shot timer gets one per-second call plus one with its end, 2 in all,
// and misses the later ticks. The repeating timer gets the same first call plus one with each of
// its three ends, 4 in all.
INSTANTIATE_TEST_SUITE_P(Timers, TimerPastEndTest,
                         ::testing::Values(PastEndCase{"OnceThenRemoved", false, 3, 2, 1, false},
                                           PastEndCase{"RepeatingEndsEveryTick", true, 3, 4, 3, true}),
                         [](const auto& test) { return std::string(test.param.name); });

// Beats fall at whole game seconds, starting with 0. At normal speed the last of 180 frames begins
// at about 2.98 s, so the beats are 0, 1 and 2. At double speed it begins at about 5.97 s, which
// gives six beats, and at scale 0 game time stands still after the first.
struct HeartbeatCase {
    const char* name;
    float timeScale;
    int frames;
    int expectedBeats;

    friend void PrintTo(const HeartbeatCase& c, std::ostream* out) { *out << c.name; }
};

class HeartbeatTest : public TimersTest, public ::testing::WithParamInterface<HeartbeatCase> {};

TEST_P(HeartbeatTest, TheHeartbeatBeatsOnTheFirstTickThenOncePerGameSecond) {
    const HeartbeatCase& c = GetParam();
    int beats = 0;
    engine::Subscription heartbeat = Events::OnEverySecond.Add([&] { ++beats; });
    engine::Time::SetTimeScale(c.timeScale);

    Frames(c.frames);

    EXPECT_EQ(beats, c.expectedBeats);
    const Timer* timer = timers.Get(TimersManager::HEARTBEAT_TIMER_ID);
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->repeat);
    EXPECT_EQ(timer->totalDurationInSeconds, Epoch::HoursToSeconds(100));
}

// Frames of 1/60 s; the last of 180 frames begins at game time 179/60.
INSTANTIATE_TEST_SUITE_P(Timers, HeartbeatTest,
                         ::testing::Values(HeartbeatCase{"FirstFrameOnly", 1, 1, 1},
                                           HeartbeatCase{"ThreeSeconds", 1, 180, 3},
                                           HeartbeatCase{"DoubleSpeed", 2, 180, 6},
                                           HeartbeatCase{"Stopped", 0, 180, 1}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(TimersTest, AnOverdueRepeatingTimerFiresOnceAndRestartsFromNow) {
    AddCounted(40, Epoch::TimestampFromDuration(60), true);
    Frames(1);

    // Five hours hold 300 periods of 60 s, but the missed ends are not made up: one callback
    // stands for all of them.
    clock.Advance(5 * 3600);  // the game was away for hours
    Frames(1);
    const int endCallsAfterReturn = endCalls;
    const Timestamp restartedEnd = timers.Get(40)->timestampEnd;
    Frames(5);

    EXPECT_EQ(endCallsAfterReturn, 1);
    EXPECT_EQ(endCalls, 1);
    EXPECT_EQ(restartedEnd - timers.Get(40)->timestampStart, 60);
    // An end one period after the old one would still lie hours in the past, so an end ahead of
    // the present shows that the restart counts from now.
    EXPECT_GT(restartedEnd, Epoch::Timestamp());
}

// Set on 2037-12-01 to end 60 days later, on 2038-01-30, past the last second a 32-bit count holds.
TEST_F(TimersTest, ATimerWhoseEndLiesBeyond2038CountsDownAndEndsOnce) {
    // 60 days are 5,184,000 s, which takes the end to 2,148,422,400, above the signed 32-bit limit
    // of 2,147,483,647.
    constexpr int kSixtyDays = 60 * 86400;
    clock.Advance(0.02);
    clock.SetUnixSeconds(2'143'238'400);
    AddCounted(50, Epoch::TimestampFromDuration(kSixtyDays), true);
    Frames(1);

    clock.SetUnixSeconds(2'143'238'400.0 + 55 * 86400);  // 2038-01-25
    Frames(1);
    const int leftFiveDaysBefore = timers.Get(50)->Duration();
    const int endCallsBefore = endCalls;

    // Ten seconds past the end, the first of three ticks ends the timer and restarts it for
    // another full 60 days, so the other two must find nothing due.
    clock.SetUnixSeconds(2'143'238'400.0 + kSixtyDays + 10);
    Frames(3);

    EXPECT_EQ(leftFiveDaysBefore, 5 * 86400);
    EXPECT_EQ(endCallsBefore, 0);
    EXPECT_EQ(endCalls, 1);
    EXPECT_EQ(timers.Get(50)->timestampEnd, Epoch::Timestamp() + kSixtyDays);
    EXPECT_EQ(timers.Get(50)->Duration(), kSixtyDays);
}

TEST_F(TimersTest, ATimerAddedByACallbackJoinsOnTheNextTick) {
    bool addedHeardInItsOwnPass = false;
    // The new id sorts after the one that adds it, so a careless pass would reach it at once.
    timers.AddOrUpdate(50, Epoch::Timestamp() - 1, false, nullptr, [&] {
        // This end is already past as well, so the new timer would end in the very first pass that
        // reaches it. Being registered but not yet ended after one frame proves that the pass left
        // it alone.
        timers.AddOrUpdate(60, Epoch::Timestamp() - 1, false, nullptr,
                           [&] { addedHeardInItsOwnPass = true; });
    });

    Frames(1);
    const bool registeredAfterFirstTick = timers.HasTimer(60);
    const bool endedInFirstTick = addedHeardInItsOwnPass;
    Frames(1);

    EXPECT_TRUE(registeredAfterFirstTick);
    EXPECT_FALSE(endedInFirstTick);
    EXPECT_TRUE(addedHeardInItsOwnPass);
    EXPECT_FALSE(timers.HasTimer(60));
}

TEST_F(TimersTest, ACallbackMayUpdateItsOwnTimer) {
    timers.AddOrUpdate(70, Epoch::Timestamp() - 1, true, nullptr, [&] {
        ++endCalls;
        // The update comes while the timer's own end callback runs. Adding 100 makes a run of the
        // new callback in the same pass plain, as endCalls would be 101. The update also turns
        // repeat off, and that decides: the timer is removed although its new end is 30 s ahead.
        timers.AddOrUpdate(70, Epoch::TimestampFromDuration(30), false, nullptr, [&] { endCalls += 100; });
    });

    Frames(1);

    EXPECT_EQ(endCalls, 1);
    EXPECT_FALSE(timers.HasTimer(70));
}

TEST_F(TimersTest, AThrowingCallbackLeavesThePassAndRemovalsWaitForTheNextTick) {
    bool throwNow = true;
    // Id 1 is visited before 80 and its per-second callback is due on the first tick, so the
    // exception cuts the pass short before timer 80 gets its call and before the pending removal
    // is done.
    timers.AddOrUpdate(
        1, Epoch::TimestampFromDuration(600), false,
        [&](Timer&) {
            if (throwNow) throw std::runtime_error("callback failed");
        },
        nullptr);
    AddCounted(80, Epoch::TimestampFromDuration(600), false);
    timers.Remove(80);

    // Step and Update are called apart here, so that EXPECT_THROW covers the registry's pass
    // alone.
    Step();
    EXPECT_THROW(timers.Update(), std::runtime_error);
    const bool stillRegistered = timers.HasTimer(80);
    const int callsInFailedPass = perSecondCalls;
    throwNow = false;
    Frames(1);

    EXPECT_TRUE(stillRegistered);
    EXPECT_EQ(callsInFailedPass, 0);
    EXPECT_FALSE(timers.HasTimer(80));
}

}  // namespace

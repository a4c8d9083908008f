/*
 * Tests the game clock: whole seconds read through a short cache, arithmetic on moments and
 * durations that clamps instead of overflowing, and the daily reset at 04:00 local time. The
 * headless clock is moved by hand: Advance moves engine time and wall time together, while
 * SetUnixSeconds sets the wall time alone. Within one engine run a newly set wall time is seen
 * only after engine time has passed the cache. The reset moment is kept between reads too, so the
 * reset tests force an update once the clock is set.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

#include "core/App.h"
#include "core/Epoch.h"
#include "engine/Scene.h"
#include "engine/headless/HeadlessBackend.h"
#include "tests/support/HeadlessEngine.h"
#include "tools/Simulator.h"

namespace {

constexpr int64_t kDay = 86400;
// A local midnight far from the 32-bit limit: 2023-11-14 00:00:00 UTC.
constexpr int64_t kMidnightUtc = 1'699'920'000;

class EpochTest : public HeadlessEngineTest {
protected:
    // The simulator's state is global and would otherwise leave the next test on simulated time.
    ~EpochTest() override {
        Simulator::active = false;
        Simulator::timeStamp = 0;
    }

    // Puts the wall clock at a local time of day in a zone `zoneOffset` seconds ahead of UTC.
    void SetLocalTime(int64_t secondsOfDay, int64_t zoneOffset = 0) {
        clock.SetLocalOffset(zoneOffset);
        // Past the 16 ms cache, so the new time is read.
        clock.Advance(0.02);
        // Local time is UTC plus the offset, so the offset is taken off: 03:59 local in a zone
        // 7200 seconds ahead is 01:59 UTC.
        clock.SetUnixSeconds(static_cast<double>(kMidnightUtc + secondsOfDay - zoneOffset));
    }

    // An App in the scene that never starts: it only carries the designers' offset.
    void PlaceAppWithResetOffset(int offset) {
        engine::SceneObject& object = engine::SceneManager::CreateObject("App");
        // Switched off before App is added, so App never sits on an active object.
        object.SetActive(false);
        object.AddComponent<App>().globalRestTimestampOffset = offset;
    }
};

TEST_F(EpochTest, ReadsWithinSixteenMillisecondsShareOneValue) {
    clock.Advance(0.02);
    // After 10 ms the wall clock stands at 1'700'000'001.005, but the cached second is still
    // returned. After 20 ms the cache has run out and the new second shows.
    clock.SetUnixSeconds(1'700'000'000.995);
    const Timestamp first = Epoch::Timestamp();

    clock.Advance(0.010);  // the wall clock's second changes here
    const Timestamp tenMillisecondsLater = Epoch::Timestamp();
    clock.Advance(0.010);
    const Timestamp twentyMillisecondsLater = Epoch::Timestamp();

    EXPECT_EQ(tenMillisecondsLater, first);
    EXPECT_EQ(twentyMillisecondsLater, first + 1);
}

TEST_F(EpochTest, TheSimulatorClockReplacesTheRealOneAndLeavesItsCacheAlone) {
    // Fills the cache with real time, so that the last check can tell whether the simulator
    // overwrote it.
    const Timestamp real = Epoch::Timestamp();
    Simulator::active = true;
    Simulator::timeStamp = 1234;
    const Timestamp simulated = Epoch::Timestamp();
    // No engine time passes between the two reads, so the new value can only appear if the cache
    // is bypassed.
    Simulator::timeStamp = 5678;
    const Timestamp movedOn = Epoch::Timestamp();
    Simulator::active = false;

    EXPECT_EQ(simulated, 1234);
    EXPECT_EQ(movedOn, 5678);
    EXPECT_EQ(Epoch::Timestamp(), real);
}

// 2038-01-19 03:14:07 UTC: the last second a signed 32-bit count holds.
constexpr Timestamp kLast32BitSecond = std::numeric_limits<int32_t>::max();
// 2040-03-01 00:00:00 UTC.
constexpr Timestamp kMarch2040 = 2'214'172'800;

TEST_F(EpochTest, TimestampsGoOnPast2038AndSaturateOnlyAtTheLimitsOfTheirType) {
    clock.Advance(0.02);
    // The fraction is dropped, not rounded up.
    clock.SetUnixSeconds(static_cast<double>(kMarch2040) + 0.75);
    EXPECT_EQ(Epoch::Timestamp(), kMarch2040);

    clock.Advance(0.02);
    // Casting a double beyond the integer's range is undefined in C++, so the value has to be
    // clamped before it is converted.
    clock.SetUnixSeconds(1e300);
    EXPECT_EQ(Epoch::Timestamp(), std::numeric_limits<Timestamp>::max());
}

TEST_F(EpochTest, DurationsBetweenDistantMomentsAreClampedAndSumsSaturate) {
    constexpr Timestamp earliest = std::numeric_limits<Timestamp>::min();
    constexpr Timestamp latest = std::numeric_limits<Timestamp>::max();
    constexpr int largestDuration = std::numeric_limits<int>::max();

    // The difference is 66'689'153 seconds, which fits an int although the later moment is past
    // the 32-bit limit.
    EXPECT_EQ(Epoch::Duration(kLast32BitSecond, kMarch2040), kMarch2040 - kLast32BitSecond);
    // This difference overflows even Timestamp, so subtracting first and clamping afterwards would
    // not do.
    EXPECT_EQ(Epoch::Duration(earliest, latest), largestDuration);
    EXPECT_EQ(Epoch::Duration(latest, earliest), 0);
    EXPECT_EQ(Epoch::Duration(latest), largestDuration);
    EXPECT_EQ(Epoch::Elapsed(earliest), largestDuration);
    EXPECT_EQ(Epoch::TimestampFromDuration(3600, kLast32BitSecond), kLast32BitSecond + 3600);
    EXPECT_EQ(Epoch::TimestampFromDuration(10, latest - 5), latest);
    EXPECT_EQ(Epoch::TimestampFromDuration(-10, earliest + 5), earliest);
    // The end would lie 95 seconds beyond the largest Timestamp. If the sum wrapped round, it
    // would land in the distant past and count as ended.
    EXPECT_FALSE(Epoch::HasEnded(latest - 5, 100));
}

TEST_F(EpochTest, DurationsAreNeverNegative) {
    const Timestamp now = Epoch::Timestamp();

    EXPECT_EQ(Epoch::Duration(now - 50), 0);
    EXPECT_EQ(Epoch::Duration(now + 50), 50);
    EXPECT_EQ(Epoch::Elapsed(now + 50), 0);
    EXPECT_EQ(Epoch::Elapsed(now - 50), 50);
    EXPECT_EQ(Epoch::Duration(100, 40), 0);
    EXPECT_EQ(Epoch::Duration(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()),
              std::numeric_limits<int>::max());
    // A moment equal to now has ended, while 10 seconds gone out of 11 have not.
    EXPECT_TRUE(Epoch::HasEnded(now));
    EXPECT_FALSE(Epoch::HasEnded(now - 10, 11));
    EXPECT_EQ(Epoch::TimestampFromDuration(30), now + 30);
}

TEST_F(EpochTest, UnitConversionsTruncateTowardZero) {
    EXPECT_EQ(Epoch::SecondsToHours(7199), 1);
    // Division that rounds down would give -2 here.
    EXPECT_EQ(Epoch::SecondsToHours(-7199), -1);
    EXPECT_EQ(Epoch::SecondsToMinutes(119), 1);
    EXPECT_EQ(Epoch::HoursToSeconds(100), 360000);
    EXPECT_EQ(Epoch::MinutesToSeconds(3), 180);
}

struct ResetCase {
    const char* name;
    // Seconds by which the scene moves the reset away from 04:00; with 0 no App is placed at all.
    int sceneOffset;
    int64_t zoneOffset;
    int64_t localTimeOfDay;
    // The expected reset moment as seconds from local midnight of the same day (above a day: tomorrow).
    int64_t expectedLocalMoment;

    // GoogleTest finds this through the argument's type and prints the name instead of the raw
    // bytes.
    friend void PrintTo(const ResetCase& c, std::ostream* out) { *out << c.name; }
};

class DailyResetTest : public EpochTest, public ::testing::WithParamInterface<ResetCase> {};

constexpr int64_t At(int64_t hours, int64_t minutes = 0, int64_t seconds = 0) {
    return hours * 3600 + minutes * 60 + seconds;
}

TEST_P(DailyResetTest, TheResetIsTheNextFourOClockShiftedByTheSceneOffset) {
    const ResetCase& c = GetParam();
    if (c.sceneOffset != 0) PlaceAppWithResetOffset(c.sceneOffset);
    SetLocalTime(c.localTimeOfDay, c.zoneOffset);

    Epoch::ForceUpdateGlobalResetTime();
    const Timestamp moment = Epoch::GlobalResetTimestamp();

    // Both sides are the seconds left to wait, so the zone drops out. At 04:45 with a half-hour
    // offset that is 86400 + 16200 - 17100 = 85500.
    EXPECT_EQ(moment - Epoch::Timestamp(), c.expectedLocalMoment - c.localTimeOfDay);
    EXPECT_FALSE(Epoch::HasEnded(moment));
}

// The cases sit on either side of each border, and a time equal to the reset already belongs to
// the next day. The names become test name suffixes, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Epoch, DailyResetTest,
    ::testing::Values(ResetCase{"OneMinuteBeforeFour", 0, 0, At(3, 59), At(4)},
                      ResetCase{"AtFour", 0, 0, At(4), kDay + At(4)},
                      ResetCase{"JustBeforeMidnight", 0, 0, At(23, 59, 59), kDay + At(4)},
                      ResetCase{"AtMidnight", 0, 0, At(0), At(4)},
                      ResetCase{"InAZoneTwoHoursAhead", 0, 7200, At(3, 59), At(4)},
                      ResetCase{"InAZoneFiveHoursBehind", 0, -18000, At(4, 0, 1), kDay + At(4)},
                      ResetCase{"SceneOffsetOneHourBeforeFive", 3600, 0, At(4, 59), At(5)},
                      ResetCase{"SceneOffsetOneHourAtFive", 3600, 0, At(5), kDay + At(5)},
                      ResetCase{"HalfHourOffsetInsideTheHour", 1800, 0, At(4, 45), kDay + At(4, 30)},
                      ResetCase{"HalfHourOffsetBeforeIt", 1800, 0, At(4, 15), At(4, 30)}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(EpochTest, TheResetMomentIsKeptUntilItPasses) {
    SetLocalTime(At(3, 0));
    Epoch::ForceUpdateGlobalResetTime();
    const Timestamp first = Epoch::GlobalResetTimestamp();

    // The first half hour ends at 03:30, before the reset. The second ends exactly at 04:00, where
    // the kept moment gives way to the next day's without a forced update.
    clock.Advance(1800);
    const Timestamp halfAnHourLater = Epoch::GlobalResetTimestamp();
    clock.Advance(1800);
    const Timestamp afterIt = Epoch::GlobalResetTimestamp();

    EXPECT_EQ(halfAnHourLater, first);
    EXPECT_EQ(afterIt, first + kDay);
}

// Local days past 2038 in a zone two hours ahead of UTC: the reset comes at 04:00 local, every day.
TEST_F(EpochTest, TheDailyResetKeepsComingAfter2038) {
    struct Case {
        const char* name;
        // Counted as if local time were UTC; the zone is taken off when the clock is set and again
        // when the result is compared.
        Timestamp localMidnight;
        int64_t localTimeOfDay;
        Timestamp expectedLocalReset;
    };
    constexpr int64_t zone = 7200;
    constexpr Timestamp jan18of2038 = 2'147'385'600;
    const Case cases[] = {
        {"the day the 32-bit count ends, before four", jan18of2038 + kDay, At(3), jan18of2038 + kDay + At(4)},
        {"the day before it, after four", jan18of2038, At(4, 0, 1), jan18of2038 + kDay + At(4)},
        {"a March day of 2040, just before four", kMarch2040, At(3, 59, 59), kMarch2040 + At(4)},
        {"a March day of 2040, at four", kMarch2040, At(4), kMarch2040 + kDay + At(4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clock.SetLocalOffset(zone);
        clock.Advance(0.02);
        clock.SetUnixSeconds(static_cast<double>(c.localMidnight + c.localTimeOfDay - zone));

        // The second case expects the same moment as the first, so without a fresh calculation it
        // would pass on the value left behind.
        Epoch::ForceUpdateGlobalResetTime();

        EXPECT_EQ(Epoch::GlobalResetTimestamp(), c.expectedLocalReset - zone);
    }
}

TEST_F(EpochTest, AResetMomentTakenBefore2038IsFollowedByTheNextDaysOnes) {
    constexpr Timestamp jan19of2038 = 2'147'472'000;
    clock.Advance(0.02);
    clock.SetUnixSeconds(static_cast<double>(jan19of2038 - kDay + At(2)));
    Epoch::ForceUpdateGlobalResetTime();
    const Timestamp before = Epoch::GlobalResetTimestamp();

    // Lands on 02:00 the next day, past the kept moment. The new one, 2'147'486'400, lies beyond
    // the signed 32-bit limit.
    clock.Advance(static_cast<double>(kDay));
    const Timestamp after = Epoch::GlobalResetTimestamp();
    clock.Advance(static_cast<double>(kDay));
    const Timestamp dayAfter = Epoch::GlobalResetTimestamp();

    EXPECT_EQ(before, jan19of2038 - kDay + At(4));
    EXPECT_EQ(after, jan19of2038 + At(4));
    EXPECT_GT(after, kLast32BitSecond);
    EXPECT_EQ(dayAfter, after + kDay);
}

// The game starts again with a new engine (as after clearing its data) on a clock the player has set a day
// back, in the very moment of engine time the last run read it: neither the time nor the reset carries over.
TEST_F(EpochTest, ANewEngineReadsTheClockAndTheResetMomentAfresh) {
    clock.SetUnixSeconds(static_cast<double>(kMidnightUtc + At(3)));
    Epoch::ForceUpdateGlobalResetTime();
    const Timestamp firstRunReset = Epoch::GlobalResetTimestamp();

    engine.reset();
    engine = std::make_unique<engine::Engine>(std::make_unique<engine::HeadlessBackend>());
    // Without an Advance before the next read, a cache that compared engine time alone would still
    // return the last run's second.
    clock.SetUnixSeconds(static_cast<double>(kMidnightUtc - kDay + At(3)));

    EXPECT_EQ(Epoch::Timestamp(), kMidnightUtc - kDay + At(3));
    EXPECT_EQ(Epoch::GlobalResetTimestamp(), firstRunReset - kDay);
}

}  // namespace

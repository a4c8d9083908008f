#include "core/Epoch.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "core/App.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/Time.h"

namespace {

constexpr double kCacheSeconds = 0.016;
constexpr int64_t kSecondsPerDay = 86400;

Timestamp cachedTimestamp = 0;
double lastRealTime = -1;
Timestamp cachedGlobalResetTimestamp = 0;
uint64_t cacheEngineGeneration = 0;

// A new engine is a new run, on a clock that may be another: what the last run cached does not carry over.
void ForgetAnEarlierRun() {
    if (cacheEngineGeneration == engine::Engine::Generation()) return;
    cacheEngineGeneration = engine::Engine::Generation();
    cachedTimestamp = 0;
    lastRealTime = -1;
    cachedGlobalResetTimestamp = 0;
}

constexpr Timestamp kEarliest = std::numeric_limits<Timestamp>::min();
constexpr Timestamp kLatest = std::numeric_limits<Timestamp>::max();

// Seconds of the clock as a timestamp, truncated toward zero; saturates at the limits of a timestamp.
Timestamp Saturate(double seconds) {
    if (std::isnan(seconds)) return 0;
    // 2^63 is exact as a double; every double below it converts without overflow.
    constexpr double limit = 9223372036854775808.0;
    if (seconds >= limit) return kLatest;
    if (seconds <= -limit) return kEarliest;
    return static_cast<Timestamp>(seconds);
}

Timestamp SaturatingAdd(Timestamp start, int64_t seconds) {
    if (seconds > 0 && start > kLatest - seconds) return kLatest;
    if (seconds < 0 && start < kEarliest - seconds) return kEarliest;
    return start + seconds;
}

// The seconds from one moment to a later one, 0 when it is not later, at most the largest int. Any two
// timestamps have a difference that fits an unsigned 64-bit count, so nothing overflows on the way.
int SecondsBetween(Timestamp from, Timestamp to) {
    if (to <= from) return 0;
    const uint64_t seconds = static_cast<uint64_t>(to) - static_cast<uint64_t>(from);
    constexpr auto largest = static_cast<uint64_t>(std::numeric_limits<int>::max());
    return static_cast<int>(seconds < largest ? seconds : largest);
}

// The designers' offset on the App in the scene; 0 when there is none. Never creates an App.
int SceneResetOffset() {
    if (App::IsShuttingDown()) return 0;
    const App* app =
        App::IsInitialized() ? App::Instance() : engine::SceneManager::FindObjectOfType<App>(true);
    return app ? app->globalRestTimestampOffset : 0;
}

}  // namespace

Timestamp Epoch::Timestamp() {
    if (SimulatedClock::active) return SimulatedClock::timeStamp;
    ForgetAnEarlierRun();
    const double realTime = engine::Time::RealtimeSinceStartup();
    if (std::abs(realTime - lastRealTime) > kCacheSeconds) {
        lastRealTime = realTime;
        cachedTimestamp = Saturate(engine::clock::Current().UnixSeconds());
    }
    return cachedTimestamp;
}

Timestamp Epoch::GlobalResetTimestamp() {
    ForgetAnEarlierRun();
    if (!HasEnded(cachedGlobalResetTimestamp)) return cachedGlobalResetTimestamp;

    const int64_t offset = int64_t{SceneResetOffset()} + kDailyResetSecondsOfDay;
    const engine::WallClock& clock = engine::clock::Current();
    // While the simulator runs, its clock is the time of day too, so a simulated day has one reset.
    const double utcNow =
        SimulatedClock::active ? static_cast<double>(SimulatedClock::timeStamp) : clock.UnixSeconds();
    const double localNow =
        utcNow + static_cast<double>(clock.LocalUtcOffsetSeconds(static_cast<int64_t>(std::floor(utcNow))));
    const double localMidnight = std::floor(localNow / kSecondsPerDay) * kSecondsPerDay;
    // The whole time of day is compared, so an offset that is not a whole number of hours still yields a
    // moment in the future.
    const double secondsOfDay = localNow - localMidnight;
    const double candidate = secondsOfDay < static_cast<double>(offset)
                                 ? localMidnight + static_cast<double>(offset)
                                 : localMidnight + static_cast<double>(kSecondsPerDay + offset);

    cachedGlobalResetTimestamp = SaturatingAdd(Timestamp(), Saturate(std::trunc(candidate - localNow)));
    return cachedGlobalResetTimestamp;
}

void Epoch::ForceUpdateGlobalResetTime() {
    cachedGlobalResetTimestamp = 0;
    GlobalResetTimestamp();
}

Timestamp Epoch::TimestampFromDuration(int duration) {
    return TimestampFromDuration(duration, Timestamp());
}

Timestamp Epoch::TimestampFromDuration(int duration, ::Timestamp start) {
    return SaturatingAdd(start, duration);
}

int Epoch::Elapsed(::Timestamp timestamp) {
    return SecondsBetween(timestamp, Timestamp());
}

int Epoch::Duration(::Timestamp timestamp) {
    return SecondsBetween(Timestamp(), timestamp);
}

int Epoch::Duration(::Timestamp start, ::Timestamp end) {
    return SecondsBetween(start, end);
}

bool Epoch::HasEnded(::Timestamp timestamp) {
    return Timestamp() >= timestamp;
}

bool Epoch::HasEnded(::Timestamp start, int duration) {
    return HasEnded(TimestampFromDuration(duration, start));
}
